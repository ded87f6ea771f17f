// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keyset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

namespace Keyboard {

// What each keystroke does after what, with a set's keys shown: every
// sequence of keys from a letter key (or the macron's first key) in which
// each key changes what the keys before it typed, found by asking the
// engine of typeWithMarks() and nothing else. The tooltips, --list-keys
// and every input-method writer read the rules from here, so that they
// cannot disagree on which keys the rules take.
//
// A key that does nothing ends its sequence: what follows it types as if
// the letter had ended there, so that the sequences are finite without a
// limit on their length: every key that does something adds a mark or a
// modifier or spells one out as typed, which each can undergo only once.
class KeystrokeTree
{
public:
    enum class Kind {
        // The keys type `text`, and the next key starts from it.
        Typed,
        // The last key is a community mark (, . :) that the next key
        // settles: `text` shows it as typed, as it stays before a space.
        Pending,
        // The last key settled the community mark before it and is a letter
        // of its own: `text` is the settled letter, then that key, from
        // which the next key starts as from a letter key.
        Restart,
    };

    struct Sequence {
        QString keys;
        QString before; // what the keys but the last type; empty for a first key
        QString text;   // what all the keys type
        Kind kind = Kind::Typed;

        QChar lastKey() const { return keys.back(); }
    };

    explicit KeystrokeTree(KeySet set);
    // The set's tree, built on first use.
    static const KeystrokeTree &of(KeySet set);

    // Shortest first; among sequences of one length, by first key (the
    // macron's, then a A b B …), then by the keys after it in the order of
    // Marks, ' and h, then the community marks.
    const QList<Sequence> &sequences() const { return m_sequences; }

    // The first of the shortest sequences of Kind::Typed that types
    // `text` whole ("c<'" for çʼ); empty when none does.
    QString keysFor(QStringView text) const;

    // The most keys any sequence takes.
    qsizetype depth() const;

private:
    QList<Sequence> m_sequences;
    QHash<QString, QString> m_keysByText;
};

} // namespace Keyboard
