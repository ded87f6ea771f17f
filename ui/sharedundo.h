// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QTextDocument;

// The undo that two panes share. A step made in both documents at once,
// such as a key press, is one step of both: undo takes it back from both,
// and redo brings it back to both, for as long as such steps are all that
// has changed either document. Any other change of either, by hand, by a
// command or by one pane's own undo, makes every step each pane's own
// again. Since nothing else has changed them, the steps remembered are
// always the last ones of both undo histories.
class SharedUndo : public QObject
{
    Q_OBJECT

public:
    // One pane: its document, and its own undo and redo, which place its
    // caret.
    struct Pane {
        QTextDocument *document;
        std::function<void()> undo;
        std::function<void()> redo;
    };

    SharedUndo(Pane first, Pane second, QObject *parent);

    // What `edit` does to both documents is one step of both: their last
    // undo steps once it returns, whether it made them or finished them,
    // or one was made just before (a letter's conversion, which its key's
    // code then follows). A new step drops the ones undone, as in each
    // document.
    void record(const std::function<void()> &edit);

    // Takes back, or brings back, the step of both that is the last change
    // of both, in both; false, having done nothing, when there is none, and
    // each pane's undo is its own.
    bool undo();
    bool redo();

    // Whether the change under way is a step of both being made, taken
    // back or brought back, rather than one of any other kind.
    bool isStepping() const { return m_changing; }

private:
    void forget();

    Pane m_first;
    Pane m_second;
    // The steps of both that can be taken back or brought back together,
    // and how many of them are done.
    int m_steps = 0;
    int m_done = 0;
    // Changes made here, which tell of no other change.
    bool m_changing = false;
};
