// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How much a paste may bring into either pane, counted in the characters
// it brings, and what the user is told when it is too much; and the lines
// that pasted tables leave.

#include "facecheck.h"
#include "symbolface.h"
#include "messageboxcloser.h"
#include "pastedtext.h"
#include "shownwindow.h"
#include "widgettest.h"

#include <QLocale>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype MostCharacters = PastedText::MostCharacters;

QString repeatedTo(const QString &piece, qsizetype size)
{
    QString text;
    text.reserve(size + piece.size());
    while (text.size() < size)
        text += piece;
    text.truncate(size);
    return text;
}

// What the user is told when the characters themselves are too many.
QString tooManyCharacters()
{
    return u"more than %1 characters"_s.arg(QLocale().toString(MostCharacters));
}

// Ctrl+V into `pane`, with every box the paste opens answered; returns
// what the boxes said.
QStringList paste(QWidget *pane, std::unique_ptr<QMimeData> data)
{
    const MessageBoxCloser closer;
    ::paste(pane, data.release());
    QCoreApplication::processEvents();
    QStringList said;
    for (const MessageBoxCloser::Box &box : closer.boxes())
        said << box.text;
    return said;
}

std::unique_ptr<QMimeData> mime(const QString &html, const QString &text)
{
    auto data = std::make_unique<QMimeData>();
    if (!html.isNull())
        data->setHtml(html);
    if (!text.isNull())
        data->setText(text);
    return data;
}

// The pane's own text as a copy brings it back: `size` characters in short
// lines, all in the face, in far more markup than characters.
std::unique_ptr<QMimeData> ownCopy(qsizetype size)
{
    ShownWindow w;
    paste(w.symbols(), mime({}, repeatedTo(u"x\u02BCala\n"_s, size)));
    w.click(1);
    w.symbols()->selectAll();
    QTest::keyClick(w.symbols(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    auto data = std::make_unique<QMimeData>();
    data->setHtml(copied->html());
    data->setText(copied->text());
    return data;
}

// A web page's markup: each word wrapped in the elements and attributes
// that pages carry, some thirty characters of markup to one of text.
std::unique_ptr<QMimeData> webPage(qsizetype characters, bool withText = true)
{
    const QStringList words = u"Some words of a web page, one of them bold, in a line of its own."_s.split(u' ');
    QStringList spans;
    for (const QString &word : words) {
        const bool bold = word == u"bold,";
        spans << u"<span class=\"token w-12\" data-sourcepos=\"12:1-12:40\" style=\"color:#202122; "
                 u"font-size:14px\">%1%2%3</span>"_s.arg(bold ? u"<b>"_s : QString(), word,
                                                        bold ? u"</b>"_s : QString());
    }
    const QString line = u"<div class=\"mw-parser-output\" style=\"margin:0 0 0.5em 0; line-height:1.6\">"_s
        + spans.join(u' ') + u"</div>\n"_s;
    const QString lineText = words.join(u' ');
    QString html = u"<html><body>"_s;
    QString text;
    while (text.size() < characters) {
        html += line;
        text += lineText + u'\n';
    }
    html += u"</body></html>"_s;
    text.chop(1);
    return mime(html, withText ? text : QString());
}

bool anyBold(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().fontWeight() == QFont::Bold)
                return true;
        }
    }
    return false;
}

} // namespace

class TestPaste : public QObject
{
    Q_OBJECT

private slots:
    void countsCharactersNotMarkup_data();
    void countsCharactersNotMarkup();
    void refusesTooManyCharacters_data();
    void refusesTooManyCharacters();
    void codePaneHasTheSameLimit_data();
    void codePaneHasTheSameLimit();
    void pastedTextKeepsItsSize_data();
    void pastedTextKeepsItsSize();
    void tablesBringOnlyTheirLines_data();
    void tablesBringOnlyTheirLines();
};

void TestPaste::countsCharactersNotMarkup_data()
{
    QTest::addColumn<std::shared_ptr<QMimeData>>("data");
    QTest::addColumn<bool>("looksKept");
    // Markup over the limit, characters far under it.
    QTest::newRow("own text, 80,000 characters") << std::shared_ptr<QMimeData>(ownCopy(80'000)) << true;
    QTest::newRow("web page, 100,000 characters") << std::shared_ptr<QMimeData>(webPage(100'000)) << true;
    // Too much markup to parse at once: the characters come, their looks
    // stay behind.
    QTest::newRow("web page, 300,000 characters") << std::shared_ptr<QMimeData>(webPage(300'000)) << false;
}

// A paste is counted in the characters it would bring in, however much
// markup they come in.
void TestPaste::countsCharactersNotMarkup()
{
    QFETCH(std::shared_ptr<QMimeData>, data);
    QFETCH(bool, looksKept);
    QVERIFY(data->html().size() > MostCharacters);
    auto copy = mime(data->html(), data->text());

    ShownWindow w;
    QCOMPARE(paste(w.symbols(), std::move(copy)), QStringList());
    QCOMPARE(w.symbolText(), data->text());
    if (data->html().contains(u"<b>"_s))
        QCOMPARE(anyBold(*w.symbols()->document()), looksKept);
    // In the face, whether its looks came or stayed behind.
    QCOMPARE(firstNotInFace(*w.symbols()->document(), Keyboard::SymbolFace.toString()), -1);

    // The next click does what a click does.
    w.click(2);
    QCOMPARE(w.symbolText(), data->text() + u"c\u02BC"_s);
    QCOMPARE(w.codeText(), u"c&#700;"_s);
}

void TestPaste::refusesTooManyCharacters_data()
{
    QTest::addColumn<std::shared_ptr<QMimeData>>("data");
    QTest::addColumn<QString>("said");
    const QString tooMany = repeatedTo(u"ithkuil words "_s, MostCharacters + 1);
    QTest::newRow("plain text") << std::shared_ptr<QMimeData>(mime({}, tooMany)) << tooManyCharacters();
    QTest::newRow("markup, parsed") << std::shared_ptr<QMimeData>(mime(u"<p>"_s + tooMany + u"</p>"_s, {}))
                                    << tooManyCharacters();
    // The plain text beside the markup is what counts.
    QTest::newRow("markup too large to parse, with its text")
        << std::shared_ptr<QMimeData>(mime(webPage(200'000)->html(), tooMany)) << tooManyCharacters();
    // Nothing to count the characters by but the markup itself.
    QTest::newRow("markup too large to parse, alone")
        << std::shared_ptr<QMimeData>(webPage(200'000, false))
        << u"characters of markup, and it has no plain-text version to paste instead."_s;
}

// Refused pastes leave both panes as they were, and say why, truly.
void TestPaste::refusesTooManyCharacters()
{
    QFETCH(std::shared_ptr<QMimeData>, data);
    QFETCH(QString, said);

    ShownWindow w;
    w.click(1);
    const QStringList boxes = paste(w.symbols(), mime(data->html(), data->text()));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(said), qPrintable(boxes.first()));
    QCOMPARE(w.symbolText(), u"c"_s);
    QCOMPARE(w.codeText(), u"c"_s);
}

void TestPaste::codePaneHasTheSameLimit_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("at the limit") << MostCharacters;
    QTest::newRow("over it") << MostCharacters + 1;
    QTest::newRow("3,000,000") << qsizetype(3'000'000);
}

// Codes pasted back with spaces between them, as a page's source has them.
// How fast the next click is lies with bench/clickbench.cpp.
void TestPaste::codePaneHasTheSameLimit()
{
    QFETCH(qsizetype, size);
    const QString codes = repeatedTo(u"c&#700; "_s, size);
    const bool refused = size > MostCharacters;

    ShownWindow w;
    w.click(1);
    const QStringList boxes = paste(w.codes(), mime({}, codes));
    QCOMPARE(boxes.size(), refused ? 1 : 0);
    if (refused) {
        QVERIFY2(boxes.first().contains(tooManyCharacters()), qPrintable(boxes.first()));
        QCOMPARE(w.codeText(), u"c"_s);
    } else {
        QCOMPARE(w.codeText(), u"c"_s + codes);
    }
    QCOMPARE(w.symbolText(), u"c"_s);

    w.click(2);
    QCOMPARE(w.codeText(), (refused ? u"c"_s : u"c"_s + codes) + u"c&#700;"_s);
    QCOMPARE(w.symbolText(), u"cc\u02BC"_s);
}

void TestPaste::pastedTextKeepsItsSize_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::newRow("rich text in its own size") << u"<span style=\"font-size:30px\">big</span>"_s << QString() << 30;
    // Plain text is typed in, in the pane's own size.
    QTest::newRow("plain text") << QString() << u"plain"_s << 21;
}

// Pasted text shows in the face at once, and keeps the rest of its look.
void TestPaste::pastedTextKeepsItsSize()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    ShownWindow w;
    paste(w.symbols(), mime(html, text));
    QTextCursor first(w.symbols()->document());
    first.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(first.charFormat().property(QTextFormat::FontPixelSize).toInt(), pixels);
    QCOMPARE(first.charFormat().fontFamilies().toStringList(), QStringList(Keyboard::SymbolFace.toString()));
}

void TestPaste::tablesBringOnlyTheirLines_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::newRow("table") << u"<table><tr><td>one</td><td>two</td></tr><tr><td>three</td><td>four</td></tr></table>"_s
                           << u"one\ntwo\nthree\nfour"_s;
    QTest::newRow("between lines") << u"<p>before</p><table><tr><td>one</td></tr></table><p>after</p>"_s
                                   << u"before\none\nafter"_s;
    QTest::newRow("nested") << u"<table><tr><td>a<table><tr><td>b</td></tr></table></td></tr></table>"_s
                            << u"a\nb"_s;
    QTest::newRow("two tables") << u"<table><tr><td>a</td></tr></table><table><tr><td>b</td></tr></table>"_s
                                << u"a\nb"_s;
    // Empty lines the user copied stay, and so do empty cells' lines.
    const QString empty = u"<p style=\"-qt-paragraph-type:empty;\"><br /></p>"_s;
    QTest::newRow("empty lines") << u"<p>one</p>"_s + empty + empty + u"<p>two</p>"_s << u"one\n\n\ntwo"_s;
    QTest::newRow("empty lines beside a table")
        << u"<p>one</p>"_s + empty + u"<table><tr><td>cell</td></tr></table>"_s + empty + u"<p>two</p>"_s
        << u"one\n\ncell\n\ntwo"_s;
    QTest::newRow("empty cell") << u"<table><tr><td>one</td><td></td><td>three</td></tr></table>"_s
                                << u"one\n\nthree"_s;
}

void TestPaste::tablesBringOnlyTheirLines()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    ShownWindow w;
    paste(w.symbols(), mime(html, {}));
    QCOMPARE(w.symbolText(), text);
}

MORVADEL_TEST_MAIN(TestPaste)
#include "tst_paste.moc"
