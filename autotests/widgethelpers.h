// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparetext.h"
#include "keybutton.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMimeData>
#include <QRect>
#include <QString>
#include <QTest>
#include <QToolTip>

// What the widget tests do alike to the real widgets.

// The key of that number among the window's widgets, by the name the
// program gives it.
inline KeyButton *keyNumbered(const QWidget &window, int number)
{
    return window.findChild<KeyButton *>(KeyButton::objectNameFor(number));
}

// The tooltip that the widget shows while the pointer rests in its middle.
inline QString hover(QWidget *widget)
{
    const QPoint at = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
    return QToolTip::text();
}

// The box around the pixels of `image` darker than `gray` (0 to 255): the
// ink of a caption or a letter on a lighter ground.
inline QRect ink(const QImage &image, int gray)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QRect r;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (qGray(line[x]) < gray)
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

// Ctrl+V into `pane`, of `data` put on the clipboard.
inline void paste(QWidget *pane, QMimeData *data)
{
    QGuiApplication::clipboard()->setMimeData(data);
    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
}
