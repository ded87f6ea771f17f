// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "marktyping.h"

#include "marks.h"
#include "undostep.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// How far before the caret the rules may look: a letter with more marks
// than this is not converted.
constexpr int LookBehind = 32;

} // namespace

MarkTyping::MarkTyping(QTextEdit *pane)
    : QObject(pane)
    , m_pane(pane)
{
    // Anything else done to the pane after a conversion keeps Backspace
    // for itself. The conversion moves the caret too, before it arms.
    connect(pane, &QTextEdit::cursorPositionChanged, this, &MarkTyping::disarm);
}

void MarkTyping::setEnabled(bool enabled)
{
    m_enabled = enabled;
    disarm();
}

void MarkTyping::setKeySet(Keyboard::KeySet set)
{
    m_set = set;
}

void MarkTyping::disarm()
{
    m_armed = false;
}

void MarkTyping::typed(const QString &typed)
{
    disarm();
    const QList<uint> codePoints = typed.toUcs4();
    if (!m_enabled || codePoints.size() != 1)
        return;
    QTextCursor cursor = m_pane->textCursor();
    if (cursor.hasSelection())
        return;
    // The rules look at a letter and its marks before the caret, never
    // further: the end of its paragraph is enough, however long that is.
    QTextDocument *document = m_pane->document();
    const int end = cursor.position();
    QTextCursor tail(document);
    tail.setPosition(std::max(cursor.block().position(), end - LookBehind));
    tail.setPosition(end, QTextCursor::KeepAnchor);
    const QString text = tail.selectedText();
    // The character must be just before the caret, as the pane put it.
    if (!text.endsWith(typed))
        return;
    const QStringView before = QStringView(text).chopped(typed.size());
    const std::optional<Keyboard::MarkEdit> edit = Keyboard::markEdit(m_set, before, codePoints.front());
    if (!edit)
        return;

    const int start = end - typed.size() - int(edit->replaced);
    // The letter keeps its format (its face, size and colour), and so does
    // what it becomes.
    QTextCursor letter(document);
    letter.setPosition(start);
    letter.setPosition(start + 1, QTextCursor::KeepAnchor);
    const QTextCharFormat format = letter.charFormat();

    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    insertAsOneStep(*m_pane, cursor, edit->text, format);

    // Only a conversion has something to give back: after an escape, or a
    // community mark that the letter settled, Backspace takes the last
    // character shown, as anywhere else.
    m_armed = edit->kind == Keyboard::MarkEditKind::Conversion;
    m_position = cursor.position();
    m_revision = document->revision();
    // An escape's mark, typed again, is no part of the letters.
    const bool markAsTyped = edit->kind == Keyboard::MarkEditKind::Escape && edit->text.endsWith(typed);
    emit converted(start, before.last(edit->replaced).toString(),
                   markAsTyped ? edit->text.chopped(typed.size()) : edit->text);
}

bool MarkTyping::takesBack()
{
    if (!m_armed)
        return false;
    const QTextCursor cursor = m_pane->textCursor();
    const bool untouched = !cursor.hasSelection() && cursor.position() == m_position
                           && m_pane->document()->revision() == m_revision;
    disarm();
    return untouched && m_pane->document()->isUndoAvailable();
}
