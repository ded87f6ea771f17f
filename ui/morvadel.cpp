// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "keyboardwindow.h"
#include "translations.h"

#include <QCommandLineParser>

#include <cstring>

namespace {

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "On-screen keyboard for writing Ithkuil in Latin letters with diacritics."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// --help and --version answer in a terminal without a display, so they are
// handled before any window system is touched.
bool asksForInformation(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"-h", "--help", "--help-all", "-?", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral(MORVADEL_VERSION));
    if (asksForInformation(argc, argv)) {
        QCoreApplication core(argc, argv);
        // QCommandLineParser's own words come from Qt's catalogue.
        Translations::install();
        QCommandLineParser parser;
        describe(parser);
        parser.process(core);
        return 0;
    }

    Application app(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);

    KeyboardWindow window;
    window.show();
    return app.exec();
}
