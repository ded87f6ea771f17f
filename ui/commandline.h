// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "keyset.h"

#include <optional>

// The program's command line, with the options of Qt's that apply to it.
// What it asks for instead of the window (help, the version, the list of
// keys) and what is wrong with it are answered before any window system is
// touched, so that they work without a display; and written here rather
// than by QCommandLineParser, which on Windows shows them in a message box
// whenever there is no console, even to a script that reads the output.
// The window program and the console program (morvadel.com on Windows)
// share it.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // What the program says instead of opening the window.
    struct Answer {
        QString text;
        // 0 for what was asked for, which goes to standard output; 1 for a
        // mistake, which goes to standard error.
        int status = 0;
        // What a long answer for scripts (the list of keys) is, in a
        // sentence, for where it is shown rather than written; empty for
        // one that can be shown whole.
        QString summary;
    };

    explicit CommandLine(const QStringList &arguments);

    // True when the arguments ask for the window and nothing else.
    bool opensWindow() const;

    // True when the arguments ask to check New Ithkuil words (--check) or
    // to place their stress (--stress), which read their input and write
    // to both standard streams: runTool() does, and returns the exit
    // status. Needs the application object, as answer() does.
    bool runsTool() const;
    int runTool() const;

    // The keys asked for with --keys, for this run only.
    std::optional<Keyboard::KeySet> keySet() const { return m_keySet; }

    // What was asked for, or what is wrong, in one line, where the
    // arguments do not open the window. Needs the application object, for
    // the program's name and the translations.
    Answer answer() const;

    // Writes the answer where it goes and returns the exit status: the
    // answer's, or 1 when it could not be written (a full disk, a closed
    // output), which is then said on standard error.
    static int write(const Answer &answer);

    // Whether what write() would write of this command line's answer
    // reaches anyone. On Windows a window program started from Explorer or
    // a shortcut has nowhere to write; started from a shell, it writes to
    // the shell's console, which this attaches it to. Elsewhere, always.
    bool answerReachesSomeone() const;

private:
    // One line a key, its columns separated by tabs, for scripts to read.
    static QString keyList(Keyboard::KeySet set);
    // The sets that --keys takes, for its help and its error.
    static QString keySetChoices();
    static QString keySetNames();

    // --check: one line a finding, as compilers print them; 0 without
    // any, 1 with one, 2 when a file could not be read.
    int runCheck() const;
    // --stress: each word of standard input with its stress placed.
    int runStress() const;

    QCommandLineParser m_parser;
    QCommandLineOption m_listKeys;
    QCommandLineOption m_keys;
    QCommandLineOption m_check;
    QCommandLineOption m_stress;
    int m_stressSyllable = 0; // StressPlacer::Syllable, once --stress is read
    std::optional<Keyboard::KeySet> m_keySet;
    QString m_error;
};
