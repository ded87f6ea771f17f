// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextCharFormat>

// Whether text in this format asks for the face and nothing else, in both
// of the properties Qt reads a family from.
inline bool inFace(const QTextCharFormat &format, const QString &face)
{
    return format.hasProperty(QTextFormat::FontFamilies) && format.hasProperty(QTextFormat::FontFamily)
        && format.stringProperty(QTextFormat::FontFamily) == face
        && format.fontFamilies().toStringList() == QStringList(face);
}
