// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <QMessageBox>

#include <exception>

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The error box is titled after the program, whatever its file is called.
    setApplicationName(QStringLiteral("morvadel"));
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
    const QString name = applicationName();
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
