// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>

class CodeEdit;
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

    // What a click on a key does, the whole of it: the caption goes to the
    // symbol pane's caret and the code to the code pane's, each pane takes
    // it as one undo step, the whole symbol text takes the symbol face, and
    // the caret and the focus end in the symbol pane, ready for more typing.
    void pressKey(const Keyboard::Key &key);

    // The window's own font, which the code pane takes, and the font of the
    // symbol pane and the keys.
    static QFont windowFont();
    static QFont symbolFont();

    static constexpr QSize ClientSize{672, 344};
    static constexpr QPoint DesignedPosition{94, 201};

private:
    void buildKeys();

    SymbolEdit *m_symbolEdit;
    CodeEdit *m_codeEdit;
    Splitter *m_splitter;
    QFrame *m_keyPanel;
};
