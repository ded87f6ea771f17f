// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "symboledit.h"

#include "symbolface.h"
#include "longrunguard.h"
#include "marktyping.h"
#include "panecontextmenu.h"
#include "pastedtext.h"
#include "symboldocument.h"
#include "typing.h"
#include "undorequests.h"
#include "undostep.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextLayout>

namespace {

// The face as a format to merge into text: both family properties, since
// Qt still honours the older single family, pasted rich text may carry
// either, and whichever was set last decides the font. Sizes, weights,
// styles and colours are left as they are.
QTextCharFormat face()
{
    const QString family = Keyboard::SymbolFace.toString();
    QTextCharFormat format;
    format.setProperty(QTextFormat::FontFamily, family);
    format.setFontFamilies({family});
    return format;
}

} // namespace

SymbolEdit::SymbolEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setDocument(new SymbolDocument(this));
    m_marks = new MarkTyping(this);
    connect(m_marks, &MarkTyping::converted, this, &SymbolEdit::lettersConverted);
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QTextEdit::WidgetWidth);
    new LongRunGuard(document(), LongRunGuard::SlowRun);
    takeOwnFormat();
}

void SymbolEdit::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        takeOwnFormat();
}

QTextCharFormat SymbolEdit::ownFormat() const
{
    QTextCharFormat format = face();
    const QFont pane = font();
    if (pane.pixelSize() > 0)
        format.setProperty(QTextFormat::FontPixelSize, pane.pixelSize());
    else
        format.setFontPointSize(pane.pointSizeF());
    return format;
}

void SymbolEdit::takeOwnFormat()
{
    const QTextCharFormat format = ownFormat();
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
    insertAsOneStep(*this, textCursor(), caption.toString());
}

void SymbolEdit::replaceLetters(int position, int removed, const QString &letters)
{
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.setPosition(position + removed, QTextCursor::KeepAnchor);
    insertAsOneStep(*this, cursor, letters, letterFormat(position));
}

QTextCharFormat SymbolEdit::letterFormat(int position) const
{
    QTextCursor letter(document());
    letter.setPosition(position);
    letter.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    return letter.charFormat();
}

void SymbolEdit::newLine(bool paragraph)
{
    // Typed as Qt types it, but for two things. In an empty paragraph Qt's
    // new line drops the paragraph's format and its own, as a word
    // processor ends a list, and the next line would lose the face; here
    // it takes the caret's format, as a letter does. And where the caret's
    // format differs from its paragraph's, Qt records the format apart
    // from the line, and one Ctrl+Z of the two would seem to do nothing;
    // here the line is one step, as it looks.
    // Qt inserts a paragraph separator as a new block in the caret's
    // format.
    insertAsOneStep(*this, textCursor(), QString(paragraph ? QChar::ParagraphSeparator : QChar::LineSeparator));
}

void SymbolEdit::keyPressEvent(QKeyEvent *event)
{
    if (reportUndoKey(*this, *event))
        return;
    if (!isReadOnly()
        && (event->matches(QKeySequence::InsertParagraphSeparator)
            || event->matches(QKeySequence::InsertLineSeparator))) {
        newLine(event->matches(QKeySequence::InsertParagraphSeparator));
        return;
    }
    // Giving back what was typed is the conversion's undo: a step of this
    // pane alone, or of both where the conversion remade a key's code too.
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::KeypadModifier) && m_marks->takesBack()) {
        emit undoRequested();
        return;
    }
    // A character that Qt types as itself, not a shortcut, goes through the
    // marks.
    const QString text = event->text();
    const bool typing = typesText(*event) && text.front().isPrint() && !composing();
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

void SymbolEdit::setKeySet(Keyboard::KeySet set)
{
    m_marks->setKeySet(set);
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
    const PastedText pasted(source, face());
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

void SymbolEdit::clearText()
{
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockCharFormat(ownFormat());
    cursor.endEditBlock();
    closeUndoStep(*document());
    setTextCursor(cursor);
    setCurrentCharFormat(ownFormat());
}

void SymbolEdit::takeKept(const QMimeData &kept)
{
    const PastedText pasted(&kept, face(), PastedText::Origin::KeptText);
    QTextCursor cursor(document());
    pasted.insert(cursor);
}
