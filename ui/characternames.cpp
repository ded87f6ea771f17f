// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "characternames.h"

#include "characternametable.h"

#include <QList>

#include <algorithm>

using namespace Qt::StringLiterals;

QString CharacterNames::codePointLabel(char32_t codePoint)
{
    return u"U+%1"_s.arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

QString CharacterNames::name(char32_t codePoint)
{
    const auto *end = std::end(CharacterNameTable);
    const auto *found = std::lower_bound(std::begin(CharacterNameTable), end, codePoint,
                                         [](const auto &entry, char32_t c) { return entry.first < c; });
    if (found == end || found->first != codePoint)
        return codePointLabel(codePoint);
    return QString::fromLatin1(found->second.data(), static_cast<qsizetype>(found->second.size()));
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
                part.replace(0, capitalLetter.size(), u"capital "_s);
            spoken = part;
            continue;
        }
        if (part.startsWith(combining))
            part.remove(0, combining.size());
        spoken += (spoken.contains(with) ? u" and "_s : QString(with)) + part;
    }
    return spoken;
}
