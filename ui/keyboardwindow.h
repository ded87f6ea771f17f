// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keygrid.h"
#include "keytable.h"

#include <QWidget>

#include <array>
#include <vector>

class CodeEdit;
class KeyButton;
class QAction;
class QFrame;
class QKeyEvent;
class Splitter;
class SymbolEdit;

// The program's one window: the symbol pane, the bar, the code pane and
// the keys, at the fixed size the key grid was drawn for. It owns every
// widget in it, does what the keys ask, and shows the messages the panes
// report.
class KeyboardWindow : public QWidget
{
    Q_OBJECT

public:
    explicit KeyboardWindow(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showSelectionsWhenUnfocused();
    void buildKeys();
    void addHtmlCommand();
    // Ctrl+Shift+M, in both panes' menus: marks typed after letters, on
    // and off.
    void addMarksCommand();

    // What a key types, whichever way it is pressed: the caption goes to
    // the symbol pane's caret, over its selection, and the code to the code
    // pane's caret, after its selection; each pane takes it as one undo
    // step, the whole symbol text takes the symbol face, and each caret
    // ends after what went in. A click hands the focus to the symbol pane,
    // ready for more typing; Space or Enter on a key keeps it on the key,
    // ready for the next one.
    void pressKey(const Keyboard::Key &key, bool byMouse);
    // The focus goes to the key that lies `direction` of `from`.
    void moveAmongKeys(const Keyboard::Key &from, Keyboard::Direction direction);
    void leaveKeys();
    // What is typed on a focused key goes to the symbol pane as typing
    // there would, at its caret or over its selection; the focus stays on
    // the key.
    void typeIntoSymbols(const QKeyEvent &typed);

    // A key press is one mistake or one letter in both panes: while it is
    // the last change of both, undo takes it back from both and redo
    // brings it back to both, wherever they are asked for. Otherwise each
    // pane's undo is its own, and a key's is the symbol pane's.
    enum class Pane { Symbols, Codes };
    void undo(Pane pane);
    void redo(Pane pane);
    // Both documents' undo counts, which tell the steps apart. Qt counts
    // its own records, of which a step may hold several.
    struct UndoCounts {
        int symbols;
        int codes;
        bool operator==(const UndoCounts &) const = default;
    };
    UndoCounts undoCounts() const;
    // Where one press leaves both undo stacks, and where it found them.
    struct Press {
        UndoCounts before;
        UndoCounts after;
    };
    // Any change but a key press or its undo or redo: by hand, a paste, a
    // command, one pane's own undo.
    void forgetPresses();

    // The code pane's whole text becomes the HTML of the symbol pane's
    // selection, or of its whole text if nothing is selected, as one undo
    // step of the code pane. Line breaks of either kind become line feeds.
    // A closed code pane opens again to show it.
    void writeHtmlOfLetters();

    void showRefusal(const QString &reason);

    SymbolEdit *m_symbolEdit;
    CodeEdit *m_codeEdit;
    Splitter *m_splitter;
    QFrame *m_keyPanel;
    QAction *m_htmlOfLetters;
    QAction *m_typeMarks;
    // Key number - 1 to its button.
    std::array<KeyButton *, Keyboard::KeyCount> m_keys{};
    // The key presses that both panes can still take back or bring back
    // together, oldest first; the first m_pressesDone of them are done,
    // the rest undone.
    std::vector<Press> m_presses;
    std::size_t m_pressesDone = 0;
    // A key press, or its undo or redo in both panes, is under way: the
    // documents' contentsChanged, which otherwise tells of a change by hand
    // and drops the presses, then tells of this one.
    bool m_editingBoth = false;
};
