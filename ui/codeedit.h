// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

// The code pane: the HTML of what the keys typed, as plain text.
class CodeEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CodeEdit(QWidget *parent = nullptr);

    // What a key does here: the code replaces the selection, or goes in at
    // the caret, as one undo step. The focus stays where it is.
    void insertCode(QStringView code);

    // The whole text becomes `codes`, as one undo step, with the caret at
    // its end; the focus stays where it is.
    void replaceAllCodes(const QString &codes);

signals:
    // A paste or a drop was not taken, and why, in words for the user.
    void refused(const QString &reason);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A paste or a drop is held to the symbol pane's limit.
    void insertFromMimeData(const QMimeData *source) override;
};
