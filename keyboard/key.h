// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <array>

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

// The places of the grid, which every set of keys fills, five to a column.
inline constexpr int KeyCount = 110;

// The tables are laid out by hand; let the compiler check what the grid and
// the window rely on: each key in its place, shown when it has a caption.
constexpr bool isLaidOut(const std::array<Key, KeyCount> &table)
{
    for (int i = 0; i < KeyCount; ++i) {
        const Key &k = table[static_cast<std::size_t>(i)];
        if (k.number != i + 1 || k.column != i / 5 || k.row != i % 5 || k.visible == k.caption.empty())
            return false;
    }
    return true;
}

// How many of the table's keys show.
constexpr int visibleKeyCount(const std::array<Key, KeyCount> &table)
{
    int count = 0;
    for (const Key &key : table)
        count += key.visible ? 1 : 0;
    return count;
}

} // namespace Keyboard
