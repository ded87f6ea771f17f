// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keytable.h"

namespace Keyboard {

const Key *keyAt(int number)
{
    if (number < 1 || number > KeyCount)
        return nullptr;
    return &KeyTable[static_cast<std::size_t>(number - 1)];
}

} // namespace Keyboard
