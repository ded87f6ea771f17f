// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// mkmim DIR ICONS: writes the m17n input method of every key set into DIR
// (art-ithkuil.mim, art-ithkuil-2023.mim, ...), made from the rules the
// symbol pane types with, and each method's icon from the folder ICONS
// into DIR/icons, named as the frameworks look for it. The build installs
// DIR as it is, so that it never names a set itself.

#include "inputmethod.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

bool copy(const QString &from, const QString &to)
{
    QFile source(from);
    return source.open(QIODevice::ReadOnly) && write(to, source.readAll());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage: mkmim DIR ICONS\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QDir icons(QString::fromLocal8Bit(argv[2]));
    if (!dir.mkpath(u"icons"_s)) {
        std::fprintf(stderr, "mkmim: cannot make %s/icons\n", argv[1]);
        return 1;
    }
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        const QString name = Keyboard::m17nFileName(set);
        const QString method = dir.filePath(name + u".mim"_s);
        if (!write(method, Keyboard::m17nInputMethod(set).toUtf8())) {
            std::fprintf(stderr, "mkmim: cannot write %s\n", qPrintable(method));
            return 1;
        }
        const QString icon = icons.filePath(Keyboard::describe(set).inputMethod.icon.toString());
        if (!copy(icon, dir.filePath(u"icons/"_s + name + u".png"_s))) {
            std::fprintf(stderr, "mkmim: cannot copy %s into %s/icons\n", qPrintable(icon), argv[1]);
            return 1;
        }
    }
    return 0;
}
