// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keystrokes.h"

#include "keystroketree.h"
#include "marks.h"

using namespace Keyboard;

std::optional<QString> keystrokesFor(KeySet set, QStringView text)
{
    QString typed;
    qsizetype i = 0;
    while (i < text.size()) {
        // One letter with its marks and modifier, or one other character.
        qsizetype end = i + 1;
        QString candidate;
        if (takesMarks(text[i])) {
            while (end < text.size() && text[end].category() == QChar::Mark_NonSpacing)
                ++end;
            if (end < text.size() && (text[end] == Ejective || text[end] == Aspirated))
                ++end;
            candidate = KeystrokeTree::of(set).keysFor(text.sliced(i, end - i));
            if (candidate.isEmpty())
                return std::nullopt;
        } else {
            if (text[i].isHighSurrogate() && end < text.size())
                ++end;
            candidate = text.sliced(i, end - i).toString();
            if (candidate == QStringView(&GlottalStop, 1))
                candidate = QString(QChar(ApostropheKey));
            else if (candidate == QStringView(&Macron, 1))
                candidate = MacronKeys.toString();
        }
        const QStringView wanted = text.first(end);
        bool found = false;
        // The candidate, then its first character typed twice or three
        // times: the escapes.
        for (int times = 1; times <= 3 && !found; ++times) {
            const QString attempt = typed + QString(times - 1, candidate.front()) + candidate;
            if (typeWithMarks(set, attempt) == wanted) {
                typed = attempt;
                found = true;
            }
        }
        if (!found)
            return std::nullopt;
        i = end;
    }
    return typed;
}
