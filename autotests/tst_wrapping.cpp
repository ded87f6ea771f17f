// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The symbol pane wraps lines between words. It wraps anywhere only while
// it holds a run without a space too long to be laid out quickly that way,
// since Qt can only wrap a whole document one way or the other.

#include "longrunguard.h"
#include "shownwindow.h"
#include "widgettest.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int SlowRun = LongRunGuard::SlowRun;

// Long enough for a dozen lines, so that some line wrapped anywhere surely
// breaks inside a word.
const QString Words = u"A sentence of ordinary words, long enough to fill a few lines of the pane, "
                      u"and every one of them must stay whole when the line wraps: sentence, "
                      u"ithkuil, çʼala, elartkʰa, and the rest of them. "_s.repeated(4)
                          .trimmed();

// A web address with no space in it, of `length` characters.
QString address(int length)
{
    QString url = u"https://example.org/wiki/"_s;
    while (url.size() < length)
        url += u"Ithkuil_words_and_their_forms-"_s;
    return url.left(length);
}

// A run of letters with no place at all to break a line.
QString run(int length)
{
    return u"ithkuil"_s.repeated(length / 7 + 1).left(length);
}

void paste(SymbolEdit *pane, const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    ::paste(pane, data);
}

bool wrapsAnywhere(const SymbolEdit *pane)
{
    return pane->document()->defaultTextOption().wrapMode() == QTextOption::WrapAnywhere;
}

// Selects [from, from + length) and deletes it with the Delete key.
void deleteRange(SymbolEdit *pane, int from, int length)
{
    QTextCursor cursor = pane->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(from + length, QTextCursor::KeepAnchor);
    pane->setTextCursor(cursor);
    QTest::keyClick(pane, Qt::Key_Delete);
}

// Where the lines of the paragraph that holds `text` break inside a word.
QStringList brokenWords(const QTextDocument &document, const QString &text)
{
    document.documentLayout()->documentSize();
    QStringList broken;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text() != text)
            continue;
        const QTextLayout *layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int at = layout->lineAt(i).textStart();
            if (!text.at(at - 1).isSpace())
                broken << text.mid(at - 8, 8) + u'|' + text.mid(at, 8);
        }
        return broken;
    }
    broken << u"no paragraph holds the words"_s;
    return broken;
}

} // namespace

class TestWrapping : public QObject
{
    Q_OBJECT

private slots:
    void wordsStayWhole_data();
    void wordsStayWhole();
    void wrapsAnywhereForSlowRuns_data();
    void wrapsAnywhereForSlowRuns();
    void wrapsWordsAgainOnceNoSlowRunIsLeft();
    void codesOfALongSessionWrapAnywhere();
};

void TestWrapping::wordsStayWhole_data()
{
    QTest::addColumn<QString>("text");
    // Each ends with a line of its own for the click.
    QTest::newRow("words alone") << Words + u'\n';
    QTest::newRow("beside a 1,500-character address") << Words + u'\n' + address(1500) + u'\n' + Words + u'\n';
    QTest::newRow("beside a run just short of slow")
        << address(1500) + u'\n' + run(SlowRun - 1) + u'\n' + Words + u'\n';
}

void TestWrapping::wordsStayWhole()
{
    QFETCH(QString, text);
    ShownWindow w;
    paste(w.symbols(), text);
    w.click(1);
    QCOMPARE(brokenWords(*w.symbols()->document(), Words).join(u"; "), QString());
    QVERIFY(!wrapsAnywhere(w.symbols()));
}

void TestWrapping::wrapsAnywhereForSlowRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");
    QTest::newRow("just short") << run(SlowRun - 1) << false;
    QTest::newRow("slow") << run(SlowRun) << true;
    QTest::newRow("slow, among words") << Words + u' ' + run(SlowRun) + u' ' + Words << true;
    QTest::newRow("words, long in all") << Words.repeated(200) << false;
}

void TestWrapping::wrapsAnywhereForSlowRuns()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    ShownWindow w;
    paste(w.symbols(), text);
    QCOMPARE(wrapsAnywhere(w.symbols()), anywhere);

    // Two runs typed together into one.
    ShownWindow typed;
    paste(typed.symbols(), run(SlowRun / 2) + u' ' + run(SlowRun / 2));
    QVERIFY(!wrapsAnywhere(typed.symbols()));
    deleteRange(typed.symbols(), SlowRun / 2, 1);
    QVERIFY(wrapsAnywhere(typed.symbols()));
}

// However long the rest of the text, the pane goes back to wrapping words
// as soon as the last slow run is gone, and no sooner.
void TestWrapping::wrapsWordsAgainOnceNoSlowRunIsLeft()
{
    const QString rest = (Words + u'\n').repeated(600);
    QVERIFY(rest.size() > 10 * SlowRun);
    const QString first = run(SlowRun + 10);
    const QString second = address(SlowRun * 2 - 2);
    ShownWindow w;
    SymbolEdit *pane = w.symbols();
    paste(pane, rest + first + u'\n' + rest + second + u'\n' + Words);
    QVERIFY(wrapsAnywhere(pane));

    // An edit elsewhere, then one run taken away and the other left.
    deleteRange(pane, 0, 1);
    const int firstAt = static_cast<int>(rest.size()) - 1;
    deleteRange(pane, firstAt, static_cast<int>(first.size()));
    QVERIFY(wrapsAnywhere(pane));

    // The other broken by a space in its middle, into two runs short enough.
    QTextCursor cursor = pane->textCursor();
    cursor.setPosition(static_cast<int>(pane->toPlainText().indexOf(second)) + SlowRun - 1);
    pane->setTextCursor(cursor);
    QTest::keyClick(pane, Qt::Key_Space);
    QVERIFY(!wrapsAnywhere(pane));
    QCOMPARE(brokenWords(*pane->document(), Words).join(u"; "), QString());

    // Undone, the run is back, and so is wrapping anywhere.
    pane->undo();
    QVERIFY(wrapsAnywhere(pane));
    w.click(1);
    pane->undo();
    QVERIFY(wrapsAnywhere(pane));
}

// The code pane's text is one run without a space by design: it wraps
// anywhere as soon as the run is longer than any word.
void TestWrapping::codesOfALongSessionWrapAnywhere()
{
    ShownWindow w;
    for (int i = 0; i < 200; ++i)
        w.click(2);
    QCOMPARE(w.codes()->document()->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);
}

MORVADEL_TEST_MAIN(TestWrapping)
#include "tst_wrapping.moc"
