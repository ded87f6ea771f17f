// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypanel.h"

#include "fonts.h"
#include "keybutton.h"

#include <algorithm>

using namespace Qt::StringLiterals;

KeyPanel::KeyPanel(Keyboard::KeySet set, QWidget *parent)
    : QFrame(parent)
    , m_set(set)
{
    setObjectName(u"keyPanel"_s);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFixedHeight(DesignedSize.height());
    setFont(Fonts::keyFont());
    for (const Keyboard::Key &key : Keyboard::keyTable(set)) {
        auto *button = new KeyButton(key, set, this);
        m_keys[static_cast<std::size_t>(key.number - 1)] = button;
        button->setGeometry(QRect(keyPosition(set, key), QSize(KeySize, KeySize)));
        button->setVisible(key.visible);
        connect(button, &KeyButton::triggered, this, &KeyPanel::keyPressed);
        connect(button, &KeyButton::moveRequested, this, &KeyPanel::moveAmongKeys);
        connect(button, &KeyButton::escapePressed, this, &KeyPanel::leaveRequested);
        connect(button, &KeyButton::undoRequested, this, &KeyPanel::undoRequested);
        connect(button, &KeyButton::redoRequested, this, &KeyPanel::redoRequested);
    }
}

QWidget *KeyPanel::chainTabOrder(QWidget *previous)
{
    // Hidden keys are passed over, so that Tab goes through the keys shown,
    // whichever they are.
    for (KeyButton *button : m_keys) {
        setTabOrder(previous, button);
        previous = button;
    }
    return previous;
}

QPoint KeyPanel::keyPosition(Keyboard::KeySet set, const Keyboard::Key &key)
{
    const int gap = key.column >= Keyboard::describe(set).firstVowelColumn ? VowelGap : 0;
    return {GridMargin + KeySize * key.column + gap, GridMargin + KeySize * key.row};
}

KeyButton *KeyPanel::button(const Keyboard::Key &key) const
{
    return m_keys[static_cast<std::size_t>(key.number - 1)];
}

void KeyPanel::setKeySet(Keyboard::KeySet set)
{
    m_set = set;
    const std::array<Keyboard::Key, Keyboard::KeyCount> &keys = Keyboard::keyTable(set);
    // Moved before any key is hidden: Qt would hand the focus of a hidden
    // key on along the Tab order. The window's focus widget, which Qt keeps
    // as the focus moves and gives the focus back to when the window is next
    // active; the panel's own still names a key the focus has left.
    const auto focused = std::find(m_keys.begin(), m_keys.end(), window()->focusWidget());
    if (focused != m_keys.end()) {
        if (const Keyboard::Key *to = Keyboard::KeyGrid::nearest(set, (*focused)->key()))
            button(*to)->setFocus(Qt::OtherFocusReason);
        else
            emit leaveRequested();
    }
    for (KeyButton *button : m_keys) {
        const Keyboard::Key &key = keys[static_cast<std::size_t>(button->key().number - 1)];
        button->setKey(key, set);
        button->move(keyPosition(set, key));
        button->setVisible(key.visible);
    }
}

void KeyPanel::moveAmongKeys(const Keyboard::Key &from, Keyboard::Direction direction)
{
    const Keyboard::Key &to = Keyboard::KeyGrid::neighbour(m_set, from, direction);
    if (to.number != from.number)
        button(to)->setFocus(Qt::TabFocusReason);
}
