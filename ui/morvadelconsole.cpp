// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// morvadel.com, beside morvadel.exe on Windows, where the Command Prompt
// runs it first when one types "morvadel". A program of the console
// subsystem, unlike the window program: the shell waits for it, so that
// its answers come before the next prompt and its exit status is the
// shell's. It answers what needs no window and leaves the window to
// morvadel.exe, with the same arguments.

#include "commandline.h"
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <qt_windows.h>

using namespace Qt::StringLiterals;

namespace {

// The window outlives the shell's wait for this program: whatever it or Qt
// said later on this console would come after the next prompt, among what
// the user types. So it gets no console and writes nowhere; Qt's warnings
// then go to the debugger, as for a program started from Explorer.
void detachFromConsole(QProcess &window)
{
    window.setStandardInputFile(QProcess::nullDevice());
    window.setStandardOutputFile(QProcess::nullDevice());
    window.setStandardErrorFile(QProcess::nullDevice());
    window.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments *arguments) { arguments->flags |= DETACHED_PROCESS; });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(QString::fromLatin1(MORVADEL_VERSION));
    QCoreApplication core(argc, argv);
    Translations::install();
    QStringList arguments = QCoreApplication::arguments();
    const CommandLine commandLine(arguments);
    if (commandLine.runsTool())
        return commandLine.runTool();
    if (!commandLine.opensWindow())
        return CommandLine::write(commandLine.answer());

    // The window runs on its own and the shell goes on at once, as when
    // one starts morvadel.exe. QProcess quotes each argument as Windows'
    // programs split their command lines.
    arguments.removeFirst();
    QProcess window;
    window.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(MORVADEL_WINDOW_PROGRAM)));
    window.setArguments(arguments);
    detachFromConsole(window);
    if (window.startDetached())
        return 0;
    return CommandLine::write(
        {QCoreApplication::translate("CommandLine", "Could not start %1: %2")
             .arg(QDir::toNativeSeparators(window.program()), window.errorString()),
         1,
         {}});
}
