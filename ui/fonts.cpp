// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include "symbolface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

using namespace Qt::StringLiterals;

namespace {

QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

// Windows has no Andika of its own: it comes with the program, in a
// folder beside the executable. Elsewhere the system's package provides it.
void registerBundledFonts()
{
#ifdef Q_OS_WIN
    const QDir folder(QCoreApplication::applicationDirPath() + u"/fonts"_s);
    for (const QString &file : folder.entryList({u"*.ttf"_s}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(file));
#endif
}

} // namespace

void Fonts::install()
{
    registerBundledFonts();
    // The symbol face is a Windows font. Where it is missing, fontconfig's
    // own choice (DejaVu Sans, usually) silently drops the marks it has no
    // anchor for, such as the grave on m or the caron on q and y. The name
    // in the text formats stays as it is, so copied text still asks for it.
    const QString face = Keyboard::SymbolFace.toString();
    if (!QFontDatabase::hasFamily(face))
        QFont::insertSubstitution(face, Andika.toString());
}

QFont Fonts::windowFont()
{
    return pixelFont(u"MS Sans Serif"_s, 11);
}

QFont Fonts::symbolFont()
{
    return pixelFont(Keyboard::SymbolFace.toString(), Keyboard::SymbolFacePixels);
}

QFont Fonts::keyFont()
{
    return pixelFont(Andika.toString(), Keyboard::SymbolFacePixels);
}
