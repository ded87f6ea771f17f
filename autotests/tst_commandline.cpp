// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program started from a terminal: what it says without opening
// a window, with a window system and without one. On Windows, each test
// runs the window program and the console program alike.

#include "expectedkey.h"
#include "keysetrows.h"
#include "marks.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    int status = -1;
    QString output;
    QString errors;
};

// Without a display, Qt's default platform plugin ends any program that
// gets as far as opening a window.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    for (const QString &name : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s})
        environment.remove(name);
    return environment;
}

QProcessEnvironment offScreen()
{
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    return environment;
}

// What the started program did, once it ends; a program that hangs is
// killed, with no status.
Run finished(QProcess &process)
{
    Run result;
    if (!process.waitForFinished(20'000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        result.status = process.exitCode();
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Standard output to a file instead of to the test, where outputFile is
// given.
Run run(const QStringList &arguments, const QProcessEnvironment &environment = withoutDisplay(),
        const QString &outputFile = {})
{
    QFETCH_GLOBAL(QString, program);
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    // As text, so that Windows' line ends read as "\n".
    process.start(program, arguments, QIODevice::ReadWrite | QIODevice::Text);
    return finished(process);
}

// The same with the text given on standard input.
Run runWithInput(const QStringList &arguments, const QByteArray &input)
{
    QFETCH_GLOBAL(QString, program);
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.start(program, arguments, QIODevice::ReadWrite | QIODevice::Text);
    process.write(input);
    process.closeWriteChannel();
    return finished(process);
}

bool isOneLineError(const QString &errors)
{
    return QRegularExpression(u"^morvadel: [^\n]+\n$"_s).match(errors).hasMatch();
}

// The options a text names: "-h, --help", "--platform <name>".
QSet<QString> optionsIn(const QString &text)
{
    static const QRegularExpression option(uR"((?:^|[\s,|\[])--?([a-z?][a-z-]*))"_s);
    QSet<QString> names;
    for (const QRegularExpressionMatch &match : option.globalMatch(text))
        names.insert(match.captured(1));
    return names;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void refusesWhatItDoesNotKnow_data();
    void refusesWhatItDoesNotKnow();
    void listsTheKeys_data();
    void listsTheKeys();
    void helpAndManualAgree();
    void helpSwitchOfWindows();
    void namesEverySet();
    void saysWhenItCannotWrite_data();
    void saysWhenItCannotWrite();
    void answersLeaveTheKeptTextAlone_data();
    void answersLeaveTheKeptTextAlone();
    void checksWords_data();
    void checksWords();
    void checksFilesAndSaysWhichItCannotRead();
    void placesStress_data();
    void placesStress();
};

void TestCommandLine::initTestCase_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("window program") << QString::fromUtf8(MORVADEL_PROGRAM);
#ifdef MORVADEL_CONSOLE_PROGRAM
    QTest::newRow("console program") << QString::fromUtf8(MORVADEL_CONSOLE_PROGRAM);
#endif
}

void TestCommandLine::refusesWhatItDoesNotKnow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QProcessEnvironment>("environment");
    const struct {
        const char *name;
        QProcessEnvironment environment;
    } settings[] = {{"no display", withoutDisplay()}, {"window system", offScreen()}};
    for (const auto &setting : settings) {
        QTest::addRow("two dashes, %s", setting.name) << QStringList{u"--foo"_s} << u"foo"_s << setting.environment;
        QTest::addRow("one dash, %s", setting.name) << QStringList{u"-foo"_s} << u"foo"_s << setting.environment;
        // An option of Qt's is known, and its value is its own.
        QTest::addRow("after a known one, %s", setting.name)
            << QStringList{u"-platform"_s, u"xcb"_s, u"--list-key"_s} << u"list-key"_s << setting.environment;
        // Qt's options that the help leaves out work all the same.
        QTest::addRow("unlisted one of Qt's, %s", setting.name)
            << QStringList{u"-platformtheme"_s, u"gtk3"_s, u"-nograb"_s, u"-foo"_s} << u"foo"_s << setting.environment;
        QTest::addRow("value missing, %s", setting.name) << QStringList{u"-geometry"_s} << u"geometry"_s
                                                         << setting.environment;
        QTest::addRow("value to a switch, %s", setting.name)
            << QStringList{u"--version=2"_s} << u"version"_s << setting.environment;
        // Keys that no set is.
        QTest::addRow("unknown keys, %s", setting.name)
            << QStringList{u"--keys"_s, u"1999"_s} << u"1999"_s << setting.environment;
        QTest::addRow("keys by name, %s", setting.name)
            << QStringList{u"--keys=new"_s, u"--list-keys"_s} << u"'new'"_s << setting.environment;
        QTest::addRow("keys without a year, %s", setting.name) << QStringList{u"--keys"_s} << u"keys"_s
                                                               << setting.environment;
        // The program opens no files.
        QTest::addRow("file, %s", setting.name) << QStringList{u"letters.txt"_s} << u"letters.txt"_s
                                                << setting.environment;
    }
}

void TestCommandLine::refusesWhatItDoesNotKnow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    QFETCH(QProcessEnvironment, environment);
    const Run result = run(arguments, environment);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.output, QString());
    // One line, after the program's name, as other commands say it.
    QVERIFY2(isOneLineError(result.errors), qPrintable(result.errors));
    QVERIFY2(result.errors.contains(named), qPrintable(result.errors));
}

void TestCommandLine::listsTheKeys_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Keyboard::KeySet>("set");
    QTest::newRow("2004 by default") << QStringList{u"--list-keys"_s} << Keyboard::KeySet::Ithkuil2004;
    QTest::newRow("2004") << QStringList{u"--keys"_s, u"2004"_s, u"--list-keys"_s} << Keyboard::KeySet::Ithkuil2004;
    QTest::newRow("2023") << QStringList{u"--list-keys"_s, u"--keys=2023"_s} << Keyboard::KeySet::NewIthkuil2023;
    QTest::newRow("the last one") << QStringList{u"--keys=2004"_s, u"--list-keys"_s, u"--keys"_s, u"2023"_s}
                                  << Keyboard::KeySet::NewIthkuil2023;
}

void TestCommandLine::listsTheKeys()
{
    QFETCH(QStringList, arguments);
    QFETCH(Keyboard::KeySet, set);
    QStringList expected;
    for (const ExpectedKey &key : ExpectedKey::all(set)) {
        if (key.visible)
            expected << u"%1\t%2\t%3"_s.arg(key.number).arg(key.caption, key.code);
    }
    QVERIFY(!expected.isEmpty());
    const Run result = run(arguments);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.errors, QString());
    QVERIFY(result.output.endsWith(u'\n'));
    QStringList listed = result.output.chopped(1).split(u'\n');
    QCOMPARE(listed.size(), expected.size());
    // The last column is what types the key; after a letter, so that the
    // apostrophe of key 104 counts as the glottal stop it types there.
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const QStringList columns = listed[i].split(u'\t');
        QCOMPARE(columns.size(), 4);
        QCOMPARE(columns.first(3).join(u'\t'), expected[i]);
        QCOMPARE(Keyboard::typeWithMarks(set, u"a"_s + columns[3]), u"a"_s + columns[1]);
    }
}

// Every option the help lists is in the manual, and every option the
// manual describes is in the help, Qt's own among them.
void TestCommandLine::helpAndManualAgree()
{
    const Run help = run({u"--help"_s});
    QCOMPARE(help.status, 0);
    QFile file(QString::fromUtf8(MORVADEL_MANUAL));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString manual = QString::fromUtf8(file.readAll());
    const qsizetype start = manual.indexOf(u"\n.SH OPTIONS"_s);
    const qsizetype end = manual.indexOf(u"\n.SH "_s, start + 1);
    QVERIFY(start >= 0 && end > start);
    // The options a paragraph is about, named in its head: the line after
    // .TP.
    QString described;
    const QStringList lines = manual.sliced(start, end - start).split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i - 1) == u".TP"_s)
            described += lines.at(i).section(u' ', 1) + u'\n';
    }
    // groff's escapes: a minus sign, and no hyphenation.
    described.replace(u"\\-"_s, u"-"_s).remove(u"\\%"_s);

    QSet<QString> listed = optionsIn(help.output.section(u"\nOptions:\n"_s, 1));
#ifdef Q_OS_WIN
    // Qt's help option answers to -? there as well; the manual page is for
    // Linux.
    listed.remove(u"?"_s);
#endif
    for (const QString &name : {u"platform"_s, u"display"_s, u"geometry"_s, u"qwindowgeometry"_s, u"style"_s,
                                u"reverse"_s, u"list-keys"_s, u"keys"_s, u"check"_s, u"stress"_s, u"help"_s,
                                u"version"_s})
        QVERIFY2(listed.contains(name), qPrintable(name));
    QCOMPARE(optionsIn(described), listed);
}

// "/?", as Windows' commands take it, is the help, not an argument.
void TestCommandLine::helpSwitchOfWindows()
{
    const Run help = run({u"--help"_s});
    QCOMPARE(help.status, 0);
    const Run asked = run({u"/?"_s});
    QCOMPARE(asked.status, 0);
    QCOMPARE(asked.output, help.output);
    QCOMPARE(asked.errors, QString());
}

// An answer that could not be written is a failure, said where it can be:
// a script that takes the list of keys must not take a short one for all.
// The help and the error of --keys name the sets the program has, each
// with the title the window gives it.
void TestCommandLine::namesEverySet()
{
    const Run help = run({u"--help"_s});
    QCOMPARE(help.status, 0);
    // Read as one line: the help wraps it.
    const QString keys = help.output.simplified();
    QVERIFY2(keys.contains(u"--keys <year> The keys to show in this run only: 2004 for Ithkuil (2004), 2023 for New "
                           "Ithkuil (2023); --list-keys lists them."_s),
             qPrintable(help.output));
    QVERIFY2(keys.contains(u"and --list-keys those of 2004."_s), qPrintable(help.output));
    const Run wrong = run({u"--keys"_s, u"1999"_s});
    QVERIFY2(wrong.errors.contains(u"--keys takes 2004 or 2023, not '1999'."_s), qPrintable(wrong.errors));
}

void TestCommandLine::saysWhenItCannotWrite_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("list") << u"--list-keys"_s;
    QTest::newRow("help") << u"--help"_s;
    QTest::newRow("version") << u"--version"_s;
}

void TestCommandLine::saysWhenItCannotWrite()
{
    QFETCH(QString, option);
    // A device that is always full; under Wine, a Windows program reaches
    // it on the drive that is the root of the Unix files.
#ifdef Q_OS_WIN
    const QString full = u"Z:/dev/full"_s;
#else
    const QString full = u"/dev/full"_s;
#endif
    if (!QFile(full).open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
        QSKIP("needs /dev/full");
    const Run result = run({option}, withoutDisplay(), full);
    QCOMPARE(result.status, 1);
    QVERIFY2(isOneLineError(result.errors), qPrintable(result.errors));
}

void TestCommandLine::answersLeaveTheKeptTextAlone_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--list-keys") << QStringList{u"--list-keys"_s};
    QTest::newRow("--help") << QStringList{u"--help"_s};
    QTest::newRow("--version") << QStringList{u"--version"_s};
    QTest::newRow("a mistake") << QStringList{u"--keys"_s, u"1999"_s};
}

// Even a kept file that the window would set aside, with a window system
// at hand: an answer opens no window, and so reads no text either.
void TestCommandLine::answersLeaveTheKeptTextAlone()
{
    QFETCH(QStringList, arguments);
    const QTemporaryDir data;
    const QString state = data.filePath(u"morvadel/morvadel"_s);
    QVERIFY(QDir().mkpath(state));
    QFile kept(QDir(state).filePath(u"text.json"_s));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("damaged");
    kept.close();
    QProcessEnvironment environment = offScreen();
    environment.insert(u"XDG_DATA_HOME"_s, data.path());
    const Run result = run(arguments, environment);
    QVERIFY(result.status == 0 || result.status == 1);
    QCOMPARE(QDir(state).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"text.json"_s});
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("damaged"));
}

void TestCommandLine::checksWords_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    QTest::newRow("none") << "Wattáu! Mmi’a?\n"_ba << QString() << 0;
    QTest::newRow("empty") << QByteArray() << QString() << 0;
    QTest::newRow("lines and columns")
        << "Wattáu! Ttaláu!\r\nmi’a  kala’\n"_ba
        << u"<stdin>:1:9: Ttaláu: rule 6.2: A stop is not doubled at the start or the end of a word.\n"
           u"<stdin>:2:7: kala’: rule 1.5: The glottal stop cannot end a word.\n"_s
        << 1;
    QTest::newRow("two in a word, one in a part")
        << "kálálá tal-qal\n"_ba
        << u"<stdin>:1:1: kálálá: rule grammar 1.3.1: A word takes at most one stress mark.\n"
           u"<stdin>:1:12: qal: rule grammar 1.1: ‘q’ is not a letter of New Ithkuil.\n"_s
        << 1;
}

// Findings as compilers print them, for editors to jump to.
void TestCommandLine::checksWords()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, output);
    QFETCH(int, status);
    const Run result = runWithInput({u"--check"_s}, input);
    QCOMPARE(result.errors, QString());
    QCOMPARE(result.output, output);
    QCOMPARE(result.status, status);
}

// A file that cannot be read is said with its reason, and the others are
// checked all the same.
void TestCommandLine::checksFilesAndSaysWhichItCannotRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(u"words.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Wattunkáu ruwün!\nktal\n");
    file.close();
    const QString missing = dir.filePath(u"missing.txt"_s);
    const Run result = runWithInput({u"--check"_s, missing, file.fileName(), dir.path()}, {});
    QCOMPARE(result.output, file.fileName() + u":2:1: ktal: rule 3.2: A word cannot begin with ‘kt’.\n"_s);
    const QStringList errors = result.errors.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors.at(0).startsWith(u"morvadel: Could not read "_s + missing + u": "_s), qPrintable(errors.at(0)));
    QVERIFY2(errors.at(1).startsWith(u"morvadel: Could not read "_s + dir.path() + u": "_s), qPrintable(errors.at(1)));
    QCOMPARE(result.status, 2);
}

void TestCommandLine::placesStress_data()
{
    QTest::addColumn<QString>("syllable");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    QTest::newRow("last") << u"last"_s << "malëuţřaitä\nkálala\n"_ba << u"malëuţřaitâ\nkalalá\n"_s << QString();
    QTest::newRow("next to last") << u"next-to-last"_s << "Wattunkáu\n"_ba << u"Wattunkau\n"_s
                                  << QString();
    QTest::newRow("third from last, too short") << u"third-from-last"_s << "kalala\n\nkala\n"_ba
                                                << u"kálala\n\n"_s
                                                << u"morvadel: ‘kala’ has too few syllables for that stress.\n"_s;
}

// Each word of standard input with its stress placed; a word that cannot
// take it is said on standard error, and the status says so.
void TestCommandLine::placesStress()
{
    QFETCH(QString, syllable);
    QFETCH(QByteArray, input);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    const Run result = runWithInput({u"--stress"_s, syllable}, input);
    QCOMPARE(result.output, output);
    QCOMPARE(result.errors, errors);
    QCOMPARE(result.status, errors.isEmpty() ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
