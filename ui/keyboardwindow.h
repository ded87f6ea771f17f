// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>

class CodeEdit;
class QAction;
class QFrame;
class Splitter;
class SymbolEdit;

namespace Keyboard {
struct Key;
}

// The program's one window: the symbol pane, the bar, the code pane and
// the keys, at the fixed size the key grid was drawn for.
class KeyboardWindow : public QWidget
{
    Q_OBJECT

public:
    explicit KeyboardWindow(QWidget *parent = nullptr);

    // What a key types, whichever way it is pressed: the caption goes to
    // the symbol pane's caret and the code to the code pane's, each pane
    // takes it as one undo step, the whole symbol text takes the symbol
    // face, and the symbol pane's caret ends after the last character. The
    // focus stays where it is: a click hands it to the symbol pane, ready
    // for more typing, while Space or Enter on a key keeps it on the key,
    // ready for the next one.
    void pressKey(const Keyboard::Key &key);

    // The code pane's whole text becomes the HTML of the symbol pane's
    // selection, or of its whole text if nothing is selected, as one undo
    // step of the code pane. Line breaks of either kind become line feeds.
    void writeHtmlOfLetters();

    // The window's own font, which the code pane takes, and the font of the
    // symbol pane and the keys.
    static QFont windowFont();
    static QFont symbolFont();

    static constexpr QSize ClientSize{672, 344};

private:
    static constexpr QPoint DesignedPosition{94, 201};

    void buildKeys();
    void addHtmlCommand();

    SymbolEdit *m_symbolEdit;
    CodeEdit *m_codeEdit;
    Splitter *m_splitter;
    QFrame *m_keyPanel;
    QAction *m_htmlOfLetters;
};
