// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programicon.h"

#include <QDirIterator>
#include <QImageReader>
#include <QPixmap>

using namespace Qt::StringLiterals;

QIcon ProgramIcon::icon()
{
    // Read as PNG by name: QIcon::addFile (Qt 6.4) decodes the picture at
    // once all the same, and its reader first loads every image format
    // plugin to ask whether one of them reads "png" (bench_startup).
    QIcon icon;
    QDirIterator pictures(u":/icons"_s, QDir::Files);
    while (pictures.hasNext()) {
        QImageReader reader(pictures.next(), QByteArrayLiteral("png"));
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}
