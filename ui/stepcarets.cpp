// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stepcarets.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

// A record of no change that says where the caret goes.
class CaretRecord : public QAbstractUndoItem
{
public:
    CaretRecord(std::optional<int> &landing, int afterUndo, int afterRedo)
        : m_landing(landing)
        , m_afterUndo(afterUndo)
        , m_afterRedo(afterRedo)
    {
    }
    void undo() override { m_landing = m_afterUndo; }
    void redo() override { m_landing = m_afterRedo; }

private:
    std::optional<int> &m_landing;
    const int m_afterUndo;
    const int m_afterRedo;
};

} // namespace

StepCarets::StepCarets(QTextDocument *document)
    : QObject(document)
    , m_document(document)
{
}

void StepCarets::record(int afterUndo, int afterRedo)
{
    // The document owns its records, and goes before this object does.
    m_document->appendUndoItem(new CaretRecord(m_landing, afterUndo, afterRedo));
}

void StepCarets::undo(QTextCursor &cursor)
{
    m_landing.reset();
    m_document->undo(&cursor);
    if (m_landing)
        cursor.setPosition(*m_landing);
}

void StepCarets::redo(QTextCursor &cursor)
{
    m_landing.reset();
    m_document->redo(&cursor);
    if (m_landing)
        cursor.setPosition(*m_landing);
}
