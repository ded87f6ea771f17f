// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// imreceiver: a window with a plain text field, as any program a user
// types into, that writes what it holds to standard output on Ctrl+Q and
// ends; for the tests that type through the system's input methods.

#include <QApplication>
#include <QPlainTextEdit>
#include <QShortcut>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QPlainTextEdit edit;
    edit.setWindowTitle(QStringLiteral("imreceiver"));
    QShortcut quit(QKeySequence(Qt::CTRL | Qt::Key_Q), &edit);
    QObject::connect(&quit, &QShortcut::activated, &edit, [&edit] {
        std::fputs(edit.toPlainText().toUtf8().constData(), stdout);
        std::fflush(stdout);
        QApplication::quit();
    });
    edit.show();
    return app.exec();
}
