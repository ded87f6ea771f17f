// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing with the keyboard alone, on the real window: Space and Enter on a
// key type as a click does but keep the focus on the key, the arrows, Home
// and End move about the grid as it is drawn, Esc goes back to the text,
// and other typing on a key goes to the text.

#include "keytable.h"
#include "tablekey.h"
#include "testseed.h"
#include "shownwindow.h"
#include "widgettest.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

// What a key press leaves behind in both panes.
struct Outcome {
    QString symbolHtml; // text and formats, the face among them
    int symbolCaret = -1;
    bool symbolSelection = true;
    QString codes;
    int codeCaret = -1;
    QString symbolsAfterUndo;
    QString codesAfterUndo;
};

// Both panes with text in them and a selection, so that where each key
// goes shows.
void fill(ShownWindow &w)
{
    w.symbols()->setPlainText(u"abcd"_s);
    QTextCursor c = w.symbols()->textCursor();
    c.setPosition(1);
    c.setPosition(3, QTextCursor::KeepAnchor);
    w.symbols()->setTextCursor(c);
    w.codes()->setPlainText(u"xy"_s);
    c = w.codes()->textCursor();
    c.setPosition(1);
    w.codes()->setTextCursor(c);
}

Outcome outcome(ShownWindow &w)
{
    Outcome o;
    o.symbolHtml = w.symbols()->toHtml();
    o.symbolCaret = w.symbols()->textCursor().position();
    o.symbolSelection = w.symbols()->textCursor().hasSelection();
    o.codes = w.codeText();
    o.codeCaret = w.codes()->textCursor().position();
    w.symbols()->undo();
    o.symbolsAfterUndo = w.symbolText();
    w.codes()->undo();
    o.codesAfterUndo = w.codeText();
    return o;
}

KeyButton *focusedKey()
{
    return qobject_cast<KeyButton *>(QApplication::focusWidget());
}

} // namespace

class TestKeyboardOnly : public QObject
{
    Q_OBJECT

private slots:
    void pressTypesAsAClickAndKeepsTheFocus_data();
    void pressTypesAsAClickAndKeepsTheFocus();
    void writingAWord();
    void arrows_data();
    void arrows();
    void randomWalkStaysOnVisibleKeys();
    void escapeGoesBackToTheCaret();
    void tabGoesOnFromTheFocusedKey();
    void clickStillHandsTheFocusToTheText_data();
    void clickStillHandsTheFocusToTheText();
    void typingOnAKeyGoesToTheText_data();
    void typingOnAKeyGoesToTheText();
};

void TestKeyboardOnly::pressTypesAsAClickAndKeepsTheFocus_data()
{
    QTest::addColumn<int>("qtKey"); // 0: an assistive tool's press action
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("assistive press") << 0 << int(Qt::NoModifier);
}

void TestKeyboardOnly::pressTypesAsAClickAndKeepsTheFocus()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    const int number = 9;

    Outcome clicked;
    {
        ShownWindow w;
        fill(w);
        w.click(number);
        QCOMPARE(QApplication::focusWidget(), w.symbols());
        clicked = outcome(w);
    }

    ShownWindow w;
    fill(w);
    KeyButton *key = w.key(number);
    key->setFocus(Qt::TabFocusReason);
    if (qtKey) {
        QTest::keyClick(key, Qt::Key(qtKey), Qt::KeyboardModifiers(modifiers));
    } else {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(key);
        QVERIFY(button && button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // Enter and the press action animate the click.
    QTRY_COMPARE(w.codeText(), clicked.codes);
    QCOMPARE(QApplication::focusWidget(), key);
    // The caret ends after the caption although the pane has no focus.
    QCOMPARE(w.symbols()->textCursor().position(), 1 + tableKey(number).caption.size());

    const Outcome pressed = outcome(w);
    QCOMPARE(pressed.symbolHtml, clicked.symbolHtml);
    QCOMPARE(pressed.symbolCaret, clicked.symbolCaret);
    QCOMPARE(pressed.symbolSelection, false);
    QCOMPARE(pressed.codeCaret, clicked.codeCaret);
    QCOMPARE(pressed.symbolsAfterUndo, u"abcd"_s);
    QCOMPARE(pressed.codesAfterUndo, u"xy"_s);
    QCOMPARE(pressed.symbolsAfterUndo, clicked.symbolsAfterUndo);
    QCOMPARE(pressed.codesAfterUndo, clicked.codesAfterUndo);
}

void TestKeyboardOnly::writingAWord()
{
    // "ka", from the text pane, without the mouse: Tab reaches key 1,
    // Right three times key 16 (k); End the row's last key, 101, and Left
    // five times key 76 (a), across the gap before the vowels.
    ShownWindow w;
    QTest::keyClick(w.symbols(), Qt::Key_Tab);
    QCOMPARE(focusedKey(), w.key(1));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(focusedKey(), Qt::Key_Right);
    QCOMPARE(focusedKey(), w.key(16));
    QTest::keyClick(focusedKey(), Qt::Key_Space);
    QTest::keyClick(focusedKey(), Qt::Key_End);
    QCOMPARE(focusedKey(), w.key(101));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(focusedKey(), Qt::Key_Left);
    QCOMPARE(focusedKey(), w.key(76));
    QTest::keyClick(focusedKey(), Qt::Key_Return);
    QTRY_COMPARE(w.codeText(), u"ka"_s);
    QCOMPARE(w.symbolText(), u"ka"_s);
    QCOMPARE(focusedKey(), w.key(76));
}

void TestKeyboardOnly::arrows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    // Where each move leads is the grid's (tst_keygrid); here, that each
    // key of the keyboard reaches it, and that an edge keeps the focus.
    const int none = Qt::NoModifier;
    QTest::newRow("Left") << 80 << int(Qt::Key_Left) << none << 75;
    QTest::newRow("Right") << 75 << int(Qt::Key_Right) << none << 80;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << none << 1;
    QTest::newRow("Down") << 1 << int(Qt::Key_Down) << none << 2;
    QTest::newRow("Home") << 100 << int(Qt::Key_Home) << none << 5;
    QTest::newRow("End") << 5 << int(Qt::Key_End) << none << 100;
    QTest::newRow("keypad Right") << 1 << int(Qt::Key_Right) << int(Qt::KeypadModifier) << 6;
    QTest::newRow("an edge") << 104 << int(Qt::Key_Right) << none << 104;
}

void TestKeyboardOnly::arrows()
{
    QFETCH(int, from);
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    ShownWindow w;
    w.key(from)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.key(from), Qt::Key(qtKey), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget(), w.key(to));
    // Moving types nothing.
    QCOMPARE(w.symbolText(), QString());
    QCOMPARE(w.codeText(), QString());
}

void TestKeyboardOnly::randomWalkStaysOnVisibleKeys()
{
    const quint32 seed = testSeed();
    QRandomGenerator random(seed);
    const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
    ShownWindow w;
    w.key(1)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 500; ++i) {
        const Qt::Key move = moves[random.bounded(int(std::size(moves)))];
        QTest::keyClick(QApplication::focusWidget(), move);
        KeyButton *key = focusedKey();
        QVERIFY2(key, qPrintable(u"step %1, seed %2"_s.arg(i).arg(seed)));
        QVERIFY2(key->isVisible() && key->key().visible,
                 qPrintable(u"key %1, seed %2"_s.arg(key->key().number).arg(seed)));
    }
    QCOMPARE(w.symbolText(), QString());
}

void TestKeyboardOnly::escapeGoesBackToTheCaret()
{
    // The caret follows the keys typed from the grid, in the middle of the
    // text; Esc goes back to typing there.
    ShownWindow w;
    w.symbols()->setPlainText(u"abc\ndef"_s);
    QTextCursor c = w.symbols()->textCursor();
    c.setPosition(1);
    w.symbols()->setTextCursor(c);
    w.key(40)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.key(40), Qt::Key_Space);
    QTest::keyClick(w.key(40), Qt::Key_Space);
    QTest::keyClick(w.key(40), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), w.symbols());
    QCOMPARE(w.symbols()->textCursor().position(), 3);
    QVERIFY(!w.symbols()->textCursor().hasSelection());
    type(w.symbols(), u"x"_s);
    QCOMPARE(w.symbolText(), u"addxbc\ndef"_s);
    QCOMPARE(w.codeText(), u"dd"_s);
}

void TestKeyboardOnly::tabGoesOnFromTheFocusedKey()
{
    // The Tab order is the keys' numbers whatever the arrows did.
    ShownWindow w;
    w.key(75)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.key(75), Qt::Key_Right);
    QCOMPARE(focusedKey(), w.key(80));
    QTest::keyClick(focusedKey(), Qt::Key_Tab);
    QCOMPARE(focusedKey(), w.key(81));
    QTest::keyClick(focusedKey(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(focusedKey(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedKey(), w.key(79));
    QTest::keyClick(focusedKey(), Qt::Key_End);
    QTest::keyClick(focusedKey(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.codes());
}

void TestKeyboardOnly::clickStillHandsTheFocusToTheText_data()
{
    QTest::addColumn<int>("clicked");
    QTest::newRow("the focused key") << 9;
    QTest::newRow("another key") << 30;
}

void TestKeyboardOnly::clickStillHandsTheFocusToTheText()
{
    QFETCH(int, clicked);
    ShownWindow w;
    w.key(9)->setFocus(Qt::TabFocusReason);
    w.click(clicked);
    QCOMPARE(QApplication::focusWidget(), w.symbols());
    QCOMPARE(w.symbolText(), tableKey(clicked).caption.toString());
    QCOMPARE(w.codeText(), tableKey(clicked).code.toString());
}

void TestKeyboardOnly::typingOnAKeyGoesToTheText_data()
{
    QTest::addColumn<QString>("at");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selection"); // or the caret after "abc"
    QTest::addColumn<bool>("acts"); // false: the pane itself leaves it alone
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const struct {
        const char *name;
        int key;
        int modifiers;
        QString text;
        bool selection;
        bool acts;
    } presses[] = {
        {"letter over the selection", Qt::Key_Q, none, u"q"_s, true, true},
        {"letter at the caret", Qt::Key_Q, none, u"q"_s, false, true},
        {"capital", Qt::Key_Q, Qt::ShiftModifier, u"Q"_s, false, true},
        {"letter with marks", Qt::Key_unknown, none, u"\u0163"_s, false, true},
        {"digit", Qt::Key_7, none, u"7"_s, false, true},
        {"Backspace over the selection", Qt::Key_Backspace, none, QString(), true, true},
        {"Backspace at the caret", Qt::Key_Backspace, none, QString(), false, true},
        {"Delete at the caret", Qt::Key_Delete, none, QString(), false, true},
        {"keypad Delete", Qt::Key_Delete, Qt::KeypadModifier, QString(), true, true},
        // What the text takes with modifiers, it takes from a key too: AltGr,
        // which Windows reports as Ctrl+Alt; the Meta key, which Qt's editors
        // type with; Ctrl on the keypad, which is no shortcut to them; a
        // joiner, which Windows types with Ctrl+Shift.
        {"AltGr", Qt::Key_At, ctrl | Qt::AltModifier, u"@"_s, false, true},
        {"Meta and a letter", Qt::Key_Q, Qt::MetaModifier, u"q"_s, false, true},
        {"Ctrl and a keypad digit", Qt::Key_7, ctrl | Qt::KeypadModifier, u"7"_s, false, true},
        {"joiner with Ctrl+Shift", Qt::Key_unknown, ctrl | Qt::ShiftModifier, u"\u200D"_s, false, true},
        // The pane's editing shortcuts, though the system gives them a
        // letter, are no letters; a shortcut it lacks does nothing.
        {"Ctrl+A", Qt::Key_A, ctrl, u"a"_s, false, true},
        {"Ctrl+X", Qt::Key_X, ctrl, u"x"_s, true, true},
        {"Ctrl+Backspace", Qt::Key_Backspace, ctrl, QString(), false, true},
        {"Ctrl+Shift+V", Qt::Key_V, ctrl | Qt::ShiftModifier, u"V"_s, false, false},
    };
    // A key, and both parts of the strip under the keys.
    const QString places[] = {KeyButton::objectNameFor(9), u"keys2004"_s, u"typeMarksBox"_s};
    for (const QString &at : places) {
        for (const auto &press : presses) {
            QTest::addRow("%s on %s", press.name, qPrintable(at))
                << at << press.key << press.modifiers << press.text << press.selection << press.acts;
        }
    }
}

// Letters, Backspace, Delete and the editing shortcuts typed on a focused
// key or in the strip do to the symbol pane what they do when typed
// there, and the focus stays where it is for the next press; the code
// pane is left alone.
void TestKeyboardOnly::typingOnAKeyGoesToTheText()
{
    QFETCH(QString, at);
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, selection);
    QFETCH(bool, acts);
    const auto prepare = [selection](ShownWindow &w) {
        fill(w);
        if (!selection) {
            QTextCursor c = w.symbols()->textCursor();
            c.clearSelection();
            w.symbols()->setTextCursor(c);
        }
    };
    const auto press = [&](QWidget *target) {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(qtKey), text, Qt::KeyboardModifiers(modifiers));
    };

    Outcome inPane;
    {
        ShownWindow w;
        prepare(w);
        const QString before = w.symbols()->toHtml();
        const int caret = w.symbols()->textCursor().position();
        w.symbols()->setFocus();
        press(w.symbols());
        QCOMPARE(w.symbols()->toHtml() != before || w.symbols()->textCursor().position() != caret
                     || w.symbols()->textCursor().hasSelection() != selection,
                 acts);
        inPane = outcome(w);
    }

    ShownWindow w;
    prepare(w);
    auto *focused = w.window().findChild<QWidget *>(at);
    focused->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), focused);
    press(focused);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(w.codeText(), u"xy"_s);
    const Outcome there = outcome(w);
    QCOMPARE(there.symbolHtml, inPane.symbolHtml);
    QCOMPARE(there.symbolCaret, inPane.symbolCaret);
    QCOMPARE(there.symbolSelection, inPane.symbolSelection);
    QCOMPARE(there.symbolsAfterUndo, inPane.symbolsAfterUndo);
}

MORVADEL_TEST_MAIN(TestKeyboardOnly)
#include "tst_keyboardonly.moc"
