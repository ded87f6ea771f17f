// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "splitterhandle.h"

#include "splitter.h"

#include <QKeyEvent>
#include <QMouseEvent>

SplitterHandle::SplitterHandle(Qt::Orientation orientation, Splitter *parent)
    : QSplitterHandle(orientation, parent)
{
}

Splitter *SplitterHandle::splitter() const
{
    return static_cast<Splitter *>(QSplitterHandle::splitter());
}

int SplitterHandle::positionFor(const QMouseEvent *event) const
{
    return splitter()->clampedPosition(mapToParent(event->position().toPoint()).y() - m_grabOffset);
}

void SplitterHandle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_grabOffset = event->position().toPoint().y();
    m_position = positionFor(event);
    // Esc must reach the bar while the mouse is held, wherever the focus is.
    grabKeyboard();
    splitter()->showDragLine(m_position);
}

void SplitterHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (m_position < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    m_position = positionFor(event);
    splitter()->showDragLine(m_position);
}

void SplitterHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_position < 0 || event->button() != Qt::LeftButton)
        return;
    const int position = positionFor(event);
    endDrag();
    splitter()->moveBar(position);
}

void SplitterHandle::keyPressEvent(QKeyEvent *event)
{
    if (m_position >= 0 && event->key() == Qt::Key_Escape) {
        endDrag();
        return;
    }
    QSplitterHandle::keyPressEvent(event);
}

void SplitterHandle::endDrag()
{
    m_position = -1;
    releaseKeyboard();
    splitter()->hideDragLine();
}
