// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

namespace Keyboard {
struct Key;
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

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString richToolTip() const;

    // How far the keyboard's ink reaches above and below the baseline.
    struct InkBand {
        qreal above = 0;
        qreal below = 0;
    };
    static InkBand inkBand(const QFont &font);

    const Keyboard::Key &m_key;
};
