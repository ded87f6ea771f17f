// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codepane.h"

#include <cstddef>
#include <string>

class FakeCodePane : public Keyboard::CodePane
{
public:
    std::u16string text;
    std::size_t selectionStart = 0;
    std::size_t selectionLength = 0;
    int inserts = 0;

    void replaceSelection(std::u16string_view t) override
    {
        ++inserts;
        text.replace(selectionStart, selectionLength, t);
        selectionStart += t.size();
        selectionLength = 0;
    }
};
