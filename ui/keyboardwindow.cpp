// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboardwindow.h"

#include "codeedit.h"
#include "keybutton.h"
#include "keytable.h"
#include "splitter.h"
#include "symboledit.h"

#include <QFrame>
#include <QPalette>
#include <QVBoxLayout>

namespace {

// The grid: 30-pixel keys, five to a column, with a wider gap before the
// vowels so that the hand finds them.
constexpr int KeySize = 30;
constexpr int GridMargin = 3;
constexpr int VowelColumn = 15;
constexpr int VowelGap = 6;
constexpr int PanelHeight = 157;
constexpr int CodePaneHeight = 89;

QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

// A pane that loses the focus keeps its selection, since a key click
// still replaces it, but stops showing it: with the focus elsewhere a
// highlight would suggest the wrong pane. The text control paints the
// selection from the Inactive group while unfocused, and a highlight with no
// brush at all makes it draw the selected text in its own colours. Only a
// background colour of the text's own (from pasted rich text) stays
// hidden until the selection goes.
void hideSelectionWhenUnfocused(QWidget *pane)
{
    QPalette palette = pane->palette();
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::NoBrush);
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText, Qt::NoBrush);
    pane->setPalette(palette);
}

QPoint keyPosition(const Keyboard::Key &key)
{
    const int gap = key.column >= VowelColumn ? VowelGap : 0;
    return {GridMargin + KeySize * key.column + gap, GridMargin + KeySize * key.row};
}

} // namespace

KeyboardWindow::KeyboardWindow(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_symbolEdit(new SymbolEdit)
    , m_codeEdit(new CodeEdit)
    , m_splitter(new Splitter(m_symbolEdit, m_codeEdit))
    , m_keyPanel(new QFrame)
{
    setObjectName(QStringLiteral("keyboardWindow"));
    setWindowTitle(QStringLiteral("Виртуальная клавиатура Ithkuil"));
    setFont(windowFont());
    setFixedSize(ClientSize);
    move(DesignedPosition);

    const QFont keyFont = symbolFont();
    m_symbolEdit->setObjectName(QStringLiteral("symbolEdit"));
    m_symbolEdit->setFont(keyFont);
    m_symbolEdit->setMinimumHeight(Splitter::MinimumPane);
    m_symbolEdit->setAccessibleName(tr("Symbols"));
    hideSelectionWhenUnfocused(m_symbolEdit);

    m_splitter->setObjectName(QStringLiteral("splitter"));

    m_codeEdit->setObjectName(QStringLiteral("codeEdit"));
    m_codeEdit->setFixedHeight(CodePaneHeight);
    m_codeEdit->setAccessibleName(tr("Code"));
    hideSelectionWhenUnfocused(m_codeEdit);

    m_keyPanel->setObjectName(QStringLiteral("keyPanel"));
    m_keyPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_keyPanel->setLineWidth(1);
    m_keyPanel->setFixedHeight(PanelHeight);
    m_keyPanel->setFont(keyFont);

    // The panel, the code pane and the bar keep their heights; the symbol
    // pane takes what is left.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_symbolEdit, 1);
    layout->addWidget(m_splitter);
    layout->addWidget(m_codeEdit);
    layout->addWidget(m_keyPanel);

    buildKeys();
    m_symbolEdit->setFocus();
}

QFont KeyboardWindow::windowFont()
{
    return pixelFont(QStringLiteral("MS Sans Serif"), 11);
}

QFont KeyboardWindow::symbolFont()
{
    return pixelFont(Keyboard::SymbolFace.toString(), 21);
}

void KeyboardWindow::buildKeys()
{
    QWidget *previous = m_symbolEdit;
    for (const Keyboard::Key &key : Keyboard::KeyTable) {
        auto *button = new KeyButton(key, m_keyPanel);
        button->setGeometry(QRect(keyPosition(key), QSize(KeySize, KeySize)));
        button->setVisible(key.visible);
        connect(button, &QAbstractButton::clicked, this, [this, &key] { pressKey(key); });
        if (key.visible) {
            setTabOrder(previous, button);
            previous = button;
        }
    }
    setTabOrder(previous, m_codeEdit);
}

void KeyboardWindow::pressKey(const Keyboard::Key &key)
{
    m_symbolEdit->setFocus(Qt::OtherFocusReason);
    m_symbolEdit->typeCaption(key.caption);
    m_codeEdit->insertCode(key.code);
}
