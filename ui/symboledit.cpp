// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "symboledit.h"

#include "application.h"
#include "keytable.h"
#include "longrunguard.h"
#include "panecontextmenu.h"
#include "pastedtext.h"
#include "symboldocument.h"
#include "undostep.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextCharFormat>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The face, in both properties: Qt still honours the older single family,
// pasted rich text may carry either, and whichever was set last decides
// the font.
QTextCharFormat faceFormat()
{
    const QString family = Keyboard::SymbolFace.toString();
    QTextCharFormat face;
    face.setProperty(QTextFormat::FontFamily, family);
    face.setFontFamilies({family});
    return face;
}

} // namespace

SymbolEdit::SymbolEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setDocument(new SymbolDocument(this));
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QTextEdit::WidgetWidth);
    new LongRunGuard(document(), LongRunGuard::SlowRun);
    // Everything typed, pasted, dropped, undone or redone may bring text in
    // another face; remember where, so that a key press re-faces only that.
    connect(document(), &QTextDocument::contentsChange, this, &SymbolEdit::noteChange);
}

void SymbolEdit::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        takeOwnFormat();
}

void SymbolEdit::takeOwnFormat()
{
    QTextCharFormat format = faceFormat();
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
    // One undo step: undoing it puts the caret back where the step's first
    // cursor was, where the user had it. Edit blocks belong to the document,
    // so the caret's own cursor and the face's cursors all join it.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    const int start = cursor.selectionStart();
    const int removed = cursor.selectionEnd() - start;
    cursor.insertText(caption.toString());
    // Inside an edit block the document holds its change reports back until
    // the block ends, and the face is due before that.
    m_unfaced.change(start, removed, cursor.position() - start);
    giveFaceToChanges();
    // The document reports the whole step's change only now, when the step
    // has already faced all of it.
    m_facing = true;
    cursor.endEditBlock();
    m_facing = false;
    closeUndoStep(*document());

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
    QTextEdit::keyPressEvent(event);
}

bool SymbolEdit::hasFace(const QTextCharFormat &format, const QString &face)
{
    // Both properties, as faceFormat() sets them.
    return format.hasProperty(QTextFormat::FontFamilies) && format.hasProperty(QTextFormat::FontFamily)
        && format.stringProperty(QTextFormat::FontFamily) == face
        && format.fontFamilies().toStringList() == QStringList(face);
}

void SymbolEdit::giveFaceToChanges()
{
    const QString family = Keyboard::SymbolFace.toString();
    const QTextCharFormat face = faceFormat();

    // The text's last position is the paragraph end, which no selection of
    // the whole text covers.
    const int last = document()->characterCount() - 1;
    const std::vector<UnfacedRanges::Range> ranges = m_unfaced.ranges();
    m_facing = true;
    for (const UnfacedRanges::Range &r : ranges) {
        if (r.begin >= last)
            break;
        faceRange(r.begin, std::min(r.end, last), face, family);
    }
    // Redo leaves the caret where the step's last change ends; facing the
    // whole text ends at the end of the text, and so does this, whatever
    // else the step faced. The character has the face already: it costs
    // one undo record and no layout beyond the line typed into.
    if (last > 0) {
        QTextCursor closing(document());
        closing.setPosition(last - 1);
        closing.setPosition(last, QTextCursor::KeepAnchor);
        closing.mergeCharFormat(face);
    }
    m_facing = false;
    m_unfaced.clear();
}

// Merges the face into the runs of [begin, end) that lack it, so that text
// already in the face keeps its layout and costs no undo. The runs are
// found first and merged after: a merge joins and splits the fragments
// that a block iterator walks.
void SymbolEdit::faceRange(int begin, int end, const QTextCharFormat &face, const QString &family)
{
    QTextDocument *doc = document();
    std::vector<UnfacedRanges::Range> runs;
    auto lacks = [&](int from, int to) {
        if (from >= to)
            return;
        if (!runs.empty() && runs.back().end == from)
            runs.back().end = to;
        else
            runs.push_back({from, to});
    };

    for (QTextBlock block = doc->findBlock(begin); block.isValid() && block.position() < end; block = block.next()) {
        // A click's range lies at the end of a paragraph: the fragments
        // before it are passed over by their lengths, since reading a
        // format, or asking Qt for a position, costs far more.
        int fragmentEnd = block.position();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int fragmentBegin = fragmentEnd;
            fragmentEnd += fragment.length();
            if (fragmentBegin >= end)
                break;
            if (fragmentEnd > begin && !hasFace(fragment.charFormat(), family))
                lacks(std::max(begin, fragmentBegin), std::min(end, fragmentEnd));
        }
        // The character that ends a paragraph belongs to the text too: its
        // format is what the next line starts typing in, and what an empty
        // line is drawn in. Qt reports it as the next block's format.
        const int separator = block.position() + block.length() - 1;
        const QTextBlock next = block.next();
        if (next.isValid() && separator >= begin && separator < end && !hasFace(next.charFormat(), family))
            lacks(separator, separator + 1);
    }

    QTextCursor cursor(doc);
    for (const UnfacedRanges::Range &run : runs) {
        cursor.setPosition(run.begin);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(face);
    }
}

void SymbolEdit::noteChange(int position, int removed, int added)
{
    if (!m_facing)
        m_unfaced.change(position, removed, added);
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
        QMessageBox::warning(this, Application::title(), pasted.refusal());
        return;
    }
    if (pasted.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    pasted.insert(cursor);
    setTextCursor(cursor);
    ensureCursorVisible();
}
