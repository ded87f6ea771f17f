// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "fonts.h"
#include "programicon.h"
#include "translations.h"

#include <QMessageBox>

#include <exception>

using namespace Qt::StringLiterals;

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    Translations::install();
    // Where the settings are kept: ~/.config/morvadel/morvadel.conf, or the
    // registry's Software\morvadel\morvadel on Windows.
    setOrganizationName(u"morvadel"_s);
    setApplicationName(u"morvadel"_s);
    Fonts::install();
    // Ties the windows to the installed desktop entry (the Wayland app id).
    setDesktopFileName(QString::fromLatin1(MORVADEL_APP_ID));
    setWindowIcon(ProgramIcon::icon());
}

QString Application::title()
{
    // The name it goes by everywhere, lower case.
    return u"morvadel"_s;
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
    }
    return false;
}

void Application::reportCurrentException()
{
    try {
        throw;
    } catch (const std::exception &e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(tr("Unknown error"));
    }
}

void Application::showError(const QString &message)
{
    // As a sentence, whatever the thrower wrote.
    const QString text = message.endsWith(u'.') ? message : message + u'.';
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok, activeWindow());
    box.exec();
}
