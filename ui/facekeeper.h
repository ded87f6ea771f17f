// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "unfacedranges.h"

#include <QObject>
#include <QTextCharFormat>

#include <optional>

class QTextCursor;
class QTextDocument;

// Keeps a document's whole text in one face each time text is typed
// through it, at the cost of what changed since the last time: whatever
// typing, pasting, dropping, undoing or redoing brought in may be in
// another face, and the rest has it already. Only the face changes: sizes,
// weights, styles and colours stay as they are.
class FaceKeeper : public QObject
{
    Q_OBJECT

public:
    FaceKeeper(QTextDocument *document, const QString &face);

    // The face as a format to merge: both family properties.
    const QTextCharFormat &face() const { return m_face; }

    // Types `text` over the cursor's selection, in the face, and gives the
    // face to the rest of the document, as one undo step. The cursor ends
    // after the text.
    void type(QTextCursor &cursor, const QString &text);

    // The document's undo and redo, leaving the cursor where they leave it
    // after typing: undoing a step typed here puts it after what comes
    // back, redoing it after the text. Qt places the caret by the step's
    // first or last record, and a record of the face at the same place
    // would move it on.
    void undo(QTextCursor &cursor);
    void redo(QTextCursor &cursor);

private:
    void faceChanges();
    void faceRange(int begin, int end);
    bool hasFace(const QTextCharFormat &format) const;

    QTextDocument *m_document;
    const QString m_family;
    QTextCharFormat m_face;
    UnfacedRanges m_unfaced;
    // Where the step just undone or redone wants the caret, if it was
    // typed here.
    std::optional<int> m_stepCaret;
};
