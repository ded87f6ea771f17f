// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a click on a key does to the two panes, on the real window: where
// the caption and the code go, the face, the caret, the focus, the undo
// steps.

#include "expectedkey.h"
#include "facecheck.h"
#include "symbolface.h"
#include "shownwindow.h"
#include "widgettest.h"

using namespace Qt::StringLiterals;

class TestKeyPress : public QObject
{
    Q_OBJECT

private slots:
    void press_data();
    void press();
    void clicksFollowEachOther();
    void clicksInTheMiddleFollowEachOther();
    void shiftTypesTheCapital_data();
    void shiftTypesTheCapital();
    void shiftedCapitalTakesMarks();
};

void TestKeyPress::press_data()
{
    // Each pane's text before the click, where its selection is (anchor,
    // caret), and the key clicked; each pane's text after it, and its caret.
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<int>("codeAnchor");
    QTest::addColumn<int>("codeCaret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("symbolsAfter");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<QString>("codesAfter");
    QTest::addColumn<int>("codeCaretAfter");

    const QString ck = u"c\u02BC"_s;
    QTest::newRow("empty panes") << QString() << 0 << 0 << QString() << 0 << 0 << 2 << ck << 2 << u"c&#700;"_s
                                 << 7;
    QTest::newRow("caret in the middle")
        << u"abcd"_s << 2 << 2 << QString() << 0 << 0 << 2 << u"ab"_s + ck + u"cd"_s << 4 << u"c&#700;"_s << 7;
    QTest::newRow("selection replaced") << u"abcd"_s << 1 << 3 << QString() << 0 << 0 << 1 << u"acd"_s << 2
                                        << u"c"_s << 1;
    QTest::newRow("selection made backwards")
        << u"abcd"_s << 3 << 1 << QString() << 0 << 0 << 1 << u"acd"_s << 2 << u"c"_s << 1;
    QTest::newRow("whole text selected") << u"old"_s << 0 << 3 << QString() << 0 << 0 << 34 << u"h\u0327"_s << 2
                                         << u"h&#807;"_s << 7;
    // The code pane's selection stays, unselected: the code goes after it.
    QTest::newRow("code selection kept") << QString() << 0 << 0 << u"<b>x</b>"_s << 3 << 4 << 4 << u"\u00E7"_s << 1
                                         << u"<b>x&ccedil;</b>"_s << 12;
    QTest::newRow("code selection made backwards")
        << QString() << 0 << 0 << u"<b>x</b>"_s << 4 << 3 << 4 << u"\u00E7"_s << 1 << u"<b>x&ccedil;</b>"_s << 12;
    QTest::newRow("all the codes selected") << QString() << 0 << 0 << u"ab"_s << 0 << 2 << 1 << u"c"_s << 1
                                            << u"abc"_s << 3;
    QTest::newRow("code caret in the middle")
        << QString() << 0 << 0 << u"ab"_s << 1 << 1 << 104 << u"\u2019"_s << 1 << u"a\u2019b"_s << 2;
    QTest::newRow("three code points") << u"x"_s << 0 << 0 << QString() << 0 << 0 << 9 << u"c\u0327\u02BCx"_s << 3
                                       << u"c&#807;&#700;"_s << 13;
    QTest::newRow("over several lines") << u"one\ntwo"_s << 1 << 5 << QString() << 0 << 0 << 69 << u"o\u00CCwo"_s
                                        << 2 << u"&Igrave;"_s << 8;
}

void TestKeyPress::press()
{
    QFETCH(QString, symbols);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, codes);
    QFETCH(int, codeAnchor);
    QFETCH(int, codeCaret);
    QFETCH(int, key);

    ShownWindow w;
    // Typed in, as the user would: the pane keeps its own format, which
    // setPlainText() would reset. Then as if it had always been there.
    w.symbols()->insertPlainText(symbols);
    w.symbols()->document()->clearUndoRedoStacks();
    w.codes()->setPlainText(codes);
    QTextCursor c = w.symbols()->textCursor();
    c.setPosition(anchor);
    c.setPosition(caret, QTextCursor::KeepAnchor);
    w.symbols()->setTextCursor(c);
    c = w.codes()->textCursor();
    c.setPosition(codeAnchor);
    c.setPosition(codeCaret, QTextCursor::KeepAnchor);
    w.codes()->setTextCursor(c);
    // The click lands wherever the focus was.
    w.codes()->setFocus();

    w.click(key);

    QTEST(w.symbolText(), "symbolsAfter");
    QTEST(w.codeText(), "codesAfter");
    // Every character in the face, and the paragraph ends too, which an
    // empty line is drawn in.
    QCOMPARE(firstNotInFace(*w.symbols()->document(), Keyboard::SymbolFace.toString()), -1);
    // Each caret right after what went in, nothing selected, focus back in
    // the symbol pane.
    QTEST(w.symbols()->textCursor().position(), "caretAfter");
    QVERIFY(!w.symbols()->textCursor().hasSelection());
    QTEST(w.codes()->textCursor().position(), "codeCaretAfter");
    QVERIFY(!w.codes()->textCursor().hasSelection());
    QCOMPARE(QApplication::focusWidget(), w.symbols());
    // One undo step in each pane takes the click back whole, and nothing
    // before it.
    w.symbols()->undo();
    QCOMPARE(w.symbolText(), symbols);
    QVERIFY(!w.symbols()->document()->isUndoAvailable());
    w.codes()->undo();
    QCOMPARE(w.codeText(), codes);
    QVERIFY(!w.codes()->document()->isUndoAvailable());
}

void TestKeyPress::clicksFollowEachOther()
{
    // Codes follow one another with nothing in between, and the symbol
    // text collects the captions in the same order.
    ShownWindow w;
    QString symbols;
    QString codes;
    for (const ExpectedKey &key : ExpectedKey::all()) {
        if (!key.visible)
            continue;
        w.click(key.number);
        symbols += key.caption;
        codes += key.code;
    }
    QCOMPARE(w.symbolText(), symbols);
    QCOMPARE(w.codeText(), codes);
}

void TestKeyPress::clicksInTheMiddleFollowEachOther()
{
    // Each letter goes after the one before, where the caret was put.
    ShownWindow w;
    type(w.symbols(), u"abc"_s);
    QTest::keyClick(w.symbols(), Qt::Key_Home);
    QTest::keyClick(w.symbols(), Qt::Key_Right);
    w.click(44);
    w.click(77);
    QCOMPARE(w.symbolText(), u"a\u0163\u00E4bc"_s);
    QCOMPARE(w.symbols()->textCursor().position(), 3);
    QCOMPARE(w.codeText(), u"&#355;&auml;"_s);
}

void TestKeyPress::shiftTypesTheCapital_data()
{
    QTest::addColumn<Keyboard::KeySet>("set");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("capital");
    QTest::addColumn<QString>("code");
    const struct {
        const char *name;
        Keyboard::KeySet set;
        int key;
        QString capital;
        QString code;
    } keys[] = {
        {"t with cedilla", Keyboard::KeySet::Ithkuil2004, 44, u"\u0162"_s, u"&#354;"_s},
        {"ejective c", Keyboard::KeySet::Ithkuil2004, 2, u"C\u02BC"_s, u"C&#700;"_s},
        // Composed, as marks typed after a capital make it.
        {"c with cedilla and apostrophe", Keyboard::KeySet::Ithkuil2004, 9, u"\u00C7\u02BC"_s, u"&#199;&#700;"_s},
        {"h with combining cedilla", Keyboard::KeySet::Ithkuil2004, 34, u"\u1E28"_s, u"&#7720;"_s},
        {"New Ithkuil, z with dot below", Keyboard::KeySet::NewIthkuil2023, 29, u"\u1E92"_s, u"&#7826;"_s},
        {"New Ithkuil, n with caron", Keyboard::KeySet::NewIthkuil2023, 13, u"\u0147"_s, u"&#327;"_s},
        // Keys without a capital type their own letter.
        {"already a capital", Keyboard::KeySet::Ithkuil2004, 69, u"\u00CC"_s, u"&Igrave;"_s},
        {"glottal stop", Keyboard::KeySet::Ithkuil2004, 104, u"\u2019"_s, u"\u2019"_s},
    };
    for (const auto &k : keys)
        QTest::newRow(k.name) << k.set << k.key << k.capital << k.code;
}

// Shift+click, Shift+Space and Shift+Enter on a key type its capital and
// the capital's code, as one step of both panes, which a mark typed next
// remakes as it remakes a key's own letter.
void TestKeyPress::shiftTypesTheCapital()
{
    QFETCH(Keyboard::KeySet, set);
    QFETCH(int, key);
    QFETCH(QString, capital);
    QFETCH(QString, code);
    for (const Qt::Key press : {Qt::Key_unknown, Qt::Key_Space, Qt::Key_Return}) {
        ShownWindow w(set);
        if (press == Qt::Key_unknown) {
            QTest::mouseClick(w.key(key), Qt::LeftButton, Qt::ShiftModifier);
        } else {
            w.key(key)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w.key(key), press, Qt::ShiftModifier);
        }
        QTRY_COMPARE(w.symbolText(), capital);
        QCOMPARE(w.codeText(), code);
        QCOMPARE(firstNotInFace(*w.symbols()->document(), Keyboard::SymbolFace.toString()), -1);
        // Without Shift, the key's own letter again.
        w.click(key);
        QCOMPARE(w.codeText(), code + ExpectedKey::all(set).at(key - 1).code);
        QTest::keyClick(w.symbols(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(w.symbols(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.symbolText().isEmpty());
        QVERIFY(w.codeText().isEmpty());
    }
}

void TestKeyPress::shiftedCapitalTakesMarks()
{
    // C, then a caron typed after it: Č in both panes.
    ShownWindow w;
    QTest::mouseClick(w.key(1), Qt::LeftButton, Qt::ShiftModifier);
    QTest::keyClicks(w.symbols(), u"^"_s);
    QCOMPARE(w.symbolText(), u"\u010C"_s);
    QCOMPARE(w.codeText(), u"&#268;"_s);
}

MORVADEL_TEST_MAIN(TestKeyPress)
#include "tst_keypress.moc"
