// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers every message box the program opens while it lives, as a user
// would, and remembers what the boxes said.
class MessageBoxCloser
{
public:
    MessageBoxCloser()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            m_boxes.push_back({box->windowTitle(), box->text(), box->icon()});
            box->accept();
        });
        m_timer.start();
    }

    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };
    const QList<Box> &boxes() const { return m_boxes; }

private:
    QTimer m_timer;
    QList<Box> m_boxes;
};
