// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "key.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

class CodeEdit;
class SymbolEdit;

// What the user typed into both panes, and how it is taken back: the one
// owner of the undo that the two panes share and of the letters the keys
// typed.
//
// A key press is one step of both panes: undo takes it back from both, and
// redo brings it back to both, for as long as such steps are all that has
// changed either pane. Any other change of either, by hand, by a command
// or by one pane's own undo, makes every step each pane's own again, and
// undo and redo go to the pane they were asked in. Since nothing else has
// changed them, the steps of both are always the last ones of both panes'
// undo histories.
//
// Each step of both also leaves a letter (a key's caption, or what a mark
// typed right after it made of it) with its code: while the symbol pane's
// letter and the code pane's caret after its code are as the step left
// them, a mark typed after the letter remakes both, as a step of both.
class TypingHistory : public QObject
{
    Q_OBJECT

public:
    enum class Pane { Symbols, Codes };

    // Watches both panes' documents, and takes their requests for undo and
    // redo and the symbol pane's conversions.
    TypingHistory(SymbolEdit &symbols, CodeEdit &codes, QObject *parent = nullptr);

    // A key press: the caption goes to the symbol pane's caret, over its
    // selection, and the code to the code pane's caret, after its
    // selection, as one step of both.
    void pressKey(const Keyboard::Key &key);

    // A command's change of both panes: `edit` makes one undo step in
    // each, and together they are one step of both, which leaves no
    // letter for a mark to remake.
    void editBoth(const std::function<void()> &edit);

    // A command's change of letters in the symbol pane: `removed`
    // characters from `position` become `letters`, as one undo step. Where
    // they are the letter a key typed last, or a part of it, its code
    // follows as it does for a mark typed after it.
    void replaceLetters(int position, int removed, const QString &letters);

    // Undo and redo asked for in `pane` (on a key, the symbol pane): the
    // last step of both, while there is one, else the pane's own.
    void undo(Pane pane);
    void redo(Pane pane);

private:
    struct Letter {
        int position; // where it starts in the symbol text
        QString text;
        int codeEnd; // where its code ends in the code pane's text
        QString code;
    };
    using Letters = std::deque<std::optional<Letter>>;

    // What `edit` does to both panes is one step of both: their last undo
    // steps once it returns, whether it made them or finished them, or
    // one was made just before (a letter's conversion, which its code
    // then follows). The step leaves no letter until the caller says which.
    void record(const std::function<void()> &edit);
    // A mark typed right after the letter, or a command, has made `before`
    // from `position` on into `after`.
    // Whether the code followed.
    bool followInCodes(int position, const QString &before, const QString &after);
    void symbolsChanged(int from, int removed);
    void forgetSteps();
    // The current letter goes on `to`, and the last of `from` takes its
    // place; none where `from` has none.
    void step(Letters &from, Letters &to);

    // Far more steps than anyone takes back in a row: past them, a mark
    // after a letter leaves the code pane alone, and a long session of
    // clicks keeps no more letters than this.
    static constexpr std::size_t MostLetters = 1000;

    SymbolEdit &m_symbols;
    CodeEdit &m_codes;
    // The steps of both that can be taken back or brought back together,
    // and how many of them are done.
    int m_steps = 0;
    int m_done = 0;
    // A step of both being made, taken back or brought back: changes
    // that tell of no other change.
    bool m_changing = false;
    std::optional<Letter> m_letter;
    // What each step done found, the last step's last; what each step
    // undone left, the next to redo last.
    Letters m_before;
    Letters m_undone;
};
