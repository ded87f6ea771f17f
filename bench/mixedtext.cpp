// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixedtext.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

void appendMixedText(QTextDocument *document, int length, bool lines)
{
    const std::array<QString, 3> families{QStringLiteral("DejaVu Serif"), QStringLiteral("Lucida Sans Unicode"),
                                          QStringLiteral("DejaVu Sans Mono")};
    const std::array<QString, 4> words{QStringLiteral("ççala "), QStringLiteral("xʼal "),
                                       QStringLiteral("elartkʰa "), QStringLiteral("ögzaţ ")};
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    int written = 0;
    for (int run = 0; written < length; ++run) {
        QTextCharFormat format;
        format.setFontFamilies({families[static_cast<std::size_t>(run % 3)]});
        format.setFontPointSize(run % 4 == 0 ? 14 : 10);
        format.setFontWeight(run % 5 == 0 ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run % 7 == 0);
        QString text;
        for (int w = 0; w < 3; ++w)
            text += words[static_cast<std::size_t>((run + w) % 4)];
        text.truncate(length - written);
        cursor.insertText(text, format);
        written += static_cast<int>(text.size());
        // Lines of about 70 characters, as in a pasted letter.
        if (lines && run % 3 == 2 && written < length) {
            cursor.insertBlock();
            ++written;
        }
    }
    cursor.endEditBlock();
}
