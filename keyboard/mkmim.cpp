// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// mkmim FILE: writes the m17n input method art-ithkuil.mim, made from the
// rules the symbol pane types with.

#include "keytable.h"
#include "marks.h"

#include <QFile>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: mkmim FILE\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(Keyboard::m17nInputMethod().toUtf8()) < 0 || !file.flush()) {
        std::fprintf(stderr, "mkmim: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
