// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "key.h"
#include "keyset.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace Keyboard {

// Typing marks after letters: a letter, then ASCII characters that put its
// marks on it ("c^" is č, "c<'" is çʼ, "a/" is á). One table of marks and
// one engine: the symbol pane, the m17n input methods, the README and the
// manual page all read the rules from here. Marks make only letters that
// the keys shown have, or their capitals, so that "and/or" and "C:\temp"
// stay as they are typed; with the 2004 keys, the New Ithkuil keys' too
// (KeySetDescription).

// An ASCII character that puts a combining mark on the letter before it.
struct Mark {
    char16_t ascii;
    // The combining marks it may put, the first that makes a letter of the
    // keys winning: the caron, or on a vowel the circumflex; the cedilla, or
    // on z the dot below. None for the stroke, which Unicode does not
    // decompose.
    std::array<char16_t, 2> combining;
    QStringView name; // what it puts, as the input methods describe it
};

// clang-format off
inline constexpr Mark Marks[] {
    { u'<',  {u'\u0327', u'\u0323'}, u"cedilla (dot below on z)"      }, // ç ţ ļ ŗ ņ ş ḑ ḩ x̧ ķ, ẓ
    { u'>',  {u'\u0307', 0},         u"dot above"                     }, // ċ ż ġ
    { u'^',  {u'\u030C', u'\u0302'}, u"caron (circumflex on a vowel)" }, // č š ž ř ǰ q̌ y̌ ň, â
    { u'=',  {u'\u0308', 0},         u"diaeresis"                     }, // ä ë ï ö ü ÿ
    { u'$',  {0, 0},                 u"stroke"                        }, // ł ƶ ø
    { u'~',  {u'\u0306', 0},         u"breve"                         }, // ğ
    { u'/',  {u'\u0301', 0},         u"acute"                         }, // á ń ḿ ŗ́
    { u'\\', {u'\u0300', 0},         u"grave"                         }, // à ǹ m̀ ŗ̀
};
// clang-format on

// The two modifiers after a letter, and what the apostrophe gives after a
// letter that has no ejective key.
inline constexpr char16_t Ejective = u'\u02BC';
inline constexpr char16_t Aspirated = u'\u02B0';
inline constexpr char16_t GlottalStop = u'\u2019';
// What types them: the apostrophe and h after a letter.
inline constexpr char16_t ApostropheKey = u'\'';
inline constexpr char16_t AspiratedKey = u'h';
// The 2004 keys' ¯ (key 103) and what types it.
inline constexpr char16_t Macron = u'\u00AF';
inline constexpr QStringView MacronKeys = u"-^";

// The Ithkuil community's marks, accepted inside a word only: the letter
// typed next settles them, so that before a space they stay punctuation.
struct CommunityMark {
    char16_t ascii;
    char16_t same; // the mark of Marks it stands for
};
inline constexpr CommunityMark CommunityMarks[] {{u',', u'<'}, {u'.', u'>'}, {u':', u'='}};

// The keys that begin a letter (a to z, A to Z), and the keys typed after
// one that the rules may take: the marks of Marks, the apostrophe and h.
const QString &letterKeys();
const QString &afterLetterKeys();
// The community's marks, as typed.
const QString &communityMarkKeys();

// Whether marks typed after the character may go on it: a Latin letter
// that is not a modifier letter.
bool takesMarks(QChar c);

// What an edit that typing one character makes is to the user.
enum class MarkEditKind {
    // A letter made from the letter and the mark (or ¯ from "-^"): what
    // was typed is there to give back.
    Conversion,
    // A mark typed once too often, which comes out as typed (t<< is t<):
    // the text is what the user asked for, with nothing to give back.
    Escape,
    // A community mark that the typed character settled (the comma of
    // "l,n"), which the typing of more letters has made final.
    Settled,
};

// What typing one character does. `replaced` characters (UTF-16 code units)
// just before the caret and the typed character itself give way to `text`.
struct MarkEdit {
    qsizetype replaced = 0;
    QString text;
    MarkEditKind kind = MarkEditKind::Conversion;

    friend bool operator==(const MarkEdit &, const MarkEdit &) = default;
};

// The edit that typing `typed` makes with `set`'s keys shown, given the
// text before the caret in its paragraph; nothing when the character is
// simply inserted. A key's letter comes out as that set's key writes it
// (ḑ is d and a combining cedilla with the 2004 keys, U+1E11 with New
// Ithkuil's), any other letter composed (NFC).
std::optional<MarkEdit> markEdit(KeySet set, QStringView before, char32_t typed);

// The text that typing `keystrokes` one character after another gives,
// each line starting afresh (for tests, tooltips and the input methods).
QString typeWithMarks(KeySet set, QStringView keystrokes);

// The shortest characters that type the key's caption, code point for code
// point, with the set's keys shown: "c<'" for the 2004 key 9, "-^" for its
// key 103, "'" for key 104 (after a letter). Empty for a hidden key.
QString keySequence(KeySet set, const Key &key);

} // namespace Keyboard
