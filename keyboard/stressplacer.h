// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ithkuilletters.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace Keyboard {

// Puts the stress of a New Ithkuil word on one of its last three
// syllables, as the grammar marks it: the acute, or the circumflex on ä, ë,
// ö and ü, on the first vowel of the syllable, and no mark on the
// next-to-last; any mark the word had comes off.
class StressPlacer
{
public:
    enum class Syllable { Last = 1, NextToLast = 2, ThirdFromLast = 3 };

    struct Result {
        QString word; // the word with its stress placed; empty on failure
        // Why it cannot take it, in the WordChecker context (%1 is the
        // word); null on success.
        const char *reason = nullptr;
    };

    static Result place(QStringView word, Syllable syllable);
    // How many syllables the word has; -1 when it holds a letter that New
    // Ithkuil does not have.
    static int syllables(QStringView word);
    // The letter that carries each syllable's stress, first to last: the
    // first vowel of a diphthong, each vowel of a conjunct.
    static QList<qsizetype> syllableVowels(const QList<IthkuilLetter> &letters);
};

} // namespace Keyboard
