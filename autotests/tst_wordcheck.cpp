// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// New Ithkuil words checked in the window: the wavy underline under a word
// that breaks a rule, drawn once the caret has left it and read from a
// rendering of the pane; its finding in the tooltip and the menu, and
// "Ignore"; nothing of it in the text; the check item, remembered; the 2004
// keys, which check nothing; and the stress commands, one step of both
// panes.

#include "keyset.h"
#include "keytable.h"
#include "shownwindow.h"
#include "testseed.h"
#include "widgettest.h"
#include "wordchecker.h"
#include "wordcheckmarks.h"

#include <QAction>
#include <QHelpEvent>
#include <QClipboard>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

WordCheckMarks *marksOf(SymbolEdit *pane)
{
    return pane->findChild<WordCheckMarks *>();
}

QStringList markedWords(SymbolEdit *pane)
{
    QStringList words;
    for (const WordCheckMarks::Mark &mark : marksOf(pane)->marks()) {
        QTextCursor word(pane->document());
        word.setPosition(mark.start);
        word.setPosition(mark.end, QTextCursor::KeepAnchor);
        words.append(word.selectedText() + u": "_s + mark.finding.rule);
    }
    return words;
}

// The pixels of the pane that are the underline's red.
int redPixels(SymbolEdit *pane)
{
    const QImage image = pane->viewport()->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 110 && c.blue() < 110;
        }
    }
    return red;
}

// Where the middle of the word's letters is drawn.
QPoint pointAt(SymbolEdit *pane, int position)
{
    QTextCursor at(pane->document());
    at.setPosition(position);
    return pane->cursorRect(at).center() + QPoint(2, 0);
}

QAction *action(KeyboardWindow &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

} // namespace

class TestWordCheck : public QObject
{
    Q_OBJECT

private slots:
    void underlinedOnceTheCaretLeaves();
    void findingInTooltipAndMenu();
    void notPartOfTheText();
    void carrierChangesJudgeTheWordsAfter_data();
    void carrierChangesJudgeTheWordsAfter();
    void editsNearCarriersJudgedAsTheWholeText();
    void onlyWithTheNewIthkuilKeysAndTheItem();
    void stressCommands_data();
    void stressCommands();
    void stressOfTypedKeysIsOneStepOfBoth();
};

void TestWordCheck::underlinedOnceTheCaretLeaves()
{
    ShownWindow shown(Keyboard::KeySet::NewIthkuil2023);
    SymbolEdit *pane = shown.symbols();
    type(pane, u"Wattáu ttal"_s);
    QCOMPARE(markedWords(pane), QStringList());
    QCOMPARE(redPixels(pane), 0);
    type(pane, u" "_s);
    QCOMPARE(markedWords(pane), QStringList{u"ttal: 6.2"_s});
    QVERIFY(redPixels(pane) > 5);
    // Mended, the word loses its underline once the caret leaves it again.
    QTest::keyClick(pane, Qt::Key_Left);
    QTest::keyClick(pane, Qt::Key_Left);
    QTest::keyClick(pane, Qt::Key_Left);
    QTest::keyClick(pane, Qt::Key_Left);
    QTest::keyClick(pane, Qt::Key_Delete);
    QTest::keyClick(pane, Qt::Key_End);
    QCOMPARE(shown.symbolText(), u"Wattáu tal "_s);
    QCOMPARE(markedWords(pane), QStringList());
    QCOMPARE(redPixels(pane), 0);

    // Letters that run on longer than any word: their bits are not judged
    // one by one, and the words after them still are.
    type(pane, QString(300, u'ň') + u" ttal "_s);
    QCOMPARE(markedWords(pane), QStringList{u"ttal: 6.2"_s});
}

void TestWordCheck::findingInTooltipAndMenu()
{
    ShownWindow shown(Keyboard::KeySet::NewIthkuil2023);
    SymbolEdit *pane = shown.symbols();
    type(pane, u"kala’ ktal ktal "_s);
    QCOMPARE(markedWords(pane), (QStringList{u"kala’: 1.5"_s, u"ktal: 3.2"_s, u"ktal: 3.2"_s}));

    const QPoint at = pointAt(pane, 7);
    QHelpEvent help(QEvent::ToolTip, at, pane->viewport()->mapToGlobal(at));
    QApplication::sendEvent(pane->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), u"Rule 3.2: A word cannot begin with ‘kt’."_s);
    QToolTip::hideText();

    QContextMenuEvent click(QContextMenuEvent::Mouse, at, pane->viewport()->mapToGlobal(at));
    QApplication::sendEvent(pane->viewport(), &click);
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *finding = action(shown.window(), "wordFinding");
    QAction *ignore = action(shown.window(), "ignoreWord");
    QVERIFY(menu->actions().contains(finding) && finding->isVisible() && !finding->isEnabled());
    QCOMPARE(finding->text(), u"Rule 3.2: A word cannot begin with ‘kt’."_s);
    QCOMPARE(ignore->text(), u"Ignore ‘ktal’"_s);
    menu->close();
    ignore->trigger();
    QCOMPARE(markedWords(pane), QStringList{u"kala’: 1.5"_s});
    // Ignored for the rest of the run, wherever it is typed again.
    type(pane, u"ktal "_s);
    QCOMPARE(markedWords(pane), QStringList{u"kala’: 1.5"_s});

    // On a word without a finding, the menu has neither entry.
    QTest::keyClick(pane, Qt::Key_Home);
    const QPoint elsewhere = pointAt(pane, 13);
    QContextMenuEvent plain(QContextMenuEvent::Mouse, elsewhere, pane->viewport()->mapToGlobal(elsewhere));
    QApplication::sendEvent(pane->viewport(), &plain);
    menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(!finding->isVisible() && !ignore->isVisible());
    menu->close();
}

// Copying, the HTML command and undo see the text as typed.
void TestWordCheck::notPartOfTheText()
{
    ShownWindow shown(Keyboard::KeySet::NewIthkuil2023);
    SymbolEdit *pane = shown.symbols();
    type(pane, u"ttal "_s);
    QCOMPARE(markedWords(pane).size(), 1);
    const QString html = pane->document()->toHtml();
    QVERIFY2(!html.contains(u"underline"_s) && !html.contains(u"wave"_s), qPrintable(html));
    pane->selectAll();
    pane->copy();
    QVERIFY(!QApplication::clipboard()->mimeData()->html().contains(u"underline"_s));
    action(shown.window(), "htmlOfLetters")->trigger();
    QCOMPARE(shown.codeText(), u"ttal "_s);
    for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next())
        QVERIFY(block.layout()->formats().isEmpty());
}

void TestWordCheck::carrierChangesJudgeTheWordsAfter_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("alone") << QString();
    // Far from the text's start, only the words near an edit are judged.
    QTest::newRow("after a long text") << u"kala "_s.repeated(300);
}

// A word that becomes a carrier, or stops being one, or the hü that ends
// a carrier's phrase, changes what the words after it are.
void TestWordCheck::carrierChangesJudgeTheWordsAfter()
{
    QFETCH(QString, before);
    ShownWindow shown(Keyboard::KeySet::NewIthkuil2023);
    SymbolEdit *pane = shown.symbols();
    QTextCursor(pane->document()).insertText(before);
    pane->moveCursor(QTextCursor::End);
    type(pane, u"hl Qatar Iraq hü tal "_s);
    const QStringList foreign{u"Qatar: grammar 1.1"_s, u"Iraq: grammar 1.1"_s};
    QCOMPARE(markedWords(pane), foreign);
    QVERIFY(redPixels(pane) > 10);
    const auto caretTo = [pane](qsizetype position) {
        QTextCursor caret = pane->textCursor();
        caret.setPosition(int(position));
        pane->setTextCursor(caret);
    };

    caretTo(before.size() + 2);
    type(pane, u"a"_s);
    QCOMPARE(markedWords(pane), QStringList());
    QCOMPARE(redPixels(pane), 0);
    QTest::keyClick(pane, Qt::Key_Backspace);
    QCOMPARE(markedWords(pane), foreign);
    QVERIFY(redPixels(pane) > 10);

    // With the carrier back, the phrase ends at its hü, and without that,
    // with its first word.
    type(pane, u"a"_s);
    caretTo(before.size() + 17);
    QTest::keyClick(pane, Qt::Key_Backspace);
    QTest::keyClick(pane, Qt::Key_Backspace);
    QCOMPARE(shown.symbolText(), before + u"hla Qatar Iraq  tal "_s);
    QCOMPARE(markedWords(pane), QStringList{u"Iraq: grammar 1.1"_s});
    type(pane, u"hü"_s);
    QCOMPARE(markedWords(pane), QStringList());
    // A sentence's end closes the phrase before its hü.
    caretTo(before.size() + 14);
    type(pane, u"."_s);
    QCOMPARE(markedWords(pane), QStringList{u"Iraq: grammar 1.1"_s});
    QTest::keyClick(pane, Qt::Key_Backspace);
    QCOMPARE(markedWords(pane), QStringList());
}

// Random edits among carriers, their names and their ends, in a long
// text: after each, with the caret past the last word, the underlines are
// those of the whole text judged at once.
void TestWordCheck::editsNearCarriersJudgedAsTheWholeText()
{
    QRandomGenerator random(testSeed());
    ShownWindow shown(Keyboard::KeySet::NewIthkuil2023);
    SymbolEdit *pane = shown.symbols();
    const QStringList pieces{u"hla "_s, u"esal "_s, u"Qatar "_s, u"Iraq "_s, u"hü "_s, u". "_s, u"tal "_s,
                             u"ttal "_s, u"a"_s, u" "_s, u"\n"_s};
    QTextCursor(pane->document()).insertText(u"kala "_s.repeated(200));
    for (int step = 0; step < 300; ++step) {
        QTextCursor edit(pane->document());
        const int length = pane->document()->characterCount() - 1;
        edit.setPosition(length - 1 - int(random.bounded(std::min(length - 1, 700))));
        if (random.bounded(3) == 0)
            edit.setPosition(std::min(length, edit.position() + int(random.bounded(1, 6))), QTextCursor::KeepAnchor);
        edit.insertText(pieces.at(random.bounded(int(pieces.size()))));
        pane->moveCursor(QTextCursor::End);
        type(pane, u" "_s);
        // One mark a word part, with its first finding.
        QStringList expected;
        qsizetype last = -1;
        for (const Keyboard::WordFinding &finding : Keyboard::WordChecker::checkText(pane->toPlainText())) {
            if (finding.position != last)
                expected.append(finding.word + u": "_s + finding.rule);
            last = finding.position;
        }
        const QStringList found = markedWords(pane);
        QCOMPARE(found, expected);
    }
}

void TestWordCheck::onlyWithTheNewIthkuilKeysAndTheItem()
{
    QSettings().remove(u"checkNewIthkuilWords"_s);
    ShownWindow shown(Keyboard::KeySet::NewIthkuil2023);
    SymbolEdit *pane = shown.symbols();
    QAction *check = action(shown.window(), "checkWords");
    QVERIFY(check->isChecked() && check->isVisible());
    QVERIFY(pane->actions().contains(check));
    QVERIFY(shown.codes()->actions().contains(check));
    type(pane, u"ttal "_s);
    QCOMPARE(markedWords(pane).size(), 1);

    shown.chooseKeys(Keyboard::KeySet::Ithkuil2004);
    QCOMPARE(markedWords(pane), QStringList());
    QVERIFY(!check->isVisible());
    type(pane, u"qqq "_s);
    QCOMPARE(markedWords(pane), QStringList());
    // Back with the New Ithkuil keys, the whole text is judged again.
    shown.chooseKeys(Keyboard::KeySet::NewIthkuil2023);
    QCOMPARE(markedWords(pane), (QStringList{u"ttal: 6.2"_s, u"qqq: grammar 1.1"_s}));

    check->trigger();
    QCOMPARE(markedWords(pane), QStringList());
    QCOMPARE(redPixels(pane), 0);
    QCOMPARE(QSettings().value(u"checkNewIthkuilWords"_s).toBool(), false);
    {
        ShownWindow again(Keyboard::KeySet::NewIthkuil2023);
        QVERIFY(!action(again.window(), "checkWords")->isChecked());
    }
    check->trigger();
    QCOMPARE(markedWords(pane).size(), 2);
}

void TestWordCheck::stressCommands_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("stressed"); // empty: a message, no change
    QTest::newRow("last") << u"wattunkau"_s << u"stressLast"_s << u"wattunkáu"_s;
    QTest::newRow("next to last") << u"kalá"_s << u"stressNextToLast"_s << u"kala"_s;
    QTest::newRow("third from last") << u"mëlöla"_s << u"stressThirdFromLast"_s << u"mêlöla"_s;
    QTest::newRow("too short") << u"kala"_s << u"stressThirdFromLast"_s << QString();
}

void TestWordCheck::stressCommands()
{
    QFETCH(QString, typed);
    QFETCH(QString, command);
    QFETCH(QString, stressed);
    ShownWindow shown(Keyboard::KeySet::NewIthkuil2023);
    SymbolEdit *pane = shown.symbols();
    type(pane, u"la "_s + typed);
    QAction *stress = action(shown.window(), qPrintable(command));
    QVERIFY(stress && pane->actions().contains(stress));
    if (stressed.isEmpty()) {
        // The message box says why; closed at once.
        QTimer::singleShot(0, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        stress->trigger();
        QCOMPARE(shown.symbolText(), u"la "_s + typed);
        return;
    }
    stress->trigger();
    QCOMPARE(shown.symbolText(), u"la "_s + stressed);
    QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown.symbolText(), u"la "_s + typed);
}

// Stress placed on letters the keys typed remakes their codes too, and
// undo takes both back.
void TestWordCheck::stressOfTypedKeysIsOneStepOfBoth()
{
    ShownWindow shown(Keyboard::KeySet::NewIthkuil2023);
    const auto keyFor = [](const QString &caption) {
        for (const Keyboard::Key &key : Keyboard::keyTable(Keyboard::KeySet::NewIthkuil2023)) {
            if (key.visible && key.caption == caption)
                return key.number;
        }
        return -1;
    };
    for (const QString &letter : {u"k"_s, u"a"_s, u"l"_s, u"a"_s})
        shown.click(keyFor(letter));
    QCOMPARE(shown.symbolText(), u"kala"_s);
    QCOMPARE(shown.codeText(), u"kala"_s);
    QTest::keyClick(shown.symbols(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(shown.symbolText(), u"kalá"_s);
    QCOMPARE(shown.codeText(), u"kal&aacute;"_s);
    QTest::keyClick(shown.symbols(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown.symbolText(), u"kala"_s);
    QCOMPARE(shown.codeText(), u"kala"_s);
}

MORVADEL_TEST_MAIN(TestWordCheck)
#include "tst_wordcheck.moc"
