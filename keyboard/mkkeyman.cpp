// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// mkkeyman DIR ICONS VERSION COPYRIGHT AUTHORS: writes into DIR the source of
// every key set's Keyman keyboard (ID.kmn) with its touch layout and its
// on-screen keyboard, the
// package's help page (welcome.htm) and the package's source
// (morvadel_ithkuil.kps), made from the rules the symbol pane types with,
// and each keyboard's picture from the folder ICONS as ID.bmp.png, where
// Keyman for Linux looks for it (the set's own: the program's icon, or for
// New Ithkuil the same turned green, so that a panel tells them apart).
// The keyboards name the icon morvadel.ico, and the package the font
// Andika-Regular.ttf and its licence Andika-OFL.txt, which the build puts
// beside them; it compiles every .kmn of DIR and packs the .kps, so that it
// never names a set itself.

#include "keymankeyboard.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

bool write(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    std::fprintf(stderr, "mkkeyman: cannot write %s\n", qPrintable(name));
    return false;
}

bool write(const QString &name, const QString &text)
{
    return write(name, text.toUtf8());
}

bool copy(const QString &from, const QString &to)
{
    QFile source(from);
    if (source.open(QIODevice::ReadOnly))
        return write(to, source.readAll());
    std::fprintf(stderr, "mkkeyman: cannot read %s\n", qPrintable(from));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "Usage: mkkeyman DIR ICONS VERSION COPYRIGHT AUTHORS\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QDir icons(QString::fromLocal8Bit(argv[2]));
    Keyboard::KeymanFiles files;
    files.version = QString::fromLocal8Bit(argv[3]);
    files.copyright = QString::fromLocal8Bit(argv[4]);
    files.icon = u"morvadel.ico"_s;
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        const QString id = Keyboard::keymanId(set);
        files.touch = id + u".keyman-touch-layout"_s;
        files.onScreen = id + u".kvks"_s;
        if (!write(dir.filePath(id + u".kmn"_s), Keyboard::keymanSource(set, files))
            || !write(dir.filePath(files.touch), Keyboard::keymanTouchLayout(set))
            || !write(dir.filePath(files.onScreen), Keyboard::keymanOnScreenKeyboard(set))
            || !copy(icons.filePath(Keyboard::describe(set).inputMethod.icon.toString()),
                     dir.filePath(id + u".bmp.png"_s)))
            return 1;
    }
    const Keyboard::KeymanPackage package{files.version, files.copyright, QString::fromLocal8Bit(argv[5]),
                                          files.icon, u"Andika-Regular.ttf"_s, u"Andika-OFL.txt"_s};
    return write(dir.filePath(u"welcome.htm"_s), Keyboard::keymanHelp(files.version))
                   && write(dir.filePath(u"morvadel_ithkuil.kps"_s), Keyboard::keymanPackageSource(package))
               ? 0
               : 1;
}
