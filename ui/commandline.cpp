// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "keyset.h"
#include "keysettitle.h"
#include "marks.h"
#include "stressplacer.h"
#include "wordchecker.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

#ifdef Q_OS_WIN
#include <fcntl.h>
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
    //: %1 lists the sets, each as "2004 for Ithkuil (2004)"; %2 is the year of the first start's set.
    , m_keys(u"keys"_s,
             tr("The keys to show in this run only: %1; --list-keys lists them. Without it the window shows the "
                "keys last chosen in it, and --list-keys those of %2.")
                 .arg(keySetChoices(), Keyboard::keySetName(Keyboard::DefaultKeySet)),
             //: What --keys takes, in the help: the year that names the set of keys.
             tr("year"))
    , m_check(u"check"_s,
              tr("Checks the New Ithkuil words of the files, or of standard input without any, and prints one line "
                 "for each rule a word breaks: FILE:LINE:COLUMN: WORD: rule R: what is wrong. Exits with 1 when "
                 "a word breaks one, 2 when a file cannot be read."))
    , m_stress(u"stress"_s,
               tr("Reads New Ithkuil words, one a line, on standard input and prints each with its stress on the "
                  "syllable: last, next-to-last or third-from-last."),
               //: What --stress takes, in the help.
               tr("syllable"))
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
    m_parser.addOption(m_check);
    m_parser.addOption(m_stress);
    //: The files that --check reads, in the help.
    m_parser.addPositionalArgument(tr("file"), tr("A file to check with --check."), tr("[file...]"));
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
    if (m_parser.isSet(m_check) && m_parser.isSet(m_stress)) {
        m_error = tr("--check and --stress cannot be given together.");
        return;
    }
    if (m_parser.isSet(m_stress)) {
        const QString syllable = m_parser.value(m_stress);
        const QStringList names{u"last"_s, u"next-to-last"_s, u"third-from-last"_s};
        m_stressSyllable = int(names.indexOf(syllable)) + 1;
        if (m_stressSyllable == 0) {
            m_error = tr("--stress takes last, next-to-last or third-from-last, not '%1'.").arg(syllable);
            return;
        }
    }
    if (!m_parser.positionalArguments().isEmpty() && !m_parser.isSet(m_check)) {
        m_error = tr("Unexpected argument '%1'.").arg(m_parser.positionalArguments().constFirst());
        return;
    }
    // Given more than once, the last one counts, as with Qt's own options.
    for (const QString &name : m_parser.values(m_keys)) {
        m_keySet = Keyboard::keySetNamed(name);
        if (!m_keySet) {
            //: %1 lists the years that name the sets, as "2004 or 2023".
            m_error = tr("--keys takes %1, not '%2'.").arg(keySetNames(), name);
            return;
        }
    }
}

bool CommandLine::opensWindow() const
{
    return m_error.isEmpty() && !m_parser.isSet(u"help"_s) && !m_parser.isSet(u"help-all"_s)
        && !m_parser.isSet(u"version"_s) && !m_parser.isSet(m_listKeys) && !runsTool();
}

bool CommandLine::runsTool() const
{
    return m_error.isEmpty() && !m_parser.isSet(u"help"_s) && !m_parser.isSet(u"help-all"_s)
        && !m_parser.isSet(u"version"_s) && (m_parser.isSet(m_check) || m_parser.isSet(m_stress));
}

int CommandLine::runTool() const
{
    return m_parser.isSet(m_check) ? runCheck() : runStress();
}

CommandLine::Answer CommandLine::answer() const
{
    if (!m_error.isEmpty())
        return {m_error, 1, {}};
    // The help lists Qt's options already: --help-all has nothing to add.
    if (m_parser.isSet(u"help"_s) || m_parser.isSet(u"help-all"_s))
        return {m_parser.helpText(), 0, {}};
    // Where no one would read what they write, as from a shortcut on
    // Windows.
    if (runsTool())
        return {tr("--check and --stress write to a terminal: run them from one."), 1, {}};
    if (m_parser.isSet(m_listKeys))
        return {keyList(m_keySet.value_or(Keyboard::DefaultKeySet)), 0, m_listKeys.description()};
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

QString CommandLine::keySetChoices()
{
    QStringList choices;
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        //: One set in the help of --keys: %1 is its year, %2 its title.
        choices += tr("%1 for %2").arg(Keyboard::keySetName(set), keySetTitle(set));
    }
    return choices.join(u", "_s);
}

QString CommandLine::keySetNames()
{
    QStringList names;
    for (const Keyboard::KeySet set : Keyboard::KeySets)
        names += Keyboard::keySetName(set).toString();
    const QString last = names.takeLast();
    //: Between the last two years of a list that --keys takes, as in "2004 or 2023".
    return names.isEmpty() ? last : names.join(u", "_s) + tr(" or ") + last;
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

namespace {

// Read with the C library rather than QFile: on Windows, QFile takes the
// end of a pipe for an error and gives no text at all.
std::optional<QString> readStandardInput(QString *reason)
{
#ifdef Q_OS_WIN
    // In text mode a Ctrl+Z byte would end the text early.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    QByteArray bytes;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        bytes.append(buffer, qsizetype(got));
    if (std::ferror(stdin)) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    return QString::fromUtf8(bytes);
}

// The text of a file, or of standard input for "-"; empty with the reason
// where it cannot be read.
std::optional<QString> readText(const QString &name, QString *reason)
{
    if (name == u"-"_s)
        return readStandardInput(reason);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return std::nullopt;
    }
    return QString::fromUtf8(bytes);
}

} // namespace

int CommandLine::runCheck() const
{
    const QString program = QCoreApplication::applicationName();
    QStringList files = m_parser.positionalArguments();
    if (files.isEmpty())
        files.append(u"-"_s);
    int status = 0;
    for (const QString &file : std::as_const(files)) {
        QString reason;
        const std::optional<QString> text = readText(file, &reason);
        if (!text) {
            reaches(stderr);
            writeText(stderr, program + u": "_s + tr("Could not read %1: %2").arg(file, reason) + u'\n');
            status = 2;
            continue;
        }
        const QString shown = file == u"-"_s ? u"<stdin>"_s : file;
        QString lines;
        // Lines and columns counted once through the text, as the
        // findings come in order.
        qsizetype line = 1;
        qsizetype lineStart = 0;
        qsizetype scanned = 0;
        const QList<Keyboard::WordFinding> findings = Keyboard::WordChecker::checkText(*text);
        for (const Keyboard::WordFinding &finding : findings) {
            for (; scanned < finding.position; ++scanned) {
                if (text->at(scanned) == u'\n') {
                    ++line;
                    lineStart = scanned + 1;
                }
            }
            lines += u"%1:%2:%3: %4: rule %5: %6\n"_s.arg(shown)
                         .arg(line)
                         .arg(finding.position - lineStart + 1)
                         .arg(finding.word, finding.rule, finding.text());
        }
        if (!findings.isEmpty() && status == 0)
            status = 1;
        reaches(stdout);
        if (!writeText(stdout, lines)) {
            const QString error = qt_error_string();
            writeText(stderr, program + u": "_s + tr("Could not write to standard output: %1").arg(error) + u'\n');
            return 2;
        }
    }
    return status;
}

int CommandLine::runStress() const
{
    const QString program = QCoreApplication::applicationName();
    QString reason;
    const std::optional<QString> text = readText(u"-"_s, &reason);
    if (!text) {
        writeText(stderr, program + u": "_s + tr("Could not read standard input: %1").arg(reason) + u'\n');
        return 1;
    }
    QString placed;
    QString errors;
    QStringList lines = text->split(u'\n');
    if (lines.constLast().isEmpty())
        lines.removeLast();
    for (const QString &line : std::as_const(lines)) {
        const QString word = line.trimmed();
        if (word.isEmpty()) {
            placed += u'\n';
            continue;
        }
        const Keyboard::StressPlacer::Result result =
            Keyboard::StressPlacer::place(word, Keyboard::StressPlacer::Syllable(m_stressSyllable));
        if (result.reason)
            errors += program + u": "_s + QCoreApplication::translate("WordChecker", result.reason).arg(word) + u'\n';
        else
            placed += result.word + u'\n';
    }
    reaches(stdout);
    const bool written = writeText(stdout, placed);
    if (!errors.isEmpty()) {
        reaches(stderr);
        writeText(stderr, errors);
    }
    if (!written) {
        writeText(stderr, program + u": "_s + tr("Could not write to standard output: %1").arg(qt_error_string()) + u'\n');
        return 1;
    }
    return errors.isEmpty() ? 0 : 1;
}
