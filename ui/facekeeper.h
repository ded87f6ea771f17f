// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "unfacedranges.h"

#include <QObject>
#include <QTextCharFormat>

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
    // after the text, where undo and redo leave the caret too.
    void type(QTextCursor &cursor, const QString &text);

private:
    void faceChanges();
    void faceRange(int begin, int end);
    bool hasFace(const QTextCharFormat &format) const;

    QTextDocument *m_document;
    const QString m_family;
    QTextCharFormat m_face;
    UnfacedRanges m_unfaced;
};
