// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

namespace Keyboard {
struct Key;
enum class Direction;
}

// One key of the on-screen keyboard. Drawn by hand rather than as a push
// button: a style's push-button margins would clip a letter that carries
// marks both above and below in a 30-pixel key.
class KeyButton : public QAbstractButton
{
    Q_OBJECT

public:
    KeyButton(const Keyboard::Key &key, QWidget *parent);

    const Keyboard::Key &key() const { return m_key; }
    QSize sizeHint() const override;

    // Whether the click being reported comes from the mouse: QAbstractButton
    // reports clicks, Space, Enter and an assistive tool's press action
    // alike, and only a click hands the focus back to the text.
    bool isMouseClick() const { return m_mouseReleasing; }

signals:
    // Esc on the focused key: the user is done with the keys.
    void escapePressed();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString richToolTip() const;
    void moveFocus(Keyboard::Direction direction);

    // How far the keyboard's ink reaches above and below the baseline.
    struct InkBand {
        qreal above = 0;
        qreal below = 0;
    };
    static InkBand inkBand(const QFont &font);

    const Keyboard::Key &m_key;
    bool m_mouseReleasing = false;
};
