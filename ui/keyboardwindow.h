// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypanel.h"
#include "keyset.h"
#include "splitter.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <optional>

class CodeEdit;
class KeySetChooser;
class QAction;
class SymbolEdit;
class TypingHistory;
class WordCheckMarks;

// The program's one window: the symbol pane, the bar, the code pane, the
// keys and the strip under them, at the fixed size the key grid was drawn
// for. It composes its parts, does what the keys ask through the typing
// history, and shows the messages the panes report.
class KeyboardWindow : public QWidget
{
    Q_OBJECT

public:
    // Shows `keys` for this window's life, or else the set last chosen in
    // a window, Keyboard::DefaultKeySet at the first start.
    explicit KeyboardWindow(std::optional<Keyboard::KeySet> keys = std::nullopt, QWidget *parent = nullptr);

    // The window as it was drawn, in pixels: the symbol pane, the bar and
    // the code pane above the keys, as wide as the keys. Everything above
    // the strip never changes size; the symbol pane gives and takes what
    // the bar moves. And where the window opens unless told otherwise.
    static constexpr int SymbolPaneHeight = 95;
    static constexpr int CodePaneHeight = 89;
    static constexpr QSize DesignedSize{
        KeyPanel::DesignedSize.width(),
        SymbolPaneHeight + Splitter::Thickness + CodePaneHeight + KeyPanel::DesignedSize.height()};
    static constexpr QPoint DesignedPosition{94, 201};
    // The strip under the keys, where the keys and the marks typed after
    // letters are chosen, as tall as a line of the window's font with half
    // a line above and below it; and so the client area, which never
    // changes size either.
    static int stripHeight();
    static QSize clientSize();

    Keyboard::KeySet keySet() const;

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
    // Ctrl+N, in both panes' menus: both panes emptied, as one step of
    // both to undo.
    void addNewTextCommand();
    void newText();
    void addHtmlCommand();
    // The commands of the panes' menus, which the window's shortcuts reach
    // from anywhere in it.
    void addCommand(QAction *command);

    // The keys, and the marks typed after letters, follow `set`. The panes
    // keep their text, carets and undo.
    void showKeySet(Keyboard::KeySet set);

    // What a key types, whichever way it is pressed, as one step of both
    // panes (TypingHistory::pressKey). A click hands the focus to the
    // symbol pane, ready for more typing; Space or Enter on a key keeps it
    // on the key, ready for the next one.
    void pressKey(const Keyboard::Key &key, bool byMouse);
    void leaveKeys();

    // The code pane's whole text becomes the HTML of the symbol pane's
    // selection, or of its whole text if nothing is selected, as one undo
    // step of the code pane. Line breaks of either kind become line feeds.
    // A closed code pane opens again to show it.
    void writeHtmlOfLetters();

    void showRefusal(const QString &reason);

    // "Check New Ithkuil Words", remembered between runs, and the three
    // stress commands, in both panes' menus: with the New Ithkuil keys
    // shown, the words of the symbol pane are checked, and the stress of
    // the word at its caret can be placed.
    void addWordCommands();
    void followWordCheck();
    // The word at the symbol pane's caret with its stress on the syllable
    // (StressPlacer::Syllable), as one step of both panes, its code
    // following as for a mark typed after it; a word that cannot take it
    // is said in a message.
    void placeStress(int syllable);

    SymbolEdit *m_symbolEdit;
    CodeEdit *m_codeEdit;
    Splitter *m_splitter;
    KeySetChooser *m_chooser;
    KeyPanel *m_keyPanel;
    QAction *m_newText;
    QAction *m_htmlOfLetters;
    TypingHistory *m_history;
    WordCheckMarks *m_wordMarks;
    QAction *m_checkWords;
    QList<QAction *> m_stressCommands;
};
