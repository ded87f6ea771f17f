// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The program's command line, with the options of Qt's that apply to it.
// What it asks for instead of the window (help, the version, the list of
// keys) and what is wrong with it are answered in the terminal before any
// window system is touched, so that they work without a display; and
// written here rather than by QCommandLineParser, which on Windows shows
// them in a message box when there is no console, holding up a script.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    explicit CommandLine(const QStringList &arguments);

    // True when the arguments ask for the window and nothing else.
    bool opensWindow() const;

    // Writes what was asked for to standard output, or what is wrong to
    // standard error in one line, and returns the exit status. Needs the
    // application object, for the program's name and for the translations.
    int answer() const;

private:
    // One line a key, its columns separated by tabs, for scripts to read.
    static QString keyList();

    QCommandLineParser m_parser;
    QCommandLineOption m_listKeys;
    QString m_error;
};
