// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "unfacedranges.h"

#include <QTextEdit>

class QMimeData;
class QTextCharFormat;

// The symbol pane: rich text, typed into by the keys and by the user.
class SymbolEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit SymbolEdit(QWidget *parent = nullptr);

    // What a key does here, as one undo step: the caption replaces the
    // selection, or goes in at the caret; the whole text takes the symbol
    // face, its sizes, weights, styles and colours untouched; the caret
    // ends after the last character.
    void typeCaption(QStringView caption);

    // Whether a character in this format shows the face and nothing else.
    static bool hasFace(const QTextCharFormat &format, const QString &face);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    // The pane's font is the face at its size, and its own format.
    void changeEvent(QEvent *event) override;
    // Pastes and drops bring characters and their formats, nothing more.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // What typing starts in where no text lends it a format: the face at
    // the pane's size, written into the text itself so that a copy carries
    // both to where it is pasted.
    void takeOwnFormat();

    // The whole text in the face, at the cost of what changed since the
    // last key: the rest has it already.
    void giveFaceToChanges();
    void noteChange(int position, int removed, int added);
    void faceRange(int begin, int end, const QTextCharFormat &face, const QString &family);

    UnfacedRanges m_unfaced;
    bool m_facing = false;
};
