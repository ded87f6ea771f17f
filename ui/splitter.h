// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class QRubberBand;

// The bar between the two panes. Dragging it sets the height of the pane
// below, which never gets smaller than a line or two unless it is closed
// altogether; the pane above keeps at least as much, or its own minimum
// height where that is more, and takes what is left.
// While the mouse is held a line shows where the bar will go; the panes
// only move on release, and Esc calls the drag off.
//
// Not a QSplitter: its own sizing fought the clamping and the snap shut,
// it cannot call a drag off, and it would take the panes into a container
// of its own. This bar sits in the window's layout, where the drawn design
// puts it, and sets the height of the pane below directly.
class Splitter : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MinimumPane = 30;
    static constexpr int Thickness = 3;

    Splitter(QWidget *above, QWidget *below, QWidget *parent = nullptr);

    // A closed pane below opens again, as tall as it was when it was
    // closed; an open one stays as it is.
    void openLower();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The height the pane below would get for a drag that puts the bar's
    // top at `y` (in the parent's coordinates): clamped, or 0 for shut.
    int clampedHeight(int y) const;
    // Gives the pane below `height` pixels; 0 closes it.
    void setLowerHeight(int height);
    int lowerHeight() const;
    bool isDragging() const { return m_height >= 0; }

    int heightFor(const QMouseEvent *event) const;
    void showLine(int height);
    void endDrag();

    QWidget *m_above;
    QWidget *m_below;
    QPointer<QRubberBand> m_line;
    int m_grabOffset = 0;
    int m_height = -1; // what the pane below gets on release; -1 when not dragging
    int m_heightBeforeClosing = 0;
};
