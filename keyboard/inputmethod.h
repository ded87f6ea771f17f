// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keyset.h"

#include <QString>

namespace Keyboard {

// The name libm17n opens the set's input method by, in the language "art"
// (art-ithkuil.mim declares "ithkuil", art-ithkuil-2023.mim "ithkuil-2023").
QString m17nName(KeySet set);
// What its file is called, without ".mim", and its icon without ".png":
// "art-" and the name, where libm17n looks for them.
QString m17nFileName(KeySet set);

// The same rules as typeWithMarks() as an m17n input method, the text of
// its .mim file: every letter with the marks that make a letter of it,
// its modifier and the escapes, each key sequence giving what
// typeWithMarks() gives; the community's marks settled by the next key;
// every other key the rules take beginning a rule of its own, so that
// m17n's fallback methods never take it; and BackSpace while a letter is
// being composed taking back its last key, as m17n-db's methods do.
QString m17nInputMethod(KeySet set);

} // namespace Keyboard
