// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <QMessageBox>

#include <exception>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(tr("Unknown error"));
    }
    return false;
}

QString Application::title()
{
    // Named after the executable up to its first full stop, as a program
    // that set no title of its own would be.
    const QString name = applicationName().section(QLatin1Char('.'), 0, 0);
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString Application::sentence(const QString &message)
{
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
}

void Application::showError(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, title(), sentence(message), QMessageBox::Ok, activeWindow());
    box.exec();
}
