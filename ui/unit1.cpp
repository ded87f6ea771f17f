// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit1.h"

#include "application.h"
#include "codeedit.h"
#include "keybutton.h"
#include "keypress.h"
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

TfrmMorvadel::TfrmMorvadel(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_reSymbols(new SymbolEdit)
    , m_reNumbers(new CodeEdit)
    , m_Splitter1(new Splitter(m_reSymbols, m_reNumbers))
    , m_Panel1(new QFrame)
{
    setObjectName(QStringLiteral("frmMorvadel"));
    setWindowTitle(QStringLiteral("Виртуальная клавиатура Ithkuil"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(ClientSize);
    move(DesignedPosition);

    const QFont keyFont = pixelFont(QString::fromUtf16(Keyboard::SymbolFace.data(),
                                                       static_cast<qsizetype>(Keyboard::SymbolFace.size())),
                                    21);
    m_reSymbols->setObjectName(QStringLiteral("reSymbols"));
    m_reSymbols->setFont(keyFont);
    m_reSymbols->setMinimumHeight(Splitter::MinimumPane);
    m_reSymbols->setAccessibleName(tr("Symbols"));
    hideSelectionWhenUnfocused(m_reSymbols);

    m_Splitter1->setObjectName(QStringLiteral("Splitter1"));

    m_reNumbers->setObjectName(QStringLiteral("reNumbers"));
    m_reNumbers->setFixedHeight(CodePaneHeight);
    m_reNumbers->setAccessibleName(tr("HTML code"));
    hideSelectionWhenUnfocused(m_reNumbers);

    m_Panel1->setObjectName(QStringLiteral("Panel1"));
    m_Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_Panel1->setLineWidth(1);
    m_Panel1->setFixedHeight(PanelHeight);
    m_Panel1->setFont(keyFont);

    // The panel, the code pane and the bar keep their heights; the symbol
    // pane takes what is left.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_reSymbols, 1);
    layout->addWidget(m_Splitter1);
    layout->addWidget(m_reNumbers);
    layout->addWidget(m_Panel1);

    buildKeys();
    m_reSymbols->setFocus();
}

void TfrmMorvadel::buildKeys()
{
    QWidget *previous = m_reSymbols;
    for (const Keyboard::Key &key : Keyboard::KeyTable) {
        auto *button = new KeyButton(key, m_Panel1);
        button->setGeometry(QRect(keyPosition(key), QSize(KeySize, KeySize)));
        button->setVisible(key.visible);
        connect(button, &QAbstractButton::clicked, this, [this, number = key.number] {
            // Reported here rather than in notify(): on its way there an
            // exception would unwind through the toolkit's mouse handling,
            // which is built without exceptions and would leak the event.
            try {
                TntButton1Click(number);
            } catch (...) {
                Application::reportCurrentException();
            }
        });
        if (key.visible) {
            setTabOrder(previous, button);
            previous = button;
        }
    }
    setTabOrder(previous, m_reNumbers);
}

void TfrmMorvadel::TntButton1Click(int keyNumber)
{
    Keyboard::pressKey(keyNumber, *m_reSymbols, *m_reNumbers);
}
