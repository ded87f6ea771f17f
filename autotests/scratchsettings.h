// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// The program's settings for as long as this lives: in a folder of their
// own, empty at first and gone afterwards, never the user's own (nor, on
// Windows, the registry); and the state folder, where the text is kept,
// there too on Linux, whose Qt looks for it where XDG_DATA_HOME says (a
// window keeps text only in a folder it is given). Made before the
// application object, for a test or a benchmark that makes windows.
class ScratchSettings
{
public:
    ScratchSettings()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.path()));
    }

    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};
