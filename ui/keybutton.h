// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "key.h"
#include "keygrid.h"
#include "keyset.h"

#include <QAbstractButton>

// One key of the on-screen keyboard. Drawn by hand rather than as a push
// button: a style's push-button margins would clip a letter that carries
// marks both above and below in a 30-pixel key.
class KeyButton : public QAbstractButton
{
    Q_OBJECT

public:
    // Key `key` of `set`'s table, which it keeps a reference to.
    KeyButton(const Keyboard::Key &key, Keyboard::KeySet set, QWidget *parent);

    // The object name of the button of key `number`: "key1" .. "key110".
    static QString objectNameFor(int number);

    const Keyboard::Key &key() const { return *m_key; }
    // The key of the same number in another set takes this place: its
    // caption, its names for screen readers and its tooltip. Whether it
    // shows is the window's to say.
    void setKey(const Keyboard::Key &key, Keyboard::KeySet set);

signals:
    // The key was pressed: clicked with the mouse, or pressed with Space,
    // Enter or an assistive tool's press action. Only a mouse click hands
    // the focus back to the text.
    void triggered(const Keyboard::Key &key, bool byMouse);
    // An arrow, Home or End on the focused key: the user moves to another.
    void moveRequested(const Keyboard::Key &from, Keyboard::Direction direction);
    // Esc on the focused key: the user is done with the keys.
    void escapePressed();
    // Ctrl+Z or Ctrl+Shift+Z on the focused key: the window decides what
    // they take back or bring back.
    void undoRequested();
    void redoRequested();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString richToolTip() const;

    // How far the ink of the keys of both sets reaches above and below the
    // baseline.
    struct InkBand {
        qreal above = 0;
        qreal below = 0;
    };
    static InkBand inkBand(const QFont &font);

    const Keyboard::Key *m_key;
    // The key as Shift types it: its capital and the capital's code, where
    // its letter has one; and whether Shift was held for the press under
    // way.
    QString m_capitalCaption;
    QString m_capitalCode;
    Keyboard::Key m_capital{};
    bool m_shifted = false;
    // Whose sequences the tooltip gives.
    Keyboard::KeySet m_set;
    // QAbstractButton reports clicks, Space, Enter and an assistive tool's
    // press action alike, with no word of which it was.
    bool m_mouseReleasing = false;
};
