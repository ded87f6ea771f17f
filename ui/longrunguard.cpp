// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "longrunguard.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

LongRunGuard::LongRunGuard(QTextDocument *document)
    : QObject(document)
    , m_document(document)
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
        if (m_document->characterCount() <= LongestRun)
            setWrapMode(m_ownMode);
        return;
    }
    if (m_ownMode == QTextOption::WrapAnywhere || m_ownMode == QTextOption::NoWrap
        || m_ownMode == QTextOption::ManualWrap || m_document->characterCount() <= LongestRun)
        return;
    // Removing text can join two runs, so the run at the change's start
    // counts even when nothing was added.
    if (holdsLongRun(position, position + added))
        setWrapMode(QTextOption::WrapAnywhere);
}

// Whether the runs that meet [from, to] add up to one of LongestRun or more.
bool LongRunGuard::holdsLongRun(int from, int to) const
{
    for (QTextBlock block = m_document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        // A paragraph's length is at hand; its text is a copy.
        if (block.length() - 1 < LongestRun)
            continue;
        const QString text = block.text();
        const int size = static_cast<int>(text.size());
        int begin = std::clamp(from - block.position(), 0, size);
        int end = std::clamp(to - block.position(), 0, size);
        while (begin > 0 && !text.at(begin - 1).isSpace())
            --begin;
        while (end < size && !text.at(end).isSpace())
            ++end;
        int run = 0;
        for (int i = begin; i < end; ++i) {
            run = text.at(i).isSpace() ? 0 : run + 1;
            if (run >= LongestRun)
                return true;
        }
    }
    return false;
}

void LongRunGuard::setWrapMode(QTextOption::WrapMode mode)
{
    m_anywhere = mode != m_ownMode;
    QTextOption option = m_document->defaultTextOption();
    option.setWrapMode(mode);
    m_document->setDefaultTextOption(option);
}
