// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypress.h"

#include "codepane.h"
#include "keytable.h"
#include "symbolpane.h"

namespace Keyboard {

namespace {

// Closes the undo step even if the pane throws half-way, so that a failed
// click cannot leave the pane swallowing every later edit into one step.
class UndoStep
{
public:
    explicit UndoStep(SymbolPane &pane)
        : m_pane(pane)
    {
        m_pane.beginUndoStep();
    }
    ~UndoStep() { m_pane.endUndoStep(); }
    UndoStep(const UndoStep &) = delete;
    UndoStep &operator=(const UndoStep &) = delete;

private:
    SymbolPane &m_pane;
};

} // namespace

void pressKey(int number, SymbolPane &symbols, CodePane &codes)
{
    const Key &key = keyAt(number);

    symbols.takeFocus();
    {
        const UndoStep step(symbols);
        symbols.replaceSelection(key.caption);
        symbols.setWholeTextFace(SymbolFace);
    }
    symbols.moveCaretToEnd();
    codes.replaceSelection(key.code);
}

} // namespace Keyboard
