// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "key.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace Keyboard {

// Typing marks after letters: a letter, then ASCII characters that put its
// marks on it ("c^" is č, "c<'" is çʼ, "a/" is á). One table of marks and
// one engine: the symbol pane, the m17n input method, the README and the
// manual page all read the rules from here.

// An ASCII character that puts a combining mark on the letter before it.
struct Mark {
    char16_t ascii;
    char16_t combining; // U+0000 for the stroke, which Unicode does not decompose
    char16_t onVowel;   // for '^': the circumflex on vowels, the caron on other letters
};

// clang-format off
inline constexpr Mark Marks[] {
    { u'<',  u'\u0327', 0 },         // cedilla: ç ţ ļ ŗ ņ ş ḑ ḩ x̧ ķ
    { u'>',  u'\u0307', 0 },         // dot above: ċ ż ġ
    { u'^',  u'\u030C', u'\u0302' }, // caron on consonants (č š ž ř ǰ q̌ y̌), circumflex on vowels (â)
    { u'=',  u'\u0308', 0 },         // diaeresis: ä ë ï ö ü ÿ
    { u'$',  0,         0 },         // stroke: ł ƶ ø
    { u'~',  u'\u0306', 0 },         // breve: ğ
    { u'/',  u'\u0301', 0 },         // acute: á ń ḿ ŗ́
    { u'\\', u'\u0300', 0 },         // grave: à ǹ m̀ ŗ̀
};
// clang-format on

// The two modifiers after a letter, and what the apostrophe gives after a
// letter that has no ejective key.
inline constexpr char16_t Ejective = u'\u02BC';
inline constexpr char16_t Aspirated = u'\u02B0';
inline constexpr char16_t GlottalStop = u'\u2019';
inline constexpr char16_t Macron = u'\u00AF'; // key 103, typed "-^"

// The Ithkuil community's marks, accepted inside a word only: the letter
// typed next settles them, so that before a space they stay punctuation.
struct CommunityMark {
    char16_t ascii;
    char16_t same; // the mark of Marks it stands for
};
inline constexpr CommunityMark CommunityMarks[] {{u',', u'<'}, {u'.', u'>'}, {u':', u'='}};

// What typing one character does. `replaced` characters (UTF-16 code units)
// just before the caret and the typed character itself give way to `text`.
struct MarkEdit {
    qsizetype replaced = 0;
    QString text;
    // A community mark that the typed letter settled (the comma of "l,n"):
    // not a conversion that Backspace gives back.
    bool settled = false;

    friend bool operator==(const MarkEdit &, const MarkEdit &) = default;
};

// The edit that typing `typed` makes, given the text before the caret in
// its paragraph; nothing when the character is simply inserted.
std::optional<MarkEdit> markEdit(QStringView before, char32_t typed);

// The text that typing `keystrokes` one character after another gives,
// each line starting afresh (for tests, tooltips and the input method).
QString typeWithMarks(QStringView keystrokes);

// The shortest characters that type the key's caption, code point for code
// point: "c<'" for key 9, "-^" for key 103, "'" for key 104 (after a
// letter). Empty for a hidden key.
QString keySequence(const Key &key);

// The characters to type for `text` to come out exactly, key sequences
// with their escapes ("thh" for t and h, "k''" for k and the glottal stop);
// nothing when no typing gives it (an apostrophe that is a glottal stop at
// a word's start comes only from its key).
std::optional<QString> keystrokesFor(QStringView text);

// The same rules as an m17n input method, the text of art-ithkuil.mim:
// every letter with up to `maxMarks` marks, then its modifier and escapes,
// each sequence giving what typeWithMarks() gives, the community's marks
// settled by the next letter, and BackSpace while a conversion is still
// being composed giving back what was typed.
QString m17nInputMethod(int maxMarks = 2);

} // namespace Keyboard
