// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextCursor>
#include <QTextDocument>

#include <optional>

// Keeps what is typed next out of the undo step just made. Qt lets a typed
// character join an edit block that ended in an insertion, so one undo
// would take back a click or a paste together with what followed it; it
// never joins while the document counts as unmodified. Nothing reads that
// flag otherwise: the text is kept as it changes (TextKeeper), whatever
// the flag says.
inline void closeUndoStep(QTextDocument &document)
{
    document.setModified(false);
}

// `text` goes over what `cursor` selects, or at its place, as an undo step
// of its own, in `format` if given, else in the cursor's; `cursor` ends
// after it. An edit block of its own: Qt would otherwise join an insertion
// to the one before, and one undo would take back several at once.
inline void insertAsOneStep(QTextCursor &cursor, const QString &text,
                            const std::optional<QTextCharFormat> &format = std::nullopt)
{
    cursor.beginEditBlock();
    if (format)
        cursor.insertText(text, *format);
    else
        cursor.insertText(text);
    cursor.endEditBlock();
    closeUndoStep(*cursor.document());
}

// The same in `pane`, whose caret then ends after the text.
template <class Pane>
void insertAsOneStep(Pane &pane, QTextCursor cursor, const QString &text,
                     const std::optional<QTextCharFormat> &format = std::nullopt)
{
    insertAsOneStep(cursor, text, format);
    pane.setTextCursor(cursor);
}
