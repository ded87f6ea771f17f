// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace Keyboard {

// The upper pane: rich text in which every character has its own face.
class SymbolPane
{
public:
    virtual ~SymbolPane() = default;

    virtual void takeFocus() = 0;

    // Everything between these two calls is undone and redone as one step.
    virtual void beginUndoStep() = 0;
    virtual void endUndoStep() = 0;

    // Replaces the selection, or inserts at the caret when nothing is selected.
    virtual void replaceSelection(std::u16string_view text) = 0;

    // Gives every character the face, leaving size, weight, style and colour
    // as they are. One call rather than select-all-then-format, so that a
    // pane can remember which text already has the face and touch only the
    // rest: a click must not cost more on a long text than on a short one.
    virtual void setWholeTextFace(std::u16string_view face) = 0;

    // Caret after the last character, nothing selected.
    virtual void moveCaretToEnd() = 0;
};

} // namespace Keyboard
