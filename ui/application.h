// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QIcon>

// The application object. An error that escapes an event handler is shown
// to the user and the program carries on: the panes hold the user's only
// copy of their text, and quitting would lose it.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The font that stands in for the symbol face where the system lacks it.
    static inline const QString SubstituteFace = QStringLiteral("Andika");

    // Makes the symbol face drawable where the system lacks it.
    static void substituteSymbolFace();

    // The title of the program's message boxes: its name, capitalised.
    static QString title();

private:
    // The error's text as a sentence.
    static QString sentence(const QString &message);
    static void showError(const QString &message);
    // Shows the exception being handled; call it from a catch block only.
    static void reportCurrentException();

    static QIcon builtInIcon();
};
