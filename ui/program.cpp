// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "application.h"
#include "commandline.h"
#include "keyboardwindow.h"
#include "runninginstance.h"
#include "textstore.h"
#include "translations.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int show(const CommandLine::Answer &answer)
{
    Program::answerBox(answer)->exec();
    return answer.status;
}

} // namespace

std::unique_ptr<QMessageBox> Program::answerBox(const CommandLine::Answer &answer)
{
    const bool summed = !answer.summary.isEmpty();
    auto box = std::make_unique<QMessageBox>(answer.status == 0 ? QMessageBox::Information : QMessageBox::Warning,
                                             Application::title(), summed ? answer.summary : answer.text.trimmed(),
                                             QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    if (summed) {
        box->setDetailedText(answer.text);
    } else if (answer.text.contains(u"\n  "_s)) {
        // The help, in columns of spaces. QMessageBox names its text's
        // label so.
        if (auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s))
            label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    return box;
}

int Program::run(int argc, char **argv)
{
    QCoreApplication::setApplicationVersion(QString::fromLatin1(MORVADEL_VERSION));
    // Decided before any window system is touched: without a display, Qt's
    // platform plugin ends the program before it could say a word.
    const CommandLine commandLine(argumentsOf(argc, argv));
    if (!commandLine.opensWindow()) {
        // Read again with the translations in place: Qt words its errors
        // as it parses.
        if (commandLine.answerReachesSomeone()) {
            QCoreApplication core(argc, argv);
            Translations::install();
            const CommandLine translated(QCoreApplication::arguments());
            return translated.runsTool() ? translated.runTool() : CommandLine::write(translated.answer());
        }
        Application app(argc, argv);
        return show(CommandLine(QCoreApplication::arguments()).answer());
    }

    Application app(argc, argv);
    const QString state = TextStore::defaultFolder();
    RunningInstance instance(state);
    if (!instance.isFirst()) {
        if (instance.handOver(QCoreApplication::arguments()))
            return 0;
        // A second window would overwrite the text that the first one keeps.
        QMessageBox::warning(nullptr, Application::title(),
                             QCoreApplication::translate("Program", "morvadel is already running, but its window "
                                                                    "does not answer. Close it, or end it, and "
                                                                    "start morvadel again."));
        return 1;
    }
    KeyboardWindow window(commandLine.keySet());
    window.keepText(state);
    QObject::connect(&instance, &RunningInstance::startedAgain, &window,
                     [&window](const QStringList &arguments) { window.comeForward(CommandLine(arguments).keySet()); });
    window.show();
    return app.exec();
}
