// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keygrid.h"
#include "keyletters.h"
#include "keyset.h"
#include "keytable.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <array>
#include <optional>

class CodeEdit;
class KeyButton;
class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QKeyEvent;
class SharedUndo;
class Splitter;
class SymbolEdit;

// The program's one window: the symbol pane, the bar, the code pane, the
// keys and the strip under them, at the fixed size the key grid was drawn
// for. It owns every widget in it, does what the keys ask, and shows the
// messages the panes report.
class KeyboardWindow : public QWidget
{
    Q_OBJECT

public:
    // Shows `keys` for this window's life, or else the set last chosen in
    // a window, Keyboard::DefaultKeySet at the first start.
    explicit KeyboardWindow(std::optional<Keyboard::KeySet> keys = std::nullopt, QWidget *parent = nullptr);

    // The window as it was drawn, in pixels: everything above the strip,
    // which never changes size, and where the window opens unless told
    // otherwise; the heights of the code pane and of the key panel, the
    // symbol pane taking what is left; and the key grid, 30-pixel keys
    // five to a column, with a wider gap before the vowels so that the hand
    // finds them.
    static constexpr QSize DesignedSize{672, 344};
    static constexpr QPoint DesignedPosition{94, 201};
    static constexpr int CodePaneHeight = 89;
    static constexpr int PanelHeight = 157;
    static constexpr int KeySize = 30;
    static constexpr int GridMargin = 3;
    static constexpr int VowelColumn = 15;
    static constexpr int VowelGap = 6;
    // The strip under the keys, where the keys and the marks typed after
    // letters are chosen, as tall as a line of the window's font with half
    // a line above and below it; and so the client area, which never
    // changes size either.
    static int stripHeight();
    static QSize clientSize();

    Keyboard::KeySet keySet() const { return m_keySet; }

    // Brings back the text kept in `folder` and keeps the text of both
    // panes there from now on (TextKeeper); a problem with what was kept
    // is shown once the window is up.
    void keepText(const QString &folder);

    // Another start of the program asked for the window: it comes to the
    // front, showing `keys` if given, for this run only.
    void comeForward(std::optional<Keyboard::KeySet> keys);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showSelectionsWhenUnfocused();
    void buildKeys();
    // Where a key's button lies in the key panel.
    static QPoint keyPosition(const Keyboard::Key &key);
    // Ctrl+N, in both panes' menus: both panes emptied, as one step of
    // both to undo.
    void addNewTextCommand();
    void newText();
    void addHtmlCommand();
    // Ctrl+Shift+M, in both panes' menus: marks typed after letters, on
    // and off.
    void addMarksCommand();
    // The choice of keys in both panes' menus and in the strip, and the
    // marks typed after letters in the strip too.
    void addKeySetCommands();
    QWidget *makeStrip();

    // The keys take `set`'s table in place, and the marks typed after
    // letters its rules. The panes keep their text, carets and undo; a
    // focused key keeps the focus where its place still has a key, else
    // it goes to the nearest key.
    void showKeySet(Keyboard::KeySet set);
    // The same chosen in the window, which is remembered for the next start.
    void chooseKeySet(Keyboard::KeySet set);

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
    // A mark typed right after the letter that a key typed last (or that a
    // mark made of it) has remade the letter: where the code pane's caret
    // is still right after the letter's code, the code is remade too, as
    // one step of both panes with the letter's. Letters typed on the
    // keyboard are left to Ctrl+Shift+H.
    void followInCodes(int position, const QString &before, const QString &after);
    // Forgets the key's letter when an edit other than a step of both
    // panes reaches it or its code.
    void watchKeyLetter();

    // Undo and redo asked for in `pane`, or on a key for the symbol pane: a
    // key press is one mistake or one letter in both panes, and while it is
    // the last change of both it is taken back from both and brought back
    // to both (SharedUndo). Otherwise each pane's undo is its own.
    enum class Pane { Symbols, Codes };
    void undo(Pane pane);
    void redo(Pane pane);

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
    QAction *m_newText;
    QAction *m_htmlOfLetters;
    QAction *m_typeMarks;
    QActionGroup *m_keySetActions;
    QButtonGroup *m_keySetButtons;
    QCheckBox *m_typeMarksBox;
    Keyboard::KeySet m_keySet;
    // Key number - 1 to its button.
    std::array<KeyButton *, Keyboard::KeyCount> m_keys{};
    SharedUndo *m_sharedUndo;
    KeyLetters m_keyLetters;
};
