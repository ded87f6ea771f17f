// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace Keyboard {

// One key of the on-screen keyboard. Keys are numbered down each column,
// five to a column, so the grid place follows from the number; the table
// still spells it out so that it reads like the keyboard it describes.
struct Key {
    int number;
    int column;
    int row;
    QStringView caption; // typed verbatim into the symbol pane
    bool visible;
    QStringView code; // HTML for the caption, typed into the code pane
};

} // namespace Keyboard
