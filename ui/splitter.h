// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSplitter>

// The bar between the two panes. Dragging it resizes the lower pane, which
// never gets smaller than a line or two unless it is closed altogether;
// the upper pane keeps at least as much. The panes only move when the
// mouse is released, and Esc calls the drag off.
class Splitter : public QSplitter
{
    Q_OBJECT

public:
    static constexpr int MinimumPane = 30;

    explicit Splitter(QWidget *parent = nullptr);

    // Where the bar would go for a drag that puts its top at `y`, as the
    // height of the upper pane: clamped, or snapped shut at the bottom.
    int clampedPosition(int y) const;
    void showDragLine(int position) { setRubberBand(position); }
    void hideDragLine() { setRubberBand(-1); }
    void moveBar(int position);

protected:
    QSplitterHandle *createHandle() override;
};
