// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codeedit.h"
#include "keybutton.h"
#include "symboledit.h"
#include "keyboardwindow.h"
#include "widgethelpers.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <optional>

using namespace Qt::StringLiterals;

// The keys of `set` shown in a shown window, chosen as a user chooses
// them: a click on the choice in the strip under the keys.
inline void chooseKeys(KeyboardWindow &window, Keyboard::KeySet set)
{
    auto *choice = window.findChild<QAbstractButton *>(u"keys%1"_s.arg(Keyboard::keySetName(set)));
    Q_ASSERT(choice);
    QTest::mouseClick(choice, Qt::LeftButton);
}

// The pane's menu, as a right click in the middle of it opens it.
inline QMenu *openContextMenu(QAbstractScrollArea *pane)
{
    const QPoint at = pane->viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, pane->viewport()->mapToGlobal(at));
    QApplication::sendEvent(pane->viewport(), &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The program's window, shown and active, with its panes and keys at hand;
// with the 2004 keys, or those of `set`, whatever another test chose (or,
// given nothing, those last chosen).
class ShownWindow
{
public:
    explicit ShownWindow(std::optional<Keyboard::KeySet> set = Keyboard::KeySet::Ithkuil2004)
        : m_window(set)
        , m_symbols(m_window.findChild<SymbolEdit *>(u"symbolEdit"_s))
        , m_codes(m_window.findChild<CodeEdit *>(u"codeEdit"_s))
    {
        m_window.show();
        m_window.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_window))
            qWarning("The window did not become active");
    }

    KeyboardWindow &window() { return m_window; }
    void chooseKeys(Keyboard::KeySet set) { ::chooseKeys(m_window, set); }
    SymbolEdit *symbols() const { return m_symbols; }
    CodeEdit *codes() const { return m_codes; }

    KeyButton *key(int number) const { return keyNumbered(m_window, number); }

    // A click as the user makes it, with the mouse.
    void click(int number) const { QTest::mouseClick(key(number), Qt::LeftButton); }

    // The panes' text as it is held, lines joined by line feeds; unlike
    // toPlainText(), no-break spaces stay what they are.
    QString symbolText() const { return rawText(*m_symbols->document()); }
    QString codeText() const { return rawText(*m_codes->document()); }

    static QString rawText(const QTextDocument &document)
    {
        QString text;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block != document.begin())
                text += QLatin1Char('\n');
            text += block.text();
        }
        return text;
    }

private:
    KeyboardWindow m_window;
    SymbolEdit *m_symbols;
    CodeEdit *m_codes;
};

// Typed on the physical keyboard, one key per character, whatever the
// character: QTest's own typing knows only ASCII.
inline void type(QWidget *pane, const QString &text)
{
    for (const QChar c : text) {
        const int key = c == u' ' ? Qt::Key_Space : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(pane, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(pane, &release);
    }
}
