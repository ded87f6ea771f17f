// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing the keys on the real window: the strip under the keys and both
// panes' menus, one choice between them; what the keys become, where the
// focus goes, what the panes keep; the choice remembered for the next
// start, and the marks the shown keys type.

#include "characternames.h"
#include "documentedmarks.h"
#include "expectedkey.h"
#include "keygrid.h"
#include "keysetrows.h"
#include "keysettitle.h"
#include "marks.h"
#include "shownwindow.h"
#include "widgettest.h"
#include "widgethelpers.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using Keyboard::KeySet;

namespace {

// The choice in the strip, and in a pane's menu.
QRadioButton *stripChoice(KeyboardWindow &window, KeySet set)
{
    return window.findChild<QRadioButton *>(u"keys%1"_s.arg(Keyboard::keySetName(set)));
}

// The pane's menu as a right click opens it, for `use` to work in, then
// closed.
void withMenu(QAbstractScrollArea *pane, const std::function<void(QMenu &)> &use)
{
    QPointer<QMenu> menu = openContextMenu(pane);
    QVERIFY(menu);
    use(*menu);
    if (menu)
        menu->close();
    QTRY_VERIFY(!menu);
}

QAction *menuChoice(QMenu &menu, KeySet set)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == keySetTitle(set))
            return action;
    }
    return nullptr;
}

QString remembered()
{
    return QSettings().value(u"keys"_s).toString();
}

} // namespace

class TestKeySets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartShowsThe2004Keys();
    void stripChoiceIsOneClick_data() { addKeySetRows(); }
    void stripChoiceIsOneClick();
    void stripFromTheKeyboard();
    void screenReadersHearTheChoices();
    void menusOfBothPanesShareTheChoice_data();
    void menusOfBothPanesShareTheChoice();
    void marksBoxAndCommandAreOne();

    void keysTakeTheOtherTable_data() { addKeySetRows(); }
    void keysTakeTheOtherTable();
    void tabGoesThroughTheShownKeys_data() { addKeySetRows(); }
    void tabGoesThroughTheShownKeys();
    void arrowsFollowTheShownGrid();
    void focusedKeyKeepsOrPassesTheFocus_data();
    void focusedKeyKeepsOrPassesTheFocus();
    void focusLeftForElsewhereStaysThere();
    void keyFocusedInAnInactiveWindowPassesItOn();
    void switchingKeepsBothPanes();
    void keyPressUndoneAcrossASwitch();
    void marksFollowTheShownKeys();

    void choiceIsRemembered();
    void keysForOneRunAreNotRemembered();
    void unknownRememberedChoiceShowsThe2004Keys();

private:
    std::unique_ptr<ShownWindow> m_shown;
};

void TestKeySets::init()
{
    QSettings().clear();
    m_shown = std::make_unique<ShownWindow>();
}

void TestKeySets::cleanup()
{
    m_shown.reset();
}

void TestKeySets::firstStartShowsThe2004Keys()
{
    // Made with nothing remembered, as at the first start.
    const KeyboardWindow window;
    QCOMPARE(window.keySet(), KeySet::Ithkuil2004);
    QCOMPARE(keyNumbered(window, 1)->text(), u"c"_s);
}

void TestKeySets::stripChoiceIsOneClick()
{
    QFETCH(KeySet, set);
    KeyboardWindow &window = m_shown->window();
    m_shown->chooseKeys(otherSet(set));
    QRadioButton *choice = stripChoice(window, set);
    QVERIFY(choice && !choice->isChecked());
    QTest::mouseClick(choice, Qt::LeftButton);
    QCOMPARE(window.keySet(), set);
    QVERIFY(choice->isChecked());
    QVERIFY(!stripChoice(window, otherSet(set))->isChecked());
    QCOMPARE(m_shown->key(1)->text(), ExpectedKey::all(set).at(0).caption);
    // The click leaves the focus where the typing goes.
    QCOMPARE(QApplication::focusWidget(), m_shown->symbols());
}

// Tab and Shift+Tab reach the set shown, the arrows choose the other, Tab
// goes on to the marks; the keys change as the choice does.
void TestKeySets::stripFromTheKeyboard()
{
    KeyboardWindow &window = m_shown->window();
    SymbolEdit *symbols = m_shown->symbols();
    symbols->setFocus(Qt::TabFocusReason);
    QTest::keyClick(symbols, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"typeMarksBox"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), stripChoice(window, KeySet::Ithkuil2004));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), stripChoice(window, KeySet::NewIthkuil2023));
    QCOMPARE(window.keySet(), KeySet::NewIthkuil2023);
    QCOMPARE(remembered(), u"2023"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"typeMarksBox"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!symbols->typesMarks());
    // From the code pane, Tab reaches the set now shown.
    m_shown->codes()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_shown->codes(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), stripChoice(window, KeySet::NewIthkuil2023));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(window.keySet(), KeySet::Ithkuil2004);
}

void TestKeySets::screenReadersHearTheChoices()
{
    const auto heard = [](QWidget *widget) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? u"%1 %2 %3"_s.arg(accessible->text(QAccessible::Name))
                                .arg(int(accessible->role()))
                                .arg(accessible->state().checked ? u"checked"_s : u"unchecked"_s)
                          : QString();
    };
    KeyboardWindow &window = m_shown->window();
    QWidget *box = window.findChild<QCheckBox *>(u"typeMarksBox"_s);
    const int radio = int(QAccessible::RadioButton);
    const int check = int(QAccessible::CheckBox);
    QCOMPARE(heard(stripChoice(window, KeySet::Ithkuil2004)), u"Ithkuil (2004) %1 checked"_s.arg(radio));
    QCOMPARE(heard(stripChoice(window, KeySet::NewIthkuil2023)), u"New Ithkuil (2023) %1 unchecked"_s.arg(radio));
    QCOMPARE(heard(box), u"Type Marks After Letters %1 checked"_s.arg(check));
    m_shown->chooseKeys(KeySet::NewIthkuil2023);
    QTest::keyClick(m_shown->symbols(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(heard(stripChoice(window, KeySet::Ithkuil2004)), u"Ithkuil (2004) %1 unchecked"_s.arg(radio));
    QCOMPARE(heard(stripChoice(window, KeySet::NewIthkuil2023)), u"New Ithkuil (2023) %1 checked"_s.arg(radio));
    QCOMPARE(heard(box), u"Type Marks After Letters %1 unchecked"_s.arg(check));
}

void TestKeySets::menusOfBothPanesShareTheChoice_data()
{
    QTest::addColumn<QString>("pane");
    QTest::newRow("symbol pane") << u"symbolEdit"_s;
    QTest::newRow("code pane") << u"codeEdit"_s;
}

// Two checked entries, one of them on, after the window's other commands;
// choosing one shows its keys, checks it in the strip, and is remembered.
void TestKeySets::menusOfBothPanesShareTheChoice()
{
    QFETCH(QString, pane);
    KeyboardWindow &window = m_shown->window();
    auto *widget = window.findChild<QAbstractScrollArea *>(pane);
    widget->setFocus();
    for (const KeySet set : {KeySet::NewIthkuil2023, KeySet::Ithkuil2004}) {
        withMenu(widget, [&](QMenu &menu) {
            QAction *choice = menuChoice(menu, set);
            QAction *shown = menuChoice(menu, otherSet(set));
            QVERIFY(choice && shown);
            QVERIFY(choice->isCheckable() && shown->isCheckable());
            QVERIFY(!choice->isChecked());
            QVERIFY(shown->isChecked());
            QVERIFY(choice->actionGroup() && choice->actionGroup()->isExclusive());
            QCOMPARE(choice->actionGroup(), shown->actionGroup());
            // Set apart from the commands before them.
            const QList<QAction *> actions = menu.actions();
            const qsizetype first = std::min(actions.indexOf(choice), actions.indexOf(shown));
            QVERIFY(first > 0 && actions.at(first - 1)->isSeparator());
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(choice).center());
        });
        QCOMPARE(window.keySet(), set);
        QVERIFY(stripChoice(window, set)->isChecked());
        QCOMPARE(remembered(), Keyboard::keySetName(set).toString());
        QCOMPARE(window.focusWidget(), widget);
    }
}

void TestKeySets::marksBoxAndCommandAreOne()
{
    KeyboardWindow &window = m_shown->window();
    auto *box = window.findChild<QCheckBox *>(u"typeMarksBox"_s);
    auto *command = window.findChild<QAction *>(u"typeMarks"_s);
    QVERIFY(box && command);
    QVERIFY(box->isChecked() && command->isChecked());
    QCOMPARE(box->text(), command->text());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!command->isChecked());
    QVERIFY(!m_shown->symbols()->typesMarks());
    // A click leaves the focus where the typing goes.
    QCOMPARE(QApplication::focusWidget(), m_shown->symbols());
    type(m_shown->symbols(), u"c^"_s);
    QCOMPARE(m_shown->symbolText(), u"c^"_s);
    QTest::keyClick(m_shown->symbols(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(box->isChecked());
    type(m_shown->symbols(), u" c^"_s);
    QCOMPARE(m_shown->symbolText(), u"c^ \u010D"_s);
}

// Every key as the set's oracle has it, for pointers and screen readers
// alike, after a switch from the other set.
void TestKeySets::keysTakeTheOtherTable()
{
    QFETCH(KeySet, set);
    m_shown->chooseKeys(otherSet(set));
    m_shown->chooseKeys(set);
    for (const ExpectedKey &expected : ExpectedKey::all(set)) {
        KeyButton *key = m_shown->key(expected.number);
        const QByteArray where = "key " + QByteArray::number(expected.number);
        QCOMPARE(key->isVisible(), expected.visible);
        if (!expected.visible)
            continue;
        QCOMPARE(key->text(), expected.caption);
        QCOMPARE(key->pos(), expected.place);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(key);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), where.constData());
        QCOMPARE(accessible->text(QAccessible::Name), CharacterNames::spelledOut(expected.caption));
        QCOMPARE(accessible->text(QAccessible::Description), expected.code);
        // The tooltip, written on demand, is the set's: its code and sequence.
        const QString tip = hover(key);
        QVERIFY2(tip.contains(expected.code.toHtmlEscaped()), qPrintable(tip));
        const QString sequence = Documented::sequence(expected.caption);
        QVERIFY2(tip.contains(u"<code>%1</code>"_s.arg(sequence.toHtmlEscaped())), qPrintable(tip));
    }
}

void TestKeySets::tabGoesThroughTheShownKeys()
{
    QFETCH(KeySet, set);
    m_shown->chooseKeys(otherSet(set));
    m_shown->chooseKeys(set);
    QStringList expected;
    for (const ExpectedKey &key : ExpectedKey::all(set)) {
        if (key.visible)
            expected << KeyButton::objectNameFor(key.number);
    }
    expected << u"codeEdit"_s;
    m_shown->symbols()->setFocus(Qt::TabFocusReason);
    QStringList seen;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, expected);
}

void TestKeySets::arrowsFollowTheShownGrid()
{
    m_shown->chooseKeys(KeySet::NewIthkuil2023);
    // ň, then over the empty places to c, then down to ẓ.
    m_shown->key(13)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_shown->key(13), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), m_shown->key(28));
    QTest::keyClick(m_shown->key(28), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), m_shown->key(29));
    QTest::keyClick(m_shown->key(29), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), m_shown->key(29));
    m_shown->chooseKeys(KeySet::Ithkuil2004);
    QTest::keyClick(m_shown->key(29), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), m_shown->key(30));
}

void TestKeySets::focusedKeyKeepsOrPassesTheFocus_data()
{
    QTest::addColumn<KeySet>("to");
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("after");
    QTest::newRow("a place both sets have") << KeySet::NewIthkuil2023 << 1 << 1;
    QTest::newRow("a vowel") << KeySet::NewIthkuil2023 << 77 << 77;
    QTest::newRow("an empty place, to the nearest key") << KeySet::NewIthkuil2023 << 4 << 3;
    QTest::newRow("between the consonants and the vowels") << KeySet::NewIthkuil2023 << 66 << 56;
    QTest::newRow("back to the 2004 keys") << KeySet::Ithkuil2004 << 29 << 29;
}

// Chosen with a click in the strip, which leaves the focus on the key.
void TestKeySets::focusedKeyKeepsOrPassesTheFocus()
{
    QFETCH(KeySet, to);
    QFETCH(int, focused);
    QFETCH(int, after);
    m_shown->chooseKeys(otherSet(to));
    m_shown->key(focused)->setFocus(Qt::TabFocusReason);
    m_shown->chooseKeys(to);
    QCOMPARE(QApplication::focusWidget(), m_shown->key(after));
    QVERIFY(m_shown->key(after)->isVisible());
    // And it presses the key now there.
    QTest::keyClick(m_shown->key(after), Qt::Key_Space);
    QCOMPARE(m_shown->symbolText(), ExpectedKey::all(to).at(after - 1).caption);
}

// The key panel's own focus child still names the key the focus left:
// changing the keys must not call the focus back to it.
void TestKeySets::focusLeftForElsewhereStaysThere()
{
    m_shown->key(4)->setFocus(Qt::TabFocusReason);
    m_shown->codes()->setFocus(Qt::MouseFocusReason);
    m_shown->chooseKeys(KeySet::NewIthkuil2023);
    QCOMPARE(QApplication::focusWidget(), m_shown->codes());
    m_shown->chooseKeys(KeySet::Ithkuil2004);
    QCOMPARE(QApplication::focusWidget(), m_shown->codes());
}

// While another window is active, the key keeps the window's focus without
// having the application's; the keys changed meanwhile (as an assistive
// tool may change them), the window gets the focus back on the nearest key,
// not on a hidden one.
void TestKeySets::keyFocusedInAnInactiveWindowPassesItOn()
{
    m_shown->key(4)->setFocus(Qt::TabFocusReason);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QVERIFY(!m_shown->key(4)->hasFocus());
    stripChoice(m_shown->window(), KeySet::NewIthkuil2023)->click();
    QCOMPARE(m_shown->window().keySet(), KeySet::NewIthkuil2023);
    m_shown->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_shown->window()));
    QCOMPARE(QApplication::focusWidget(), m_shown->key(3));
}

// Text, formats, carets, selections and both undo histories stay as they
// were; the next key goes where the last one ended.
void TestKeySets::switchingKeepsBothPanes()
{
    SymbolEdit *symbols = m_shown->symbols();
    CodeEdit *codes = m_shown->codes();
    type(symbols, u"la c^ "_s);
    m_shown->click(16);
    m_shown->click(77);
    QTextCursor selection = symbols->textCursor();
    selection.setPosition(1);
    selection.setPosition(4, QTextCursor::KeepAnchor);
    symbols->setTextCursor(selection);
    QTextCursor codeCaret = codes->textCursor();
    codeCaret.setPosition(1);
    codes->setTextCursor(codeCaret);
    const QString html = symbols->toHtml();
    const QString codeText = m_shown->codeText();
    const int undoSteps = symbols->document()->availableUndoSteps();
    const int codeUndoSteps = codes->document()->availableUndoSteps();

    for (const KeySet set : {KeySet::NewIthkuil2023, KeySet::Ithkuil2004, KeySet::NewIthkuil2023}) {
        m_shown->chooseKeys(set);
        QCOMPARE(symbols->toHtml(), html);
        QCOMPARE(symbols->textCursor().anchor(), 1);
        QCOMPARE(symbols->textCursor().position(), 4);
        QCOMPARE(m_shown->codeText(), codeText);
        QCOMPARE(codes->textCursor().position(), 1);
        QCOMPARE(symbols->document()->availableUndoSteps(), undoSteps);
        QCOMPARE(codes->document()->availableUndoSteps(), codeUndoSteps);
    }
    // A key of the New Ithkuil keys over the selection, its code at the
    // code pane's caret.
    m_shown->click(29);
    QCOMPARE(m_shown->symbolText(), u"l\u1E93 k\u00E4"_s);
    QCOMPARE(m_shown->codeText(), u"k&#7827;&auml;"_s);
}

// A key press is one step of both panes whatever keys show when it is
// taken back: the press was made.
void TestKeySets::keyPressUndoneAcrossASwitch()
{
    m_shown->click(1);
    m_shown->click(4);
    m_shown->chooseKeys(KeySet::NewIthkuil2023);
    m_shown->click(29);
    QCOMPARE(m_shown->symbolText(), u"c\u00E7\u1E93"_s);
    m_shown->chooseKeys(KeySet::Ithkuil2004);
    SymbolEdit *symbols = m_shown->symbols();
    QTest::keyClick(symbols, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(symbols, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_shown->symbolText(), u"c"_s);
    QCOMPARE(m_shown->codeText(), u"c"_s);
    m_shown->chooseKeys(KeySet::NewIthkuil2023);
    QTest::keyClick(symbols, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(symbols, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_shown->symbolText(), u"c\u00E7\u1E93"_s);
    QCOMPARE(m_shown->codeText(), u"c&ccedil;&#7827;"_s);
}

void TestKeySets::marksFollowTheShownKeys()
{
    SymbolEdit *symbols = m_shown->symbols();
    type(symbols, u"th it's "_s);
    m_shown->chooseKeys(KeySet::NewIthkuil2023);
    type(symbols, u"th it's "_s);
    m_shown->chooseKeys(KeySet::Ithkuil2004);
    type(symbols, u"th"_s);
    QCOMPARE(m_shown->symbolText(), u"t\u02B0 it\u02BCs th it\u2019s t\u02B0"_s);
}

void TestKeySets::choiceIsRemembered()
{
    QCOMPARE(remembered(), QString());
    m_shown->chooseKeys(KeySet::NewIthkuil2023);
    QCOMPARE(remembered(), u"2023"_s);
    m_shown.reset();
    {
        // The next start shows it.
        ShownWindow next(std::nullopt);
        QCOMPARE(next.window().keySet(), KeySet::NewIthkuil2023);
        QVERIFY(stripChoice(next.window(), KeySet::NewIthkuil2023)->isChecked());
        QCOMPARE(next.key(1)->text(), u"p"_s);
        QVERIFY(!next.key(4)->isVisible());
        next.chooseKeys(KeySet::Ithkuil2004);
    }
    QCOMPARE(KeyboardWindow().keySet(), KeySet::Ithkuil2004);
}

// What --keys asks for shows in its run, and the choice last made in a
// window is still there for the next.
void TestKeySets::keysForOneRunAreNotRemembered()
{
    m_shown->chooseKeys(KeySet::NewIthkuil2023);
    m_shown.reset();
    {
        const KeyboardWindow oneRun(KeySet::Ithkuil2004);
        QCOMPARE(oneRun.keySet(), KeySet::Ithkuil2004);
    }
    QCOMPARE(remembered(), u"2023"_s);
    QCOMPARE(KeyboardWindow().keySet(), KeySet::NewIthkuil2023);
}

void TestKeySets::unknownRememberedChoiceShowsThe2004Keys()
{
    QSettings().setValue(u"keys"_s, u"1999"_s);
    QCOMPARE(KeyboardWindow().keySet(), KeySet::Ithkuil2004);
}

MORVADEL_TEST_MAIN(TestKeySets)
#include "tst_keysets.moc"
