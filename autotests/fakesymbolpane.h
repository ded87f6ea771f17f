// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "symbolpane.h"

#include <cstddef>
#include <string>
#include <vector>

// A symbol pane in plain memory: text, one face per character and a
// selection, enough to watch what a key press does without any widget.
class FakeSymbolPane : public Keyboard::SymbolPane
{
public:
    std::u16string text;
    std::vector<std::u16string> faces; // one per character of text
    std::size_t selectionStart = 0;
    std::size_t selectionLength = 0;
    bool focused = false;
    int openSteps = 0;
    int closedSteps = 0;
    std::vector<std::u16string> inserts; // every replaceSelection argument

    void setText(std::u16string t, std::u16string face = u"Default")
    {
        text = std::move(t);
        faces.assign(text.size(), face);
        selectionStart = text.size();
        selectionLength = 0;
    }

    void takeFocus() override { focused = true; }
    void beginUndoStep() override { ++openSteps; }
    void endUndoStep() override { --openSteps, ++closedSteps; }

    void replaceSelection(std::u16string_view t) override
    {
        inserts.emplace_back(t);
        // New text takes the face of the character before it, as in any
        // rich-text editor.
        const std::u16string face = selectionStart > 0 ? faces[selectionStart - 1] : u"Default";
        text.replace(selectionStart, selectionLength, t);
        faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(selectionStart),
                    faces.begin() + static_cast<std::ptrdiff_t>(selectionStart + selectionLength));
        faces.insert(faces.begin() + static_cast<std::ptrdiff_t>(selectionStart), t.size(), face);
        selectionStart += t.size();
        selectionLength = 0;
    }

    void setWholeTextFace(std::u16string_view face) override { faces.assign(text.size(), std::u16string(face)); }

    void moveCaretToEnd() override
    {
        selectionStart = text.size();
        selectionLength = 0;
    }
};
