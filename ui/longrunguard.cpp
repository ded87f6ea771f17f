// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "longrunguard.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

LongRunGuard::LongRunGuard(QTextDocument *document, int longestRun)
    : QObject(document)
    , m_document(document)
    , m_longestRun(longestRun)
    , m_ownMode(document->defaultTextOption().wrapMode())
{
    // Seen before the document lays the change out, so that a long run is
    // never laid out in the slow mode even once.
    connect(document, &QTextDocument::contentsChange, this, &LongRunGuard::check);
}

void LongRunGuard::check(int position, int removed, int added)
{
    Q_UNUSED(removed)
    if (m_anywhere) {
        // Only an edit in the run's paragraph can have shortened or broken
        // it; the paragraph is read again then, and only if the run is gone
        // is the rest searched, by its few paragraphs long enough to hold
        // one.
        const QTextBlock block = m_run.block();
        if (position > block.position() + block.length() || position + added < block.position())
            return;
        int at = longRunInBlock(block, 0, block.length());
        if (at < 0)
            at = longRunAnywhere();
        if (at >= 0)
            m_run.setPosition(at);
        else
            setWrapMode(m_ownMode);
        return;
    }
    if (m_ownMode == QTextOption::WrapAnywhere || m_ownMode == QTextOption::NoWrap
        || m_ownMode == QTextOption::ManualWrap || m_document->characterCount() <= m_longestRun)
        return;
    // Removing text can join two runs, so the run at the change's start
    // counts even when nothing was added.
    const int at = longRunIn(position, position + added);
    if (at >= 0) {
        m_run = QTextCursor(m_document);
        m_run.setPosition(at);
        setWrapMode(QTextOption::WrapAnywhere);
    }
}

int LongRunGuard::longRunIn(int from, int to) const
{
    for (QTextBlock block = m_document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int at = longRunInBlock(block, from - block.position(), to - block.position());
        if (at >= 0)
            return at;
    }
    return -1;
}

// [from, to] counts within the block.
int LongRunGuard::longRunInBlock(const QTextBlock &block, int from, int to) const
{
    // A paragraph's length is at hand; its text is a copy.
    if (block.length() - 1 < m_longestRun)
        return -1;
    const QString text = block.text();
    const int size = static_cast<int>(text.size());
    int begin = std::clamp(from, 0, size);
    int end = std::clamp(to, 0, size);
    while (begin > 0 && !text.at(begin - 1).isSpace())
        --begin;
    while (end < size && !text.at(end).isSpace())
        ++end;
    int run = 0;
    for (int i = begin; i < end; ++i) {
        run = text.at(i).isSpace() ? 0 : run + 1;
        if (run >= m_longestRun)
            return block.position() + i + 1 - run;
    }
    return -1;
}

int LongRunGuard::longRunAnywhere() const
{
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const int at = longRunInBlock(block, 0, block.length());
        if (at >= 0)
            return at;
    }
    return -1;
}

void LongRunGuard::setWrapMode(QTextOption::WrapMode mode)
{
    m_anywhere = mode != m_ownMode;
    QTextOption option = m_document->defaultTextOption();
    option.setWrapMode(mode);
    m_document->setDefaultTextOption(option);
}
