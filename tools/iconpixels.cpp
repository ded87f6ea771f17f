// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns a PNG picture of the window icon into the raw pixels the program
// embeds: premultiplied RGBA, one row after another, with nothing around
// them. Decoding a PNG at start-up means first searching the image format
// plugins, which costs about as much as everything else the window needs
// before it appears; raw pixels go straight into a pixmap.
//
// Usage: iconpixels PICTURE.png PIXELS

#include <QSaveFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconpixels PICTURE.png PIXELS\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "iconpixels: cannot read %s\n", argv[1]);
        return 1;
    }
    const QImage pixels = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "iconpixels: cannot write %s\n", argv[2]);
        return 1;
    }
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const char *>(pixels.constScanLine(y));
        const qint64 bytes = qint64(pixels.width()) * 4;
        if (out.write(row, bytes) != bytes) {
            std::fprintf(stderr, "iconpixels: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    if (!out.commit()) {
        std::fprintf(stderr, "iconpixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
