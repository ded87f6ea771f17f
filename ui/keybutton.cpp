// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keybutton.h"

#include "key.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

KeyButton::KeyButton(const Keyboard::Key &key, QWidget *parent)
    : QAbstractButton(parent)
    , m_number(key.number)
{
    setObjectName(QStringLiteral("TntButton%1").arg(key.number));
    setText(QString::fromUtf16(key.caption.data(), static_cast<qsizetype>(key.caption.size())));
    // Reached with Tab, but a mouse click leaves the focus where the typing
    // goes.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

QSize KeyButton::sizeHint() const
{
    return {30, 30};
}

void KeyButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }

    // Centred on the line box, not on the ink, so that all keys share one
    // baseline; a pressed key moves its caption like a push button does.
    QRect textRect = rect();
    if (isDown())
        textRect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(textRect, Qt::AlignCenter | Qt::TextDontClip, text());
}

void KeyButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses a focused key, as Space does.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
