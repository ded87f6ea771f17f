// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codeedit.h"

#include "longrunguard.h"
#include "panecontextmenu.h"
#include "pastedtext.h"
#include "undorequests.h"
#include "undostep.h"

#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

CodeEdit::CodeEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    // Codes have no spaces to break at; a long run of them still wraps,
    // since the pane has no horizontal scroll bar to reach the rest.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    new LongRunGuard(document());
    // The vertical bar shows that there are codes out of sight.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CodeEdit::insertCode(QStringView code)
{
    // Never over the selection: what is selected here was most likely
    // selected to be copied, and the codes collect one after another.
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionEnd());
    insertAsOneStep(*this, cursor, code.toString());
}

void CodeEdit::replaceCodeBeforeCaret(qsizetype replaced, QStringView code)
{
    // Read now: a cursor moves with the edit.
    const int end = textCursor().position();
    const int anchorBefore = textCursor().anchor();
    const int start = end - int(replaced);
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    insertAsOneStep(cursor, code.toString());
    // A selection keeps its other end, moved with the text it is in.
    int anchor = anchorBefore;
    if (anchor == end)
        anchor = cursor.position();
    else if (anchor > end)
        anchor += cursor.position() - end;
    else
        anchor = std::min(anchor, start);
    cursor.setPosition(anchor);
    cursor.setPosition(start + int(code.size()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void CodeEdit::replaceAllCodes(const QString &codes)
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    insertAsOneStep(*this, cursor, codes);
}

void CodeEdit::keyPressEvent(QKeyEvent *event)
{
    if (!reportUndoKey(*this, *event))
        QPlainTextEdit::keyPressEvent(event);
}

void CodeEdit::contextMenuEvent(QContextMenuEvent *event)
{
    popUpContextMenu(*this, *event);
}

void CodeEdit::insertFromMimeData(const QMimeData *source)
{
    // QPlainTextEdit takes the plain text only, and so is it counted.
    if (source && source->hasText()) {
        const QString refusal = PastedText::refusalOf(source->text().size());
        if (!refusal.isEmpty()) {
            emit refused(refusal);
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}
