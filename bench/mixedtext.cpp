// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixedtext.h"

#include "symbolface.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

using namespace Qt::StringLiterals;

void appendMixedText(QTextDocument *document, int length, bool lines)
{
    const QString face = Keyboard::SymbolFace.toString();
    const std::array<QString, 4> words{u"ççala "_s, u"xʼal "_s,
                                       u"elartkʰa "_s, u"ögzaţ "_s};
    // Without the final break, the line typed into would be whatever the
    // length cut off, a word at one length and three looks at another, and
    // a click's cost would follow that line rather than the length.
    const int body = lines && length > 0 ? length - 1 : length;
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    int written = 0;
    for (int run = 0; written < body; ++run) {
        // In the face, as the pane gives it to whatever comes in.
        QTextCharFormat format;
        format.setProperty(QTextFormat::FontFamily, face);
        format.setFontFamilies({face});
        format.setFontPointSize(run % 4 == 0 ? 14 : 10);
        format.setFontWeight(run % 5 == 0 ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run % 7 == 0);
        QString text;
        for (int w = 0; w < 3; ++w)
            text += words[static_cast<std::size_t>((run + w) % 4)];
        text.truncate(body - written);
        cursor.insertText(text, format);
        written += static_cast<int>(text.size());
        // Lines of about 60 characters, as in a pasted letter.
        if (lines && run % 3 == 2 && written < body) {
            cursor.insertBlock();
            ++written;
        }
    }
    if (body < length)
        cursor.insertBlock();
    cursor.endEditBlock();
}
