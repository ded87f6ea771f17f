// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "characternames.h"

#include <QStringList>

#include <unicode/uchar.h>

#include <array>

QString CharacterNames::codePointLabel(char32_t codePoint)
{
    return QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

QString CharacterNames::name(char32_t codePoint)
{
    // The longest name in Unicode has 88 characters.
    std::array<char, 128> buffer{};
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length = u_charName(static_cast<UChar32>(codePoint), U_UNICODE_CHAR_NAME, buffer.data(),
                                      static_cast<int32_t>(buffer.size()), &error);
    if (U_FAILURE(error) || length <= 0)
        return codePointLabel(codePoint);
    return QString::fromLatin1(buffer.data(), length);
}

QString CharacterNames::spelledOut(const QString &text)
{
    static const QLatin1String smallLetter("latin small letter ");
    static const QLatin1String capitalLetter("latin capital letter ");
    static const QLatin1String combining("combining ");
    static const QLatin1String with(" with ");

    QString spoken;
    for (const char32_t c : text.toUcs4()) {
        QString part = name(c).toLower();
        if (spoken.isEmpty()) {
            if (part.startsWith(smallLetter))
                part.remove(0, smallLetter.size());
            else if (part.startsWith(capitalLetter))
                part.replace(0, capitalLetter.size(), QStringLiteral("capital "));
            spoken = part;
            continue;
        }
        if (part.startsWith(combining))
            part.remove(0, combining.size());
        spoken += (spoken.contains(with) ? QStringLiteral(" and ") : QString(with)) + part;
    }
    return spoken;
}
