// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keybutton.h"

#include "capital.h"
#include "characternames.h"
#include "htmlwriter.h"
#include "keygrid.h"
#include "keytable.h"
#include "marks.h"
#include "typing.h"
#include "undorequests.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// QAbstractButton's arrows follow the Tab order, 104 keys long; here they
// follow the grid as it is drawn instead.
std::optional<Keyboard::Direction> gridDirection(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return Keyboard::Direction::Left;
    case Qt::Key_Right:
        return Keyboard::Direction::Right;
    case Qt::Key_Up:
        return Keyboard::Direction::Up;
    case Qt::Key_Down:
        return Keyboard::Direction::Down;
    case Qt::Key_Home:
        return Keyboard::Direction::RowStart;
    case Qt::Key_End:
        return Keyboard::Direction::RowEnd;
    default:
        return std::nullopt;
    }
}

// What a focused key leaves to the text: typing, as the text would take
// it, but for a space, which presses the key; and Backspace, with Shift
// too, and Delete, which delete there as they do in the text.
bool isForTheText(const QKeyEvent &event)
{
    if ((event.key() == Qt::Key_Backspace && !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        || event.matches(QKeySequence::Delete))
        return true;
    return event.key() != Qt::Key_Space && typesText(event);
}

} // namespace

KeyButton::KeyButton(const Keyboard::Key &key, Keyboard::KeySet set, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(objectNameFor(key.number));
    setKey(key, set);
    // Reached with Tab, but a mouse click leaves the focus where the typing
    // goes.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] {
        const bool capital = std::exchange(m_shifted, false) && !m_capitalCaption.isEmpty();
        emit triggered(capital ? m_capital : *m_key, m_mouseReleasing);
    });
}

void KeyButton::setKey(const Keyboard::Key &key, Keyboard::KeySet set)
{
    m_key = &key;
    m_set = set;
    m_capitalCaption = Keyboard::capitalOf(key.caption);
    m_capitalCode = Keyboard::HtmlWriter::html(m_capitalCaption);
    m_capital = {key.number, key.column, key.row, m_capitalCaption, key.visible, m_capitalCode};
    setText(key.caption.toString());
    setAccessibleName(CharacterNames::spelledOut(text()));
    setAccessibleDescription(key.code.toString());
    // Written afresh when next asked for. Qt leaves a tooltip on screen as
    // it was until the pointer moves: one of the key that was here goes.
    if (QToolTip::isVisible() && !toolTip().isEmpty() && QToolTip::text() == toolTip())
        QToolTip::hideText();
    setToolTip(QString());
}

QString KeyButton::objectNameFor(int number)
{
    return u"key%1"_s.arg(number);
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
    QString tip = u"<p style=\"font-family:'%1'; font-size:%2px; margin:0\">%3</p><table cellpadding=\"2\">"_s
                      .arg(font().family().toHtmlEscaped())
                      .arg(QFontInfo(font()).pixelSize() * 3)
                      .arg(text().toHtmlEscaped());
    for (const char32_t c : text().toUcs4()) {
        tip += u"<tr><td>%1</td><td>%2</td></tr>"_s
                   .arg(CharacterNames::codePointLabel(c), CharacterNames::name(c).toHtmlEscaped());
    }
    //: In a key's tooltip, before the HTML character references the key types.
    tip += u"</table><p>%1 <code>%2</code></p>"_s.arg(tr("HTML:"), m_key->code.toString().toHtmlEscaped());
    if (!m_capitalCaption.isEmpty()) {
        //: In a key's tooltip, before the capital letter and its code that Shift+click types.
        tip += u"<p>%1 %2 <code>%3</code></p>"_s.arg(tr("With Shift:"), m_capitalCaption.toHtmlEscaped(),
                                                     m_capitalCode.toHtmlEscaped());
    }
    // What to type for it on the computer's keyboard.
    const QString sequence = Keyboard::keySequence(m_set, *m_key);
    if (!sequence.isEmpty()) {
        //: In a key's tooltip, before the characters that type the key on the computer's keyboard.
        tip += u"<p>%1 <code>%2</code>"_s.arg(tr("Type:"), sequence.toHtmlEscaped());
        // At a word's start the apostrophe stays one.
        if (m_key->caption == QStringView(&Keyboard::GlottalStop, 1)) {
            //: In the glottal stop's tooltip, after the apostrophe that types it.
            tip += u' ' + tr("after a letter");
        }
        tip += u"</p>"_s;
    }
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
    const InkBand band = inkBand(font());
    QPointF origin((width() - QFontMetricsF(font()).horizontalAdvance(text())) / 2,
                   std::round((height() - band.above - band.below) / 2 + band.above));
    if (isDown())
        origin += QPointF(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(origin, text());
}

KeyButton::InkBand KeyButton::inkBand(const QFont &font)
{
    // Measured once per font: every key paints with it.
    static QString measuredFont;
    static InkBand band;
    if (measuredFont != font.key()) {
        const QFontMetricsF metrics(font);
        band = {};
        // Both sets', so that a letter they share sits where it did when
        // the keys change sets.
        for (const Keyboard::KeySet set : Keyboard::KeySets) {
            for (const Keyboard::Key &key : Keyboard::keyTable(set)) {
                const QRectF ink = metrics.tightBoundingRect(key.caption.toString());
                band.above = std::max(band.above, -ink.top());
                band.below = std::max(band.below, ink.bottom());
            }
        }
        measuredFont = font.key();
    }
    return band;
}

void KeyButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses a focused key, as Space does; with Shift, either types
    // the capital.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!event->isAutoRepeat() && (enter || event->key() == Qt::Key_Space))
        m_shifted = event->modifiers() & Qt::ShiftModifier;
    if (!event->isAutoRepeat() && enter) {
        animateClick();
        return;
    }
    if (const std::optional<Keyboard::Direction> direction = gridDirection(event->key())) {
        emit moveRequested(*m_key, *direction);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    if (reportUndoKey(*this, *event))
        return;
    // Up to the window, which hands it to the text (TypingRelay), as it
    // does what reaches it from the strip.
    if (isForTheText(*event)) {
        event->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void KeyButton::mousePressEvent(QMouseEvent *event)
{
    // A click begun without Shift is not a press of Shift's own.
    m_shifted = false;
    QAbstractButton::mousePressEvent(event);
}

void KeyButton::mouseReleaseEvent(QMouseEvent *event)
{
    m_shifted = event->modifiers() & Qt::ShiftModifier;
    // The button clicks, if it does, from within its own release handler.
    const QScopedValueRollback releasing(m_mouseReleasing, true);
    QAbstractButton::mouseReleaseEvent(event);
}
