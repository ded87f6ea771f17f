// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace Keyboard {

// Asking for a key that the keyboard does not have. The window never does;
// the error exists so that a wrong number fails loudly instead of reading
// past the table.
class RangeError : public std::out_of_range
{
public:
    RangeError()
        : std::out_of_range("Range check error")
    {
    }
};

} // namespace Keyboard
