// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace Keyboard {

// The vowel-forms of New Ithkuil: the grammar's Standard Vowel-Form
// Sequence with the degree-0 forms of its affixes, and the ten diphthongs.
class VowelForms
{
public:
    // One of the ten falling diphthongs, one syllable each.
    static bool isDiphthong(QStringView vowels);
    // A vowel-form of the sequence or of degree 0: a single vowel, a
    // diphthong or one of the two-syllable conjuncts.
    static bool isForm(QStringView vowels);
    // The Series-3 form that replaces this one after y- or w-, or an empty
    // view where the form stands as it is.
    static QStringView alternateAfter(char16_t consonant, QStringView vowels);
    // How many syllables the form makes: 1 for a vowel or a diphthong.
    static int syllables(QStringView vowels);
};

} // namespace Keyboard
