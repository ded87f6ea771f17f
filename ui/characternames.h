// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the characters on the keys are called, from the Unicode names the
// system's ICU knows, so that nothing here goes stale as Unicode grows.
// The names are English in every language: Unicode names characters in
// English only, and ICU knows no others. Translating just the joining words
// would give a screen reader's Russian voice a sentence half in English.
class CharacterNames
{
public:
    // "LATIN SMALL LETTER C WITH CEDILLA"; "U+XXXX" for a code point
    // without a name.
    static QString name(char32_t codePoint);
    // "U+00E7"
    static QString codePointLabel(char32_t codePoint);
    // A caption as a screen reader should say it, in lower case: its letter
    // without the script's name, then its marks, "with" the first and
    // "and" the rest ("c with cedilla and modifier letter apostrophe").
    static QString spelledOut(const QString &text);
};
