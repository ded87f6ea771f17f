// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Commands that go through the typing history: one that changes letters
// in the symbol pane, whose code follows where they are the letter a key
// has just typed, as one step of both panes, and is left alone anywhere
// else; and one that changes both panes at once.

#include "codeedit.h"
#include "symboledit.h"
#include "tablekey.h"
#include "typinghistory.h"
#include "widgettest.h"

using namespace Qt::StringLiterals;

class TestTypingHistory : public QObject
{
    Q_OBJECT

private slots:
    void replacedLettersTakeTheirCode_data();
    void replacedLettersTakeTheirCode();
    void editOfBothIsOneStep();
};

void TestTypingHistory::replacedLettersTakeTheirCode_data()
{
    QTest::addColumn<QString>("typed"); // before the keys
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<bool>("ofBoth"); // undo takes back both

    // Keys k (16) and a (76), c with the apostrophe (2).
    QTest::newRow("the key's letter") << QString() << QList<int>{16, 76} << 1 << 1 << u"\u00E1"_s
                                      << u"k\u00E1"_s << u"k&aacute;"_s << true;
    QTest::newRow("the end of the key's letter") << QString() << QList<int>{2} << 1 << 1 << u"\u02B0"_s
                                                 << u"c\u02B0"_s << u"c&#688;"_s << true;
    QTest::newRow("a letter before the key's") << QString() << QList<int>{76, 16} << 0 << 1 << u"\u00E1"_s
                                               << u"\u00E1k"_s << u"ak"_s << false;
    QTest::newRow("a typed letter") << u"a"_s << QList<int>{} << 0 << 1 << u"\u00E1"_s << u"\u00E1"_s
                                    << QString() << false;
}

void TestTypingHistory::replacedLettersTakeTheirCode()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(QString, letters);
    QFETCH(QString, symbols);
    QFETCH(QString, codes);
    QFETCH(bool, ofBoth);
    SymbolEdit symbolPane;
    CodeEdit codePane;
    TypingHistory history(symbolPane, codePane);
    symbolPane.insertPlainText(typed);
    for (const int key : keys)
        history.pressKey(tableKey(key));
    const QString symbolsBefore = symbolPane.toPlainText();
    const QString codesBefore = codePane.toPlainText();

    history.replaceLetters(position, removed, letters);
    QCOMPARE(symbolPane.toPlainText(), symbols);
    QCOMPARE(codePane.toPlainText(), codes);

    history.undo(TypingHistory::Pane::Symbols);
    QCOMPARE(symbolPane.toPlainText(), symbolsBefore);
    QCOMPARE(codePane.toPlainText(), ofBoth ? codesBefore : codes);
    history.redo(TypingHistory::Pane::Symbols);
    QCOMPARE(symbolPane.toPlainText(), symbols);
    QCOMPARE(codePane.toPlainText(), codes);
}

// Both panes emptied, as a command to start afresh would: one step of
// both, after the key presses before it.
void TestTypingHistory::editOfBothIsOneStep()
{
    SymbolEdit symbolPane;
    CodeEdit codePane;
    TypingHistory history(symbolPane, codePane);
    history.pressKey(tableKey(16));
    history.pressKey(tableKey(1));
    history.editBoth([&] {
        symbolPane.replaceLetters(0, int(symbolPane.toPlainText().size()), QString());
        codePane.replaceAllCodes(QString());
    });
    QCOMPARE(symbolPane.toPlainText(), QString());
    QCOMPARE(codePane.toPlainText(), QString());
    history.undo(TypingHistory::Pane::Codes);
    QCOMPARE(symbolPane.toPlainText(), u"kc"_s);
    QCOMPARE(codePane.toPlainText(), u"kc"_s);
    history.redo(TypingHistory::Pane::Symbols);
    QCOMPARE(symbolPane.toPlainText(), QString());
    QCOMPARE(codePane.toPlainText(), QString());
    history.undo(TypingHistory::Pane::Symbols);
    history.undo(TypingHistory::Pane::Symbols);
    QCOMPARE(symbolPane.toPlainText(), u"k"_s);
    QCOMPARE(codePane.toPlainText(), u"k"_s);
}

MORVADEL_TEST_MAIN(TestTypingHistory)
#include "tst_typinghistory.moc"
