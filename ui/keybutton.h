// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

#include <memory>
#include <string_view>

class KeyCaptions;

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

    int number() const { return m_number; }
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString code() const;
    QString richToolTip() const;

    int m_number;
    std::u16string_view m_code;
    std::shared_ptr<const KeyCaptions> m_captions;
};
