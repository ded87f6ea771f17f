// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// mkkeyman SET FOLDER VERSION COPYRIGHT: writes the Keyman keyboard source
// of the key set 2004 or 2023 into FOLDER, as ID.kmn, made from the rules
// the symbol pane types with; the icon and layouts it names are beside it.

#include "keymankeyboard.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    const std::optional<Keyboard::KeySet> set =
        argc == 5 ? Keyboard::keySetNamed(QString::fromLocal8Bit(argv[1])) : std::nullopt;
    if (!set) {
        std::fprintf(stderr, "Usage: mkkeyman 2004|2023 FOLDER VERSION COPYRIGHT\n");
        return 2;
    }
    const QString id = Keyboard::keymanId(*set);
    Keyboard::KeymanFiles files;
    files.version = QString::fromLocal8Bit(argv[3]);
    files.copyright = QString::fromLocal8Bit(argv[4]);
    files.icon = id + u".ico"_s;
    const QString kmn = Keyboard::keymanSource(*set, files);
    QFile file(QDir(QString::fromLocal8Bit(argv[2])).filePath(id + u".kmn"_s));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(kmn.toUtf8()) < 0 || !file.flush()) {
        std::fprintf(stderr, "mkkeyman: cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    return 0;
}
