// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextEdit>

class FaceKeeper;
class MarkTyping;
class QMimeData;

// The symbol pane: rich text, typed into by the keys and by the user. It
// decides what input does here; the face of the text is kept beside the
// document.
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

    // Whether marks typed after letters convert them ("c^" to č); on
    // from the start.
    bool typesMarks() const;
    void setTypesMarks(bool on);

signals:
    // A paste or a drop was not taken, and why, in words for the user.
    void refused(const QString &reason);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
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

    // Whether the caret's paragraph shows text an input method is still
    // composing.
    bool composing() const;

    FaceKeeper *m_face;
    MarkTyping *m_marks;
};
