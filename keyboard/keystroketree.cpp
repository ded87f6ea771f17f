// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keystroketree.h"

#include "marks.h"

#include <algorithm>

namespace Keyboard {

namespace {

using Sequence = KeystrokeTree::Sequence;
using Kind = KeystrokeTree::Kind;

// The sequences one key longer than `s` in which the last key does
// something.
QList<Sequence> next(KeySet set, const Sequence &s)
{
    QList<Sequence> found;
    auto type = [set](const QString &keys) { return typeWithMarks(set, keys); };
    // Any letter would do: it settles the mark and changes nothing itself.
    const QChar letter = letterKeys().front();
    switch (s.kind) {
    case Kind::Typed:
        for (const QChar c : afterLetterKeys()) {
            const QString keys = s.keys + c;
            if (const QString text = type(keys); text != s.text + c)
                found.append({keys, s.text, text, Kind::Typed});
        }
        for (const QChar c : communityMarkKeys()) {
            const QString keys = s.keys + c;
            const QString unsettled = s.text + c;
            if (type(keys + letter).chopped(1) != unsettled)
                found.append({keys, s.text, unsettled, Kind::Pending});
        }
        break;
    case Kind::Pending: {
        const QString settled = type(s.keys + letter).chopped(1);
        QString keys = letterKeys();
        for (const QChar c : afterLetterKeys()) {
            if (!keys.contains(c))
                keys += c;
        }
        for (const QChar c : std::as_const(keys)) {
            const QString longer = s.keys + c;
            const QString text = type(longer);
            if (text == settled + c)
                found.append({longer, s.text, text, Kind::Restart});
            else if (text != s.text + c)
                found.append({longer, s.text, text, Kind::Typed});
        }
        break;
    }
    case Kind::Restart:
        // What follows is the next letter's.
        break;
    }
    return found;
}

} // namespace

KeystrokeTree::KeystrokeTree(KeySet set)
{
    // Breadth first, so that the shortest keys for a text come first.
    QList<Sequence> level;
    for (const QChar first : MacronKeys.first(1).toString() + letterKeys()) {
        const QString keys(first);
        Sequence s{keys, QString(), keys, Kind::Typed};
        // A letter key always begins a letter; the macron's first key only
        // where the set has the macron.
        if (letterKeys().contains(first) || !next(set, s).isEmpty())
            level.append(s);
    }
    // The rules end every sequence by themselves; a rule that went on
    // without end would hang the build, and instead stops here, far past
    // the deepest sequence, where the tests of the tree's depth catch it.
    constexpr qsizetype MaxKeys = 32;
    while (!level.isEmpty() && level.front().keys.size() <= MaxKeys) {
        QList<Sequence> longer;
        for (const Sequence &s : std::as_const(level)) {
            longer += next(set, s);
            if (s.kind == Kind::Typed && !m_keysByText.contains(s.text))
                m_keysByText.insert(s.text, s.keys);
        }
        m_sequences += level;
        level = std::move(longer);
    }
}

const KeystrokeTree &KeystrokeTree::of(KeySet set)
{
    static const std::array<KeystrokeTree, std::size(KeySets)> trees = [] {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<KeystrokeTree, sizeof...(I)>{KeystrokeTree(KeySets[I])...};
        }(std::make_index_sequence<std::size(KeySets)>());
    }();
    return trees[std::size_t(set)];
}

QString KeystrokeTree::keysFor(QStringView text) const
{
    return m_keysByText.value(text.toString());
}

qsizetype KeystrokeTree::depth() const
{
    return m_sequences.isEmpty() ? 0 : m_sequences.back().keys.size();
}

} // namespace Keyboard
