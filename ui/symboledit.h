// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "symbolpane.h"
#include "unfacedranges.h"

#include <QTextCursor>
#include <QTextEdit>

#include <array>

class QMimeData;
class QTextBlock;
class QTextCharFormat;

// The upper pane: rich text, typed into by the keys and by the user.
class SymbolEdit : public QTextEdit, public Keyboard::SymbolPane
{
    Q_OBJECT

public:
    explicit SymbolEdit(QWidget *parent = nullptr);

    void takeFocus() override;
    void beginUndoStep() override;
    void endUndoStep() override;
    void replaceSelection(std::u16string_view text) override;
    void setWholeTextFace(std::u16string_view face) override;
    void moveCaretToEnd() override;

    // Whether a character in this format shows the face and nothing else.
    static bool hasFace(const QTextCharFormat &format, const QString &face);

protected:
    // Pastes and drops bring characters and their formats, nothing more.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void noteChange(int position, int removed, int added);
    void faceRange(int begin, int end, const QTextCharFormat &face, const QString &family);
    void keepShaped(const QTextBlock &block);

    UnfacedRanges m_unfaced;
    QTextCursor m_step;
    // Where the paragraphs are whose layouts keep their glyphs: the one the
    // last click typed into and the one above it.
    std::array<QTextCursor, 2> m_shaped;
    bool m_facing = false;
};
