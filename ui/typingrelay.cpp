// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "typingrelay.h"

#include "typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTextEdit>

#include <memory>

namespace {

// What the pane does with keys, besides typing, that is an edit of its
// text or its clipboard rather than a move of its caret.
constexpr QKeySequence::StandardKey EditingKeys[] = {
    QKeySequence::SelectAll,         QKeySequence::Copy,           QKeySequence::Cut,
    QKeySequence::Paste,             QKeySequence::Undo,           QKeySequence::Redo,
    QKeySequence::Delete,            QKeySequence::Backspace,      QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,   QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine,
};

} // namespace

TypingRelay::TypingRelay(QWidget *window, QTextEdit *symbols, QWidget *codes)
    : QObject(window)
    , m_window(window)
    , m_symbols(symbols)
    , m_codes(codes)
{
    window->installEventFilter(this);
}

bool TypingRelay::isForTheText(const QKeyEvent &event)
{
    // Backspace with Shift too, as the pane takes it.
    if (event.key() == Qt::Key_Backspace && !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return true;
    for (const QKeySequence::StandardKey editing : EditingKeys) {
        if (event.matches(editing))
            return true;
    }
    return typesText(event);
}

bool TypingRelay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress || m_relaying)
        return false;
    // Come up unhandled from the panes themselves, they stay unhandled.
    QWidget *focused = QApplication::focusWidget();
    for (const QWidget *pane : {static_cast<QWidget *>(m_symbols), m_codes}) {
        if (focused && (focused == pane || pane->isAncestorOf(focused)))
            return false;
    }
    const auto *press = static_cast<QKeyEvent *>(event);
    if (!isForTheText(*press))
        return false;
    const QScopedValueRollback relaying(m_relaying, true);
    // As the key press it was, so that whatever the pane makes of typing
    // holds here too.
    const std::unique_ptr<QKeyEvent> copy(press->clone());
    QCoreApplication::sendEvent(m_symbols, copy.get());
    return true;
}
