// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// mkkeyman FOLDER VERSION COPYRIGHT: writes into FOLDER the source of the
// Keyman keyboard of each key set (ID.kmn) with its touch layout, and the
// package's help page (welcome.htm), made from the rules the symbol pane types with; the icons
// the keyboards name are made beside them.

#include "keymankeyboard.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

bool write(const QString &name, const QString &text)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0 && file.flush())
        return true;
    std::fprintf(stderr, "mkkeyman: cannot write %s\n", qPrintable(name));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "Usage: mkkeyman FOLDER VERSION COPYRIGHT\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    Keyboard::KeymanFiles files;
    files.version = QString::fromLocal8Bit(argv[2]);
    files.copyright = QString::fromLocal8Bit(argv[3]);
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        const QString id = Keyboard::keymanId(set);
        files.icon = id + u".ico"_s;
        files.touch = id + u".keyman-touch-layout"_s;
        if (!write(folder.filePath(id + u".kmn"_s), Keyboard::keymanSource(set, files))
            || !write(folder.filePath(files.touch), Keyboard::keymanTouchLayout(set)))
            return 1;
    }
    return write(folder.filePath(u"welcome.htm"_s), Keyboard::keymanHelp(files.version)) ? 0 : 1;
}
