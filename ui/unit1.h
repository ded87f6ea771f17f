// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class CodeEdit;
class QFrame;
class Splitter;
class SymbolEdit;

// The program's one window: the symbol pane, the bar, the code pane and
// the keys, at the fixed size the key grid was drawn for.
class TfrmMorvadel : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmMorvadel(QWidget *parent = nullptr);

    // Every key's click comes here, told apart by its number.
    void TntButton1Click(int keyNumber);

    static constexpr QSize ClientSize{672, 344};
    static constexpr QPoint DesignedPosition{94, 201};

private:
    void buildKeys();

    SymbolEdit *m_reSymbols;
    CodeEdit *m_reNumbers;
    Splitter *m_Splitter1;
    QFrame *m_Panel1;
};
