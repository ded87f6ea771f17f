// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keybutton.h"

#include "characternames.h"
#include "key.h"
#include "keycaptions.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>

KeyButton::KeyButton(const Keyboard::Key &key, QWidget *parent)
    : QAbstractButton(parent)
    , m_number(key.number)
    , m_code(key.code)
{
    setObjectName(QStringLiteral("TntButton%1").arg(key.number));
    setText(QString::fromUtf16(key.caption.data(), static_cast<qsizetype>(key.caption.size())));
    setAccessibleName(CharacterNames::spelledOut(text()));
    setAccessibleDescription(code());
    // Reached with Tab, but a mouse click leaves the focus where the typing
    // goes.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

QSize KeyButton::sizeHint() const
{
    return {30, 30};
}

QString KeyButton::code() const
{
    return QString::fromUtf16(m_code.data(), static_cast<qsizetype>(m_code.size()));
}

bool KeyButton::event(QEvent *event)
{
    // Written on first demand: most keys are never hovered long enough.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty())
        setToolTip(richToolTip());
    return QAbstractButton::event(event);
}

QString KeyButton::richToolTip() const
{
    // The caption three times the key's size, in the key's face, then each
    // code point by name, then what the key types into the code pane,
    // escaped so that the tooltip shows the code rather than the character.
    QString tip = QStringLiteral("<p style=\"font-family:'%1'; font-size:%2px; margin:0\">%3</p><table cellpadding=\"2\">")
                      .arg(font().family().toHtmlEscaped())
                      .arg(QFontInfo(font()).pixelSize() * 3)
                      .arg(text().toHtmlEscaped());
    for (const char32_t c : text().toUcs4()) {
        tip += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                   .arg(CharacterNames::codePointLabel(c), CharacterNames::name(c).toHtmlEscaped());
    }
    tip += QStringLiteral("</table><p>%1 <code>%2</code></p>").arg(tr("HTML:"), code().toHtmlEscaped());
    return tip;
}

void KeyButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }

    // All keys share one baseline, placed so that the band from the highest
    // mark to the lowest of the whole keyboard sits in the middle: centring
    // the line box instead would push cedillas onto the bottom edge in a
    // font with a tall line. A pressed key moves its caption like a push
    // button does.
    if (!m_captions || m_captions->fontKey() != font().key())
        m_captions = KeyCaptions::forFont(font());
    // The table's caption comes shaped; any other text is shaped here.
    const KeyCaptions::Caption &caption = m_captions->caption(m_number);
    const bool shaped = caption.text == text();
    const qreal advance = shaped ? caption.advance : QFontMetricsF(font()).horizontalAdvance(text());
    QPointF origin((width() - advance) / 2,
                   std::round((height() - m_captions->above() - m_captions->below()) / 2 + m_captions->above()));
    if (isDown())
        origin += QPointF(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    p.setPen(palette().color(QPalette::ButtonText));
    if (shaped) {
        for (const QGlyphRun &run : caption.glyphs)
            p.drawGlyphRun(origin, run);
    } else {
        p.drawText(origin, text());
    }
}

void KeyButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses a focused key, as Space does.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
