// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The application object: the program's words, fonts and icon set up, and
// its last resort for errors. An error that escapes an event handler is
// shown to the user and the program carries on: the panes hold the user's
// only copy of their text, and quitting would lose it.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // What the program's message boxes are titled.
    static QString title();

private:
    // Shows the exception being handled; call it from a catch block only.
    static void reportCurrentException();
    static void showError(const QString &message);
};
