// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "splitter.h"

#include "splitterhandle.h"

#include <algorithm>

Splitter::Splitter(QWidget *parent)
    : QSplitter(Qt::Vertical, parent)
{
    setOpaqueResize(false);
    setChildrenCollapsible(false);
}

QSplitterHandle *Splitter::createHandle()
{
    return new SplitterHandle(orientation(), this);
}

int Splitter::clampedPosition(int y) const
{
    const int room = height() - handleWidth();
    const int lower = room - y;
    if (lower < MinimumPane)
        return room; // shut
    return std::clamp(y, MinimumPane, room - MinimumPane);
}

void Splitter::moveBar(int position)
{
    const int room = height() - handleWidth();
    setSizes({position, room - position});
}
