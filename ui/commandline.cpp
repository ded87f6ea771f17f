// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "keyset.h"
#include "marks.h"

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>

namespace {

bool missing(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

// A program of the window subsystem starts without a console, and without
// standard output and error unless they go to a file or a pipe: it writes
// to the console of the shell it was started from, where there is one.
bool attachedToParentConsole()
{
    static const bool attached = [] {
        const bool noOutput = missing(STD_OUTPUT_HANDLE);
        const bool noErrors = missing(STD_ERROR_HANDLE);
        if (!AttachConsole(ATTACH_PARENT_PROCESS))
            return false;
        if (noOutput)
            std::freopen("CONOUT$", "w", stdout);
        if (noErrors)
            std::freopen("CONOUT$", "w", stderr);
        return true;
    }();
    return attached;
}

bool reaches(std::FILE *stream)
{
    return !missing(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE) || attachedToParentConsole();
}

// A console takes the text as UTF-16, whatever its code page; a file or a
// pipe gets UTF-8 as everywhere else. Empty when the stream is no console.
std::optional<bool> writeToConsole(std::FILE *stream, const QString &text)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (!GetConsoleMode(handle, &mode))
        return std::nullopt;
    std::fflush(stream);
    DWORD written = 0;
    return WriteConsoleW(handle, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr)
        && written == static_cast<DWORD>(text.size());
}

} // namespace
#else
namespace {

bool reaches(std::FILE *)
{
    return true;
}

std::optional<bool> writeToConsole(std::FILE *, const QString &)
{
    return std::nullopt;
}

} // namespace
#endif

namespace {

// False when the text did not all get through.
bool writeText(std::FILE *stream, const QString &text)
{
    if (const std::optional<bool> written = writeToConsole(stream, text))
        return *written;
    const QByteArray bytes = text.toUtf8();
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    // fflush reports what the stream's buffer failed to write.
    const bool written = std::fwrite(bytes.constData(), 1, size, stream) == size;
    return std::fflush(stream) == 0 && written;
}

// "/?" is how one asks any Windows command for its help; it can mean
// nothing else here, where no argument is a file.
QStringList withHelpSwitch(QStringList arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == u"/?"_s)
            arguments[i] = u"--help"_s;
    }
    return arguments;
}

// On Windows the program brings its own Qt, which its licence lets the
// user replace: the answer names the one it runs with.
QString versionText()
{
    QString text = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
#ifdef Q_OS_WIN
    text += u"Qt "_s + QString::fromLatin1(qVersion()) + u'\n';
#endif
    return text;
}

// What scripts get, said in the help: the same bytes on every system,
// which the Command Prompt shows right only when told they are UTF-8.
QString outputEncoding()
{
    QString text = QCoreApplication::translate("CommandLine", "Written to a file or a pipe, answers are in UTF-8.");
#ifdef Q_OS_WIN
    text += u' '
        + QCoreApplication::translate("CommandLine",
                                      "To read them through a pipe in the Command Prompt, run chcp 65001 first.");
#endif
    return text;
}

std::FILE *streamFor(const CommandLine::Answer &answer)
{
    return answer.status == 0 ? stdout : stderr;
}

// The options QGuiApplication, QApplication and the X11 plugin read for
// themselves when the window opens. They are declared here so that they
// are not unknown; the help lists those that mean something for this
// program's one window of a fixed size, and the others keep working as
// Qt documents them.
struct QtOption {
    const char *name;
    const char *valueName; // null for a switch
    const char *description; // null for an option the help leaves out
};

constexpr QtOption QtOptions[] = {
    {"platform", QT_TRANSLATE_NOOP("CommandLine", "name"),
     QT_TRANSLATE_NOOP("CommandLine", "Qt: the window system plugin, such as xcb, wayland or windows.")},
    {"display", QT_TRANSLATE_NOOP("CommandLine", "name"),
     QT_TRANSLATE_NOOP("CommandLine", "Qt on X11: the display to open the window on.")},
    {"geometry", "+X+Y",
     QT_TRANSLATE_NOOP("CommandLine", "Qt on X11: opens the window with its top left corner X and Y pixels from "
                                      "the screen's.")},
    {"qwindowgeometry", "+X+Y", QT_TRANSLATE_NOOP("CommandLine", "Qt: the same on every window system.")},
    {"style", QT_TRANSLATE_NOOP("CommandLine", "name"),
     QT_TRANSLATE_NOOP("CommandLine", "Qt: the widget style, such as Fusion.")},
    {"reverse", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Qt: lays the window out from right to left.")},
    // A session manager that restores the desktop starts the program again
    // with the session's id.
    {"session", "id", nullptr},
    {"platformpluginpath", "path", nullptr},
    {"platformtheme", "name", nullptr},
    {"plugin", "name", nullptr},
    {"qwindowtitle", "title", nullptr},
    {"qwindowicon", "icon", nullptr},
    {"stylesheet", "file", nullptr},
    {"widgetcount", nullptr, nullptr},
    {"testability", nullptr, nullptr},
    // X11 only.
    {"title", "title", nullptr},
    {"icon", "icon", nullptr},
    {"name", "name", nullptr},
    {"visual", "id", nullptr},
    {"nograb", nullptr, nullptr},
    {"dograb", nullptr, nullptr},
};

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
    : m_listKeys(u"list-keys"_s,
                 tr("Lists the visible keys, one a line: number, caption, code and the characters that type it, separated by tabs."))
    //: %1 and %2 are the years that name the sets, as they are typed after --keys.
    , m_keys(u"keys"_s,
             tr("The keys to show in this run only: %1 for Ithkuil's, %2 for New Ithkuil's; --list-keys lists "
                "them. Without it the window shows the keys last chosen in it, and --list-keys those of %1.")
                 .arg(Keyboard::keySetName(Keyboard::KeySet::Ithkuil2004),
                      Keyboard::keySetName(Keyboard::KeySet::NewIthkuil2023)),
             //: What --keys takes, in the help: the year that names the set of keys.
             tr("year"))
{
    m_parser.setApplicationDescription(
        tr("On-screen keyboard for writing Ithkuil in Latin letters with diacritics.") + u"\n\n"_s
        + tr("Qt's options also take one dash, as in -geometry +X+Y.") + u"\n\n"_s + outputEncoding());
    // Qt's own options are words after one dash, such as -platform.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addOption(m_listKeys);
    m_parser.addOption(m_keys);
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.valueName)
            option.setValueName(tr(qt.valueName));
        if (qt.description)
            option.setDescription(tr(qt.description));
        else
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }

    if (!m_parser.parse(withHelpSwitch(arguments))) {
        m_error = m_parser.errorText();
        return;
    }
    if (!m_parser.positionalArguments().isEmpty()) {
        m_error = tr("Unexpected argument '%1'.").arg(m_parser.positionalArguments().constFirst());
        return;
    }
    // Given more than once, the last one counts, as with Qt's own options.
    for (const QString &name : m_parser.values(m_keys)) {
        m_keySet = Keyboard::keySetNamed(name);
        if (!m_keySet) {
            m_error = tr("--keys takes %1 or %2, not '%3'.")
                          .arg(Keyboard::keySetName(Keyboard::KeySet::Ithkuil2004),
                               Keyboard::keySetName(Keyboard::KeySet::NewIthkuil2023), name);
            return;
        }
    }
}

bool CommandLine::opensWindow() const
{
    return m_error.isEmpty() && !m_parser.isSet(u"help"_s) && !m_parser.isSet(u"help-all"_s)
        && !m_parser.isSet(u"version"_s) && !m_parser.isSet(m_listKeys);
}

CommandLine::Answer CommandLine::answer() const
{
    if (!m_error.isEmpty())
        return {m_error, 1, {}};
    // The help lists Qt's options already: --help-all has nothing to add.
    if (m_parser.isSet(u"help"_s) || m_parser.isSet(u"help-all"_s))
        return {m_parser.helpText(), 0, {}};
    if (m_parser.isSet(m_listKeys))
        return {keyList(m_keySet.value_or(Keyboard::KeySet::Ithkuil2004)), 0, m_listKeys.description()};
    return {versionText(), 0, {}};
}

int CommandLine::write(const Answer &answer)
{
    const QString name = QCoreApplication::applicationName();
    std::FILE *stream = streamFor(answer);
    reaches(stream);
    if (answer.status != 0) {
        writeText(stream, name + u": "_s + answer.text + u'\n');
        return answer.status;
    }
    if (writeText(stream, answer.text))
        return 0;
    // Read before anything else can change it.
    const QString reason = qt_error_string();
    reaches(stderr);
    writeText(stderr, name + u": "_s + tr("Could not write to standard output: %1").arg(reason) + u'\n');
    return 1;
}

bool CommandLine::answerReachesSomeone() const
{
    return reaches(m_error.isEmpty() ? stdout : stderr);
}

QString CommandLine::keyList(Keyboard::KeySet set)
{
    QString list;
    for (const Keyboard::Key &key : Keyboard::keyTable(set)) {
        if (key.visible)
            list += u"%1\t%2\t%3\t%4\n"_s.arg(key.number).arg(key.caption, key.code, Keyboard::keySequence(set, key));
    }
    return list;
}
