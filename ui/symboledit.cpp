// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "symboledit.h"

#include "facekeeper.h"
#include "keytable.h"
#include "longrunguard.h"
#include "marktyping.h"
#include "panecontextmenu.h"
#include "pastedtext.h"
#include "symboldocument.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextLayout>

SymbolEdit::SymbolEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setDocument(new SymbolDocument(this));
    m_face = new FaceKeeper(document(), Keyboard::SymbolFace.toString());
    m_marks = new MarkTyping(this);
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
    // Placed once, since every placement scrolls and lays out.
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

void SymbolEdit::keyPressEvent(QKeyEvent *event)
{
    // Qt's new line, typed where the caret's format differs from its
    // paragraph's, records the paragraph and its format as two undo steps:
    // one Ctrl+Z of the two would seem to do nothing. An edit block of our
    // own makes the line one step, as it looks.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QTextCursor step = textCursor();
        step.beginEditBlock();
        QTextEdit::keyPressEvent(event);
        step.endEditBlock();
        return;
    }
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::KeypadModifier) && m_marks->takeBack())
        return;
    // A character typed as itself, not a shortcut, goes through the marks.
    const QString text = event->text();
    // AltGr, which some layouts need for \ or ~, is Ctrl+Alt on Windows.
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shortcut = (mods & Qt::MetaModifier) || ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier));
    const bool typing = !shortcut && text.toUcs4().size() == 1 && text.front().isPrint() && !composing();
    const int revision = document()->revision();
    QTextEdit::keyPressEvent(event);
    if (typing && event->isAccepted() && document()->revision() != revision)
        m_marks->typed(text);
}

void SymbolEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // One character committed with nothing being composed is typing: a
    // dead key then Space gives ' ^ ~ so on international layouts.
    const QString commit = event->commitString();
    const bool typing = event->preeditString().isEmpty() && event->replacementLength() == 0 && !composing()
                        && commit.toUcs4().size() == 1 && commit.front().isPrint();
    const int revision = document()->revision();
    QTextEdit::inputMethodEvent(event);
    if (typing && document()->revision() != revision)
        m_marks->typed(commit);
}

bool SymbolEdit::composing() const
{
    const QTextLayout *layout = textCursor().block().layout();
    return layout && !layout->preeditAreaText().isEmpty();
}

bool SymbolEdit::typesMarks() const
{
    return m_marks->isEnabled();
}

void SymbolEdit::setTypesMarks(bool on)
{
    m_marks->setEnabled(on);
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
