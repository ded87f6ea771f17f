// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "key.h"

#include <QStringView>

#include <array>

namespace Keyboard {

enum class KeySet;

// Everything that makes one set of keys what it is, beyond the grid every
// set shares: the rest of the program reads a set from here, so that a new
// set is a new description and a table.
struct KeySetDescription {
    KeySet set;
    // What the set is chosen by on the command line and kept as in the
    // settings: its year, as digits.
    QStringView name;
    int year;
    // What the keys and the menus call it, in English; the window
    // translates it in the context "KeySet".
    const char *title;
    const std::array<Key, KeyCount> &keys;

    // The typing rules that the keys alone do not settle. (Whether "-^"
    // types ¯, an apostrophe an ejective and h an aspirate follows from
    // the keys themselves.) The set's grammar marks stress with the acute
    // on a plain vowel but with the circumflex on one with a diaeresis:
    // ä, stressed, is â.
    bool stressOnDiaeresisIsCircumflex;
    // Whether marks typed after letters make the other sets' letters too,
    // or only this set's. The 2004 community writes New Ithkuil's ň and ẓ
    // with the 2004 letters; New Ithkuil leaves most of the 2004 letters
    // out, and English words typed among its own would come out as them
    // ("him/her" as hiḿher).
    bool marksMakeOtherSetsLetters;

    // The column of the first vowel, before which the keys leave a wider
    // gap so that the hand finds them.
    int firstVowelColumn;

    // The set's input methods for other programs.
    struct InputMethod {
        // What libm17n opens it by, in the language "art"; its file is
        // art-NAME.mim.
        QStringView m17nName;
        // Its icon, a file of data/icons, in m17n-db's size.
        QStringView icon;
        // Keyman's id of the keyboard.
        QStringView keymanId;
    } inputMethod;
};

} // namespace Keyboard
