// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextCursor>
#include <QTextOption>

class QTextBlock;
class QTextDocument;

// Keeps a pane responsive when it holds a run of characters with no place
// to break a line, far longer than any word: the key codes of a long
// session, a pasted line of a million letters. Qt lays such a run out in
// time that grows with the square of its length when it wraps at word
// boundaries, and in linear time when it may wrap anywhere; so while the
// text holds one, the pane wraps anywhere, every paragraph of it, since Qt
// sets the mode for the whole document. It goes back to its own mode as
// soon as no such run is left.
class LongRunGuard : public QObject
{
    Q_OBJECT

public:
    // Runs of `longestRun` characters or more make the pane wrap anywhere.
    explicit LongRunGuard(QTextDocument *document, int longestRun = LongestWord);

    // Longer than any word, and still laid out in a few milliseconds: for
    // a pane whose text is one long run by design.
    static constexpr int LongestWord = 1000;
    // Where laying a run out at word boundaries starts to cost a good part
    // of a frame in the symbol pane's font and width, and grows with the
    // square of the run, while wrapping anywhere grows with its length
    // (bench_longrun). Wrapping anywhere breaks ordinary words too, so it
    // waits for runs that are slow.
    static constexpr int SlowRun = 10'000;

private:
    void check(int position, int removed, int added);
    // Where a run of m_longestRun or more starts among the runs that meet
    // [from, to], or -1.
    int longRunIn(int from, int to) const;
    int longRunInBlock(const QTextBlock &block, int from, int to) const;
    int longRunAnywhere() const;
    void setWrapMode(QTextOption::WrapMode mode);

    QTextDocument *m_document;
    const int m_longestRun;
    QTextOption::WrapMode m_ownMode;
    bool m_anywhere = false;
    // In the long run that keeps the pane wrapping anywhere; the document
    // moves it with every edit.
    QTextCursor m_run;
};
