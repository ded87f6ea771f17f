// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

// A character as Unicode names it in print: U+0063.
inline QString codePointName(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
}

// A text's code points, "U+0063 U+02BC", for the message when two texts
// that look alike differ.
inline QString codePoints(const QString &s)
{
    QStringList cps;
    for (const char32_t c : s.toUcs4())
        cps += codePointName(c);
    return cps.join(u' ');
}

// Compares code point for code point and says which when they differ.
#define COMPARE_TEXT(actual, expected)                                                                       \
    do {                                                                                                     \
        const QString a_ = (actual), e_ = (expected);                                                        \
        if (a_ != e_)                                                                                        \
            qWarning("got %s, wanted %s", qPrintable(codePoints(a_)), qPrintable(codePoints(e_)));           \
        QCOMPARE(a_, e_);                                                                                    \
    } while (false)
