// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace Keyboard {

class CodePane;
class SymbolPane;

// The face the whole symbol text is set in after every key press. Systems
// without it substitute a font of their own; the name itself travels with
// the copied text.
inline constexpr std::u16string_view SymbolFace = u"Lucida Sans Unicode";

// What a click on key `number` does: its caption goes to the symbol pane's
// caret and its code to the code pane's, the whole symbol text takes
// SymbolFace, and the caret and the focus end in the symbol pane, ready
// for the next key. Throws RangeError, before touching either pane, for a
// number the keyboard does not have.
void pressKey(int number, SymbolPane &symbols, CodePane &codes);

} // namespace Keyboard
