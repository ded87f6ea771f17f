// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keyset.h"

#include <QTextEdit>

class MarkTyping;
class QMimeData;

// The symbol pane: rich text, typed into by the keys and by the user. It
// decides what input does here, and keeps the whole text in the symbol
// face by giving the face to whatever comes in: typing takes it from the
// caret's format, pastes and drops are given it as they go in, and so undo
// and redo only ever bring back text that has it.
class SymbolEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit SymbolEdit(QWidget *parent = nullptr);

    // What a key does here, as one undo step: the caption replaces the
    // selection, or goes in at the caret, as typing does, in the caret's
    // format; the caret ends after the caption, in view.
    void typeCaption(QStringView caption);
    // A command's change of letters, as one undo step: `removed`
    // characters from `position` become `letters`, in the format of the
    // first of them; the caret ends after them.
    void replaceLetters(int position, int removed, const QString &letters);

    // Everything goes, as one undo step, and typing starts again in the
    // pane's own format, whatever the text's first letter looked like.
    void clearText();

    // Takes kept text into the empty pane as a paste would bring it in,
    // at its start, looks and all, however long: it was the pane's own
    // (PastedText::Origin::KeptText).
    void takeKept(const QMimeData &kept);

    // Whether marks typed after letters convert them ("c^" to č); on
    // from the start.
    bool typesMarks() const;
    void setTypesMarks(bool on);
    // Whose rules the marks follow: the keys shown, the default ones at first.
    void setKeySet(Keyboard::KeySet set);

signals:
    // A paste or a drop was not taken, and why, in words for the user.
    void refused(const QString &reason);
    // Ctrl+Z, Ctrl+Shift+Z or the menu's Undo or Redo, and Backspace right
    // after a conversion, which gives back what was typed: the window
    // decides what they take back or bring back.
    void undoRequested();
    void redoRequested();
    // A character typed right after `before`, which starts at `position`,
    // made them and itself into the letters `after`, as one undo step: a
    // mark that converted a letter, or an escape, which shows the mark as
    // typed after them (MarkTyping).
    void lettersConverted(int position, const QString &before, const QString &after);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    // The pane's font is the face at its size, and its own format.
    void changeEvent(QEvent *event) override;
    // Pastes and drops bring characters and their formats, nothing more,
    // and take the face as they go in.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // The format of the character at `position`: what letters made of it
    // keep (its face, size and colour).
    QTextCharFormat letterFormat(int position) const;

    // Enter or Shift+Enter: a new paragraph, or a new line in this one,
    // over the selection, as one undo step.
    void newLine(bool paragraph);

    // What typing starts in where no text lends it a format: the face at
    // the pane's size, written into the text itself so that a copy carries
    // both to where it is pasted.
    void takeOwnFormat();
    QTextCharFormat ownFormat() const;

    // Whether the caret's paragraph shows text an input method is still
    // composing.
    bool composing() const;

    MarkTyping *m_marks;
};
