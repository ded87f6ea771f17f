// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keyset.h"

#include <QObject>

class QTextEdit;

// Marks typed after letters in a text pane: once the pane has taken a
// typed character as itself, turns it and the letter before it into the
// marked letter (Keyboard::markEdit), as one undo step of its own, so that
// Ctrl+Z, or Backspace right after it, gives back what was typed. The pane
// says what counts as typing; pastes, drops and clicks never come here.
class MarkTyping : public QObject
{
    Q_OBJECT

public:
    explicit MarkTyping(QTextEdit *pane);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Whose rules the marks follow: the keys shown.
    void setKeySet(Keyboard::KeySet set);

    // The pane has just inserted `typed` before its caret: converts it
    // with what comes before, if a rule says so.
    void typed(const QString &typed);

    // Backspace: true when it is to give back what was typed, by undoing
    // the conversion just made, which the pane leaves to its undo; false
    // when Backspace is the pane's to handle.
    bool takesBack();

signals:
    // A typed character made `before`, the characters from `position` to
    // where it went in, and itself into the letters `after`, as one undo
    // step: a mark that converted a letter, an escape (which then shows the
    // mark as typed after them), or a community mark that a letter settled.
    void converted(int position, const QString &before, const QString &after);

private:
    void disarm();

    QTextEdit *m_pane;
    bool m_enabled = true;
    Keyboard::KeySet m_set = Keyboard::DefaultKeySet;
    // Right after a conversion that Backspace gives back: where the caret
    // was left, and the document's revision then.
    bool m_armed = false;
    int m_position = -1;
    int m_revision = -1;
};
