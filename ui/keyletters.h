// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <deque>
#include <optional>

// The letter that the last step of both panes left (a key's caption, or
// what a mark typed right after it made of it) with its code, and where
// both are: what such a mark remakes in both panes at once. Each step of
// both panes (SharedUndo's) has its own, so that undo and redo bring back
// the letter of the step they return to. Nothing here watches the panes:
// whoever sees the letter changed otherwise forgets it.
class KeyLetters
{
public:
    struct Letter {
        int position; // where it starts in the symbol text
        QString text;
        int codeEnd; // where its code ends in the code pane's text
        QString code;
    };

    const std::optional<Letter> &current() const { return m_current; }
    // The letter, or its code, has been changed by hand: no mark remakes
    // it, until undo brings back a step of both panes.
    void forget() { m_current.reset(); }

    // A step of both panes was made, and left `letter`, or none (New
    // Text).
    void recorded(const Letter &letter) { record(letter); }
    void recorded(std::nullopt_t) { record(std::nullopt); }
    // The last step of both panes was taken back, or brought back again.
    void undone();
    void redone();

private:
    // Far more steps than anyone takes back in a row: past them, a mark
    // after a letter leaves the code pane alone, and a long session of
    // clicks keeps no more than this.
    static constexpr std::size_t MostSteps = 1000;

    void record(const std::optional<Letter> &letter);

    using Letters = std::deque<std::optional<Letter>>;
    // The current letter goes on `to`, and the last of `from` takes its
    // place; none where `from` has none.
    void step(Letters &from, Letters &to);

    std::optional<Letter> m_current;
    // What each step done found, the last step's last; what each step
    // undone left, the next to redo last.
    Letters m_before;
    Letters m_undone;
};
