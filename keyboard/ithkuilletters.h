// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace Keyboard {

// A letter of a New Ithkuil word as the rules of its shape see it: one
// sound, whichever of the grammar's allographs wrote it, and the mark its
// vowel carries.
struct IthkuilLetter {
    enum class Mark : quint8 {
        None,
        Stress, // á, â and the like
        WrongStress, // a stress mark that the vowel does not take: ä́, î
        Long, // ì, ù: unstressed, a reminder not to glide
    };
    // The sound as the grammar writes it (ţ, ḑ, ẓ, ň, ř, ļ, ’; ä for â),
    // in lower case; 0 for a letter that New Ithkuil does not have.
    char16_t sound = 0;
    Mark mark = Mark::None;
    bool capital = false;
    qsizetype position = 0; // in the word as written
    qsizetype length = 0; // a letter with its combining marks
};

// Reading words as New Ithkuil letters, and the classes of its sounds.
class IthkuilLetters
{
public:
    // The word's letters, one for each base letter with the marks after it;
    // a letter New Ithkuil does not have gets sound 0.
    static QList<IthkuilLetter> read(QStringView word);

    static bool isVowel(char16_t sound);
    static bool isConsonant(char16_t sound);
    // Whether the character belongs to a word: a letter, a combining mark
    // or an apostrophe (which may be the glottal stop).
    static bool isWordCharacter(QChar c);
    static bool isApostrophe(QChar c);

    // How the vowel is written with the stress on it: á for a, â for ä.
    static char16_t stressed(char16_t vowel);

    static constexpr char16_t GlottalStop = u'\u2019';
};

} // namespace Keyboard
