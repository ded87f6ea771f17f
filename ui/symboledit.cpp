// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "symboledit.h"

#include "facekeeper.h"
#include "keytable.h"
#include "longrunguard.h"
#include "panecontextmenu.h"
#include "pastedtext.h"
#include "stepcarets.h"
#include "symboldocument.h"
#include "undorequests.h"

#include <QKeyEvent>
#include <QTextCharFormat>

SymbolEdit::SymbolEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setDocument(new SymbolDocument(this));
    m_carets = new StepCarets(document());
    m_face = new FaceKeeper(document(), Keyboard::SymbolFace.toString(), m_carets);
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QTextEdit::WidgetWidth);
    new LongRunGuard(document(), LongRunGuard::SlowRun);
}

void SymbolEdit::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        takeOwnFormat();
}

void SymbolEdit::takeOwnFormat()
{
    QTextCharFormat format = m_face->face();
    const QFont pane = font();
    if (pane.pixelSize() > 0)
        format.setProperty(QTextFormat::FontPixelSize, pane.pixelSize());
    else
        format.setFontPointSize(pane.pointSizeF());
    // The first paragraph's format is what typing starts in at the start of
    // the text, and stays when all the text is deleted. Set only while the
    // pane has neither text nor history: it is no edit of the user's, and
    // Qt would record it as one.
    QTextDocument *doc = document();
    if (!doc->isEmpty() || doc->isUndoAvailable() || doc->isRedoAvailable())
        return;
    doc->setUndoRedoEnabled(false);
    QTextCursor(doc).setBlockCharFormat(format);
    doc->setUndoRedoEnabled(true);
    // The caret keeps the format it was given when the pane was made, until
    // it moves.
    setCurrentCharFormat(format);
}

void SymbolEdit::typeCaption(QStringView caption)
{
    QTextCursor cursor = textCursor();
    m_face->type(cursor, caption.toString());
    setTextCursor(cursor);
}

void SymbolEdit::undo()
{
    QTextCursor cursor = textCursor();
    m_carets->undo(cursor);
    setTextCursor(cursor);
}

void SymbolEdit::redo()
{
    QTextCursor cursor = textCursor();
    m_carets->redo(cursor);
    setTextCursor(cursor);
}

void SymbolEdit::keyPressEvent(QKeyEvent *event)
{
    if (reportUndoKey(*this, *event))
        return;
    // Qt's new line, typed where the caret's format differs from its
    // paragraph's, records the paragraph and its format as two undo steps:
    // one Ctrl+Z of the two would seem to do nothing. An edit block of our
    // own makes the line one step, as it looks, and records where undo and
    // redo leave the caret. Qt scrolls to the caret before the block ends,
    // when the new line is not laid out yet: the view would go to the top,
    // so it scrolls again once the line is there.
    if (event->matches(QKeySequence::InsertParagraphSeparator)
        || event->matches(QKeySequence::InsertLineSeparator)) {
        QTextCursor step = textCursor();
        step.beginEditBlock();
        m_carets->record(step.selectionEnd(), step.selectionStart() + 1);
        QTextEdit::keyPressEvent(event);
        step.endEditBlock();
        ensureCursorVisible();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void SymbolEdit::contextMenuEvent(QContextMenuEvent *event)
{
    popUpContextMenu(*this, *event);
}

bool SymbolEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return !isReadOnly() && PastedText::canTake(source);
}

void SymbolEdit::insertFromMimeData(const QMimeData *source)
{
    const PastedText pasted(source);
    if (pasted.isRefused()) {
        emit refused(pasted.refusal());
        return;
    }
    if (pasted.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    pasted.insert(cursor);
    setTextCursor(cursor);
    ensureCursorVisible();
}
