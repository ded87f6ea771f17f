// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keygrid.h"
#include "keyset.h"
#include "keytable.h"

#include <QFrame>
#include <QSize>

#include <array>

class KeyButton;

// The keys: a button in each of the grid's places, the arrows, Home and
// End moving among the keys shown as they are drawn, and Tab going through
// them in key order. It reports what the keys ask of the text and leaves
// it to the window.
class KeyPanel : public QFrame
{
    Q_OBJECT

public:
    // The grid as it was drawn: 30-pixel keys five to a column, a wider
    // gap before the set's vowels so that the hand finds them, inside a
    // margin and the panel's raised frame, with a pixel more below.
    static constexpr int KeySize = 30;
    static constexpr int Rows = 5;
    static constexpr int Columns = Keyboard::KeyCount / Rows;
    static constexpr int GridMargin = 3;
    static constexpr int VowelGap = 6;
    static constexpr QSize DesignedSize{2 * GridMargin + Columns * KeySize + VowelGap,
                                        2 * GridMargin + Rows * KeySize + 1};
    static_assert(Columns * Rows == Keyboard::KeyCount);

    // Shows `set`'s keys. `parent` is the window, from the start: Qt
    // ignores a Tab order between widgets of different windows.
    KeyPanel(Keyboard::KeySet set, QWidget *parent);

    // Tab goes from `previous` through the keys shown, in key order; the
    // last key, which Tab leaves for whatever comes next.
    QWidget *chainTabOrder(QWidget *previous);

    // The keys take `set`'s table in place. A focused key keeps the focus
    // where its place still has a key, else it goes to the nearest key.
    void setKeySet(Keyboard::KeySet set);

    // Where the button of `set`'s key lies in the panel.
    static QPoint keyPosition(Keyboard::KeySet set, const Keyboard::Key &key);

signals:
    // A key was pressed: clicked with the mouse, or pressed with Space,
    // Enter or an assistive tool's press action.
    void keyPressed(const Keyboard::Key &key, bool byMouse);
    // The focus is to leave the keys for the text: Esc on a key, or no
    // key is shown to hand it to.
    void leaveRequested();
    // Ctrl+Z or Ctrl+Shift+Z on a focused key.
    void undoRequested();
    void redoRequested();

private:
    void moveAmongKeys(const Keyboard::Key &from, Keyboard::Direction direction);
    KeyButton *button(const Keyboard::Key &key) const;

    Keyboard::KeySet m_set;
    // Key number - 1 to its button.
    std::array<KeyButton *, Keyboard::KeyCount> m_keys{};
};
