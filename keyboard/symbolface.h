// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace Keyboard {

// The face the whole symbol text is set in after every key press, and its
// size, in pixels. Systems without it substitute a font of their own; the
// name itself travels with the copied text.
inline constexpr QStringView SymbolFace = u"Lucida Sans Unicode";
inline constexpr int SymbolFacePixels = 21;

} // namespace Keyboard
