// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextOption>

class QTextDocument;

// Keeps a pane responsive when it holds a run of characters with no place
// to break a line, far longer than any word: the key codes of a long
// session, a pasted line of a million letters. Qt lays such a run out in
// time that grows with the square of its length when it wraps at word
// boundaries, and in linear time when it may wrap anywhere; so while the
// text holds one, the pane wraps anywhere. It goes back to its own mode
// once the text is short enough to hold none.
class LongRunGuard : public QObject
{
    Q_OBJECT

public:
    explicit LongRunGuard(QTextDocument *document);

    // Longer than any word, and still laid out in a few milliseconds.
    static constexpr int LongestRun = 1000;

private:
    void check(int position, int removed, int added);
    bool holdsLongRun(int from, int to) const;
    void setWrapMode(QTextOption::WrapMode mode);

    QTextDocument *m_document;
    QTextOption::WrapMode m_ownMode;
    bool m_anywhere = false;
};
