// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keyset.h"

#include <QString>
#include <QStringView>

namespace Keyboard {

// The keyboard id Keyman installs the set's keyboard by, which is also the
// name of its files: morvadel_ithkuil, morvadel_new_ithkuil.
QString keymanId(KeySet set);
// The name Keyman shows for it: "Ithkuil (2004)", "New Ithkuil (2023)".
QString keymanName(KeySet set);

// What a Keyman keyboard is made of beside its rules, as the .kmn names it.
struct KeymanFiles {
    QString version;   // the program's, which the keyboard's follows
    QString copyright; // as the keyboard's properties show it
    QString icon;      // .ico, 16 by 16 pixels at least
    QString onScreen;  // the desktop on-screen keyboard (.kvks), or none
    QString touch;     // the phones' layout (.keyman-touch-layout), or none
};

// The same rules as typeWithMarks() as the source of a Keyman keyboard
// (.kmn): for every sequence of KeystrokeTree, the text the keys before
// the last typed, that key, and what it makes of them. Keyman keeps no
// letter being composed, only the text before the caret, so a rule fires
// wherever that text ends as the sequence's did; the engine itself looks
// no further back than the letter the sequence began with, so it gives the
// same there. A community mark is typed as itself and settled by the
// next key's rule. Keys are those of a US keyboard, as Keyman's positional
// keyboards take them.
QString keymanSource(KeySet set, const KeymanFiles &files);

// The on-screen keyboard Keyman shows on desktops (.kvks), on a US
// keyboard's keys: the letters, and on each key that the rules take after
// a letter the mark it puts (◌̧ on the key of <), in Andika.
QString keymanOnScreenKeyboard(KeySet set);

// The layout Keyman's phone and tablet apps show for the set, as JSON
// (.keyman-touch-layout): the columns of the on-screen keys, each as one
// key, its first, with the column's other keys on a long press, and each
// typing its key's letter as a click does; then Backspace, Space, Enter
// and the key that changes keyboards. The source names each key
// T_K<number>, which keymanSource() gives its letter.
QString keymanTouchLayout(KeySet set);

// What the package holds beside the keyboards, and says of itself.
struct KeymanPackage {
    QString version;
    QString copyright;
    QString authors;
    QString icon;        // the keyboards' icon, a file beside them
    QString font;        // the font Keyman shows the letters in
    QString fontLicence; // a text file
};

// The source of the Keyman package (.kps) that holds every set's keyboard,
// for desktops (ID.kmx, with its on-screen keyboard ID.kvk and the picture
// Keyman for Linux shows, ID.bmp.png) and for phones (ID.js), with the
// files of
// `package` and the help page (welcome.htm).
QString keymanPackageSource(const KeymanPackage &package);

// The page Keyman shows when the package is installed and from its help:
// how to type, the marks, and for each set every key with its keystrokes,
// as HTML.
QString keymanHelp(QStringView version);

} // namespace Keyboard
