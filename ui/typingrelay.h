// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QTextEdit;
class QWidget;

// Typing and the editing shortcuts (Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+Z and the
// rest) that reach the window from a part that does nothing with them, a
// key or the strip under the keys, go to the symbol pane, as if typed
// there: the text is what the window is for, and nothing typed is lost.
// The focus stays where it is.
class TypingRelay : public QObject
{
    Q_OBJECT

public:
    // Watches what `window` is given; its panes' own keys stay theirs.
    TypingRelay(QWidget *window, QTextEdit *symbols, QWidget *codes);

    // Whether a key press is typing or editing that the symbol pane would
    // take: a character, Backspace, Delete, or a shortcut of its own.
    static bool isForTheText(const class QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QTextEdit *m_symbols;
    QWidget *m_codes;
    // Set while a key press is handed on: one the pane leaves comes back up
    // to the window, and must not go round again.
    bool m_relaying = false;
};
