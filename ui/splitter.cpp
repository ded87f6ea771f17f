// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "splitter.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QRubberBand>

#include <algorithm>

Splitter::Splitter(QWidget *above, QWidget *below, QWidget *parent)
    : QWidget(parent)
    , m_above(above)
    , m_below(below)
{
    setFixedHeight(Thickness);
    setCursor(Qt::SizeVerCursor);
    setFocusPolicy(Qt::NoFocus);
}

int Splitter::clampedHeight(int y) const
{
    // Both panes and the bar share the span from the top of the pane above
    // to the bottom of the pane below, which is wherever the bar is now.
    const int top = m_above->geometry().top();
    const int bottom = geometry().bottom() + 1 + lowerHeight();
    const int lower = bottom - (y + Thickness);
    if (lower < MinimumPane)
        return 0;
    return std::min(lower, bottom - top - Thickness - std::max(MinimumPane, m_above->minimumHeight()));
}

int Splitter::lowerHeight() const
{
    return m_below->isHidden() ? 0 : m_below->height();
}

void Splitter::setLowerHeight(int height)
{
    // A shut pane is hidden rather than squeezed to nothing, so that
    // neither Tab nor a click can put the focus where nothing shows.
    if (height <= 0) {
        if (!m_below->isHidden())
            m_heightBeforeClosing = m_below->height();
        if (m_below->hasFocus())
            m_above->setFocus(Qt::OtherFocusReason);
        m_below->hide();
    } else {
        m_below->setFixedHeight(height);
        m_below->show();
    }
    // The panes take their new places now, not on the next pass of the
    // event loop, so that whatever follows the release sees them there.
    if (QLayout *layout = parentWidget() ? parentWidget()->layout() : nullptr)
        layout->activate();
}

void Splitter::openLower()
{
    if (m_below->isHidden())
        setLowerHeight(m_heightBeforeClosing);
}

int Splitter::heightFor(const QMouseEvent *event) const
{
    return clampedHeight(mapToParent(event->position().toPoint()).y() - m_grabOffset);
}

void Splitter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_grabOffset = event->position().toPoint().y();
    m_height = heightFor(event);
    // Esc must reach the bar while the mouse is held, wherever the focus is.
    grabKeyboard();
    showLine(m_height);
}

void Splitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!isDragging() || !(event->buttons() & Qt::LeftButton))
        return;
    m_height = heightFor(event);
    showLine(m_height);
}

void Splitter::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isDragging() || event->button() != Qt::LeftButton)
        return;
    const int height = heightFor(event);
    endDrag();
    setLowerHeight(height);
}

void Splitter::keyPressEvent(QKeyEvent *event)
{
    if (isDragging() && event->key() == Qt::Key_Escape) {
        endDrag();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Splitter::event(QEvent *event)
{
    // Switching to another window mid-drag means the release may never
    // come here; the drag is called off rather than left holding the
    // keyboard.
    if (event->type() == QEvent::WindowDeactivate && isDragging())
        endDrag();
    return QWidget::event(event);
}

void Splitter::showLine(int height)
{
    if (!m_line)
        m_line = new QRubberBand(QRubberBand::Line, parentWidget());
    const int bottom = geometry().bottom() + 1 + lowerHeight();
    m_line->setGeometry(x(), bottom - height - Thickness, width(), Thickness);
    m_line->show();
    m_line->raise();
}

void Splitter::endDrag()
{
    m_height = -1;
    releaseKeyboard();
    if (m_line)
        m_line->hide();
}
