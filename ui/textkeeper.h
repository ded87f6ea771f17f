// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "textstore.h"

#include <QObject>
#include <QTimer>

class CodeEdit;
class SymbolEdit;
class QWidget;

// Keeps the text of both panes and their carets in a TextStore as the user
// writes: soon after each pause, every few seconds of writing without one,
// when the window closes and when the session ends. A window whose text
// could not be kept stays open when first closed, for the user to copy it. A crash, a kill or a
// power cut then loses at most the last second or two. Nothing is saved
// before the kept text has been brought back, which empty panes would
// otherwise overwrite.
class TextKeeper : public QObject
{
    Q_OBJECT

public:
    TextKeeper(SymbolEdit *symbols, CodeEdit *codes, const TextStore &store, QWidget *window);

    // Brings the kept text back into the empty panes, held to what a paste
    // may bring in, with nothing to undo, and keeps what is written from
    // then on. Returns what to tell the user, or nothing.
    QString restore();

    // Saves now what changed since the last save; false when it could not
    // be saved.
    bool save();

    // How long a pause in writing is, and how long writing goes on unsaved
    // at most: a few seconds, or longer where a save takes long enough to
    // be felt, so that saves take no more than a fiftieth of the writing
    // (a million letters take some 120 ms to save: every 6 s, not every 2).
    static constexpr int PauseMs = 500;
    static constexpr int LongestMs = 2000;
    static constexpr int WritingPerSave = 50;

signals:
    // The text could not be saved, and why; said once, until a save works
    // again.
    void failed(const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void changed();
    void keepWatching();

    TextStore m_store;
    SymbolEdit *m_symbols;
    CodeEdit *m_codes;
    QTimer m_pause;
    QTimer m_longest;
    bool m_keeping = false;
    bool m_changed = false;
    bool m_failing = false;
    QString m_error;
    // The user closed the window once more after being told that the
    // text could not be kept.
    bool m_closeUnkept = false;
};
