// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <optional>

class QTextCursor;
class QTextDocument;

// Where undo and redo leave the caret after an edit block of several
// records. Qt places it by the step's first or last record, and a record
// at the same place adds its length: a key's step with the face's changes
// beside the caret, or a new line with the format Qt gives it, would leave
// the caret a few characters off. Such a step records where the caret
// belongs, as typing would leave it: after undo, after what comes back;
// after redo, after what was written.
class StepCarets : public QObject
{
    Q_OBJECT

public:
    explicit StepCarets(QTextDocument *document);

    // Inside the step's edit block.
    void record(int afterUndo, int afterRedo);

    // The document's undo and redo, with the cursor placed as recorded.
    void undo(QTextCursor &cursor);
    void redo(QTextCursor &cursor);

private:
    QTextDocument *m_document;
    // Where the step just undone or redone wants the caret, if it said.
    std::optional<int> m_landing;
};
