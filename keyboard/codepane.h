// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace Keyboard {

// The lower pane: plain text that collects the HTML of every key typed.
class CodePane
{
public:
    virtual ~CodePane() = default;

    // Replaces the selection, or inserts at the caret, as one undo step.
    // Never takes the focus.
    virtual void replaceSelection(std::u16string_view text) = 0;
};

} // namespace Keyboard
