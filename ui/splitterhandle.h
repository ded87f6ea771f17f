// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSplitterHandle>

class Splitter;

class SplitterHandle : public QSplitterHandle
{
    Q_OBJECT

public:
    SplitterHandle(Qt::Orientation orientation, Splitter *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Splitter *splitter() const;
    int positionFor(const QMouseEvent *event) const;
    void endDrag();

    int m_grabOffset = 0;
    int m_position = -1; // where the bar goes on release; -1 when not dragging
};
