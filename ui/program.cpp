// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "application.h"
#include "commandline.h"
#include "keyboardwindow.h"
#include "translations.h"

#include <QStringList>

namespace {

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int Program::run(int argc, char **argv)
{
    QCoreApplication::setApplicationVersion(QString::fromLatin1(MORVADEL_VERSION));
    // Decided before any window system is touched: without a display, Qt's
    // platform plugin ends the program before it could say a word.
    if (!CommandLine(argumentsOf(argc, argv)).opensWindow()) {
        QCoreApplication core(argc, argv);
        Translations::install();
        // Read again with the translations in place: Qt words its errors
        // as it parses.
        return CommandLine(QCoreApplication::arguments()).answer();
    }

    Application app(argc, argv);
    KeyboardWindow window;
    window.show();
    return app.exec();
}
