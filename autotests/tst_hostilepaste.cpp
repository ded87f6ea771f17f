// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever is pasted or dropped into the symbol pane, the window keeps
// answering, the text already in the panes stays, and only characters and
// their formats come in.

#include "bringin.h"
#include "symbolface.h"
#include "shownwindow.h"
#include "facecheck.h"
#include "messageboxcloser.h"
#include "widgettest.h"

#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextFrame>
#include <QUrl>
#include <QScopeGuard>
#include <QFile>

#include <memory>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<QMimeData> mimeData(const QString &format, const QByteArray &bytes, const QString &text)
{
    auto data = std::make_unique<QMimeData>();
    if (format.isEmpty())
        data->setText(text);
    else
        data->setData(format, bytes);
    return data;
}

QByteArray repeated(const QByteArray &piece, qsizetype size)
{
    QByteArray out;
    out.reserve(size + piece.size());
    while (out.size() < size)
        out += piece;
    return out;
}

QString allControlCharacters()
{
    QString s;
    for (char16_t c = 0; c < 0x20; ++c)
        s += QChar(c);
    for (char16_t c : {u'\x7f', u'\x85', u'\xa0', u'\xad'})
        s += QChar(c);
    // Bidi embeddings, overrides and isolates, left open on purpose, joiners,
    // the byte order mark, non-characters and lone surrogates.
    for (char16_t c : {0x202E, 0x202B, 0x202A, 0x202D, 0x2066, 0x2067, 0x2068, 0x200F, 0x200E, 0x061C, 0x200D,
                       0x200C, 0xFEFF, 0xFFFE, 0xFFFF, 0xFFFC, 0xFFFD, 0xFDD0, 0xFDD1, 0xDC00, 0xD800, 0x2028, 0x2029})
        s += QChar(c);
    s += u"שלום abc مرحبا\u202E123";
    return s;
}

QByteArray richHtml()
{
    return QByteArrayLiteral(
        "<html><head><style>p { color: red; font-size: 40px } td { background-image: url(file:///dev/zero) }</style>"
        "<link rel=\"stylesheet\" href=\"file:///dev/zero\"/></head>"
        "<body style=\"font-family: Courier; font-size: 30pt\">"
        "<p><b>Bold</b> <i style=\"font-family: 'DejaVu Serif'\">italic</i> <a href=\"http://192.0.2.1/x\">link</a>"
        "<img src=\"file:///dev/zero\" width=\"100000\" height=\"100000\"/><img src=\"qrc:/x.png\"/></p>"
        "<table border=\"1\"><tr><td>one</td><td>two<table><tr><td>inner</td></tr></table></td></tr></table>"
        "<ol><li>first</li><li>second</li></ol>"
        "<span style=\"font-size: 2000pt; letter-spacing: 1000px\">Big</span>"
        "<span style=\"font-size: -5pt; font-weight: 2000\">odd</span>"
        "<hr/><pre>pre\tformatted</pre><object data=\"file:///dev/zero\"></object></body></html>");
}

QByteArray nestedHtml(int depth)
{
    QByteArray html;
    for (int i = 0; i < depth; ++i)
        html += "<div><b><table><tr><td>";
    html += "deep";
    for (int i = 0; i < depth; ++i)
        html += "</td></tr></table></b></div>";
    return html;
}

struct Case {
    const char *name;
    QString format;
    QByteArray bytes;
    QString text;
    bool refused = false;
};

std::vector<Case> hostileCases()
{
    const QString plain = u"text/plain"_s;
    const QString html = u"text/html"_s;
    const QByteArray invalidUtf8("\xC3\x28 \xA0\xA1 \xE2\x28\xA1 \xF0\x90\x28\xBC \xF8\xA1\xA1\xA1\xA1 \xFF\xFE"
                                 " \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82");
    QString marks = u"a"_s;
    for (int i = 0; i < 5000; ++i)
        marks += QChar(char16_t(0x0300 + i % 0x70));

    return {
        {"1M-character line", plain, repeated("ithkuil\xC5\xA1\xC4\x8D", 1'000'000), {}},
        {"20 MB of lines", plain, repeated("The quick brown fox jumps over the lazy dog, \xC3\xA7\xC4\x8D\xC5\xA1.\n",
                                           20'000'000), {}, true},
        {"combining marks", {}, {}, marks},
        {"control and bidi", {}, {}, allControlCharacters()},
        {"invalid UTF-8 text", plain, invalidUtf8, {}},
        {"invalid UTF-8 html", html, invalidUtf8, {}},
        {"rich html", html, richHtml(), {}},
        {"nested html", html, nestedHtml(300), {}},
        {"1.5 MB of rich html", html,
         repeated("<p><b style=\"color:red\">word</b> <i>\xC4\x8D\xC5\xA1</i> <span style=\"font-size:30px\">x</span></p>\n",
                  1'500'000), {}},
        {"20 MB of rich html", html, repeated("<p><b>word</b> <i>word</i></p>\n", 20'000'000), {}, true},
    };
}

// A pane's text after a paste into it, with the caret after its first
// character: untouched when the paste was refused, otherwise the old text
// on both sides of something new.
void checkKeptOrRefused(const QString &pasted, const QString &before, bool refused)
{
    if (refused) {
        QCOMPARE(pasted, before);
    } else {
        QVERIFY(pasted.startsWith(before.left(1)));
        QVERIFY(pasted.endsWith(before.mid(1)));
        QVERIFY(pasted.size() > before.size());
    }
}

// A window with three keys typed and `pane`'s caret inside them, so that
// whatever comes in lands between text that must survive it.
template<typename Pane>
void typeAndPlaceCaret(ShownWindow &w, Pane *pane)
{
    for (int key : {1, 2, 3})
        w.click(key);
    QTextCursor caret = pane->textCursor();
    caret.setPosition(1);
    pane->setTextCursor(caret);
}

// Clicks key 2 and waits until it is handled and drawn.
void clickAndDraw(ShownWindow &w)
{
    w.click(2);
    w.window().repaint();
    QCoreApplication::processEvents();
}

} // namespace

class TestHostilePaste : public QObject
{
    Q_OBJECT

private slots:
    void hostileInput_data();
    void hostileInput();
    void hostileTextInTheCodePane_data();
    void hostileTextInTheCodePane();
    void richTextKeepsOnlyCharactersAndLooks();
    void controlCharactersArriveAsTheyAre();
    void nothingNamedIsOpened();
};

void TestHostilePaste::hostileInput_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("refused");

    for (const Case &c : hostileCases()) {
        QTest::addRow("%s, pasted", c.name) << c.format << c.bytes << c.text << Route::Paste << c.refused;
        QTest::addRow("%s, dropped", c.name) << c.format << c.bytes << c.text << Route::Drop << c.refused;
    }
}

void TestHostilePaste::hostileInput()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(Route, route);
    QFETCH(bool, refused);

    ShownWindow w;
    typeAndPlaceCaret(w, w.symbols());
    const QString before = w.symbolText();
    const QString codes = w.codeText();

    {
        const MessageBoxCloser closer;
        bringIn(w.symbols(), mimeData(format, bytes, text), route);
        QCoreApplication::processEvents();
        // Too much to lay out at once is turned away, and the user told so.
        QCOMPARE(closer.boxes().size(), refused ? 1 : 0);
    }

    const QString pasted = w.symbolText();
    checkKeptOrRefused(pasted, before, refused);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(w.codeText(), codes);
    QVERIFY(!pasted.contains(QChar::ObjectReplacementCharacter));
    // In the face as it came in.
    QCOMPARE(firstNotInFace(*w.symbols()->document(), Keyboard::SymbolFace.toString()), -1);

    // The window still answers: the next click is handled, drawn, and
    // does what a click does. How long it takes is measured in bench/.
    const int at = w.symbols()->textCursor().position();
    clickAndDraw(w);

    QCOMPARE(w.symbolText(), QString(pasted).insert(at, u"c\u02BC"_s));
    QCOMPARE(w.codeText(), codes + u"c&#700;"_s);
    QCOMPARE(firstNotInFace(*w.symbols()->document(), Keyboard::SymbolFace.toString()), -1);
    QCOMPARE(w.symbols()->textCursor().position(), at + 2);
    QCOMPARE(w.window().focusWidget(), w.symbols());
}

void TestHostilePaste::hostileTextInTheCodePane_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    for (const Case &c : hostileCases()) {
        if (c.format.isEmpty() || c.format == u"text/plain")
            QTest::newRow(c.name) << c.format << c.bytes << c.text << c.refused;
    }
}

// The code pane takes plain text only, the toolkit's own way, and no more
// of it than the symbol pane; a click must still do all it does, whatever
// was pasted.
void TestHostilePaste::hostileTextInTheCodePane()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, refused);

    ShownWindow w;
    typeAndPlaceCaret(w, w.codes());
    const QString symbols = w.symbolText();
    const QString before = w.codeText();
    w.codes()->setFocus();

    {
        const MessageBoxCloser closer;
        QGuiApplication::clipboard()->setMimeData(mimeData(format, bytes, text).release());
        QTest::keyClick(w.codes(), Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(closer.boxes().size(), refused ? 1 : 0);
    }
    const QString pasted = w.codeText();
    checkKeptOrRefused(pasted, before, refused);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(w.symbolText(), symbols);

    const int at = w.codes()->textCursor().position();
    clickAndDraw(w);
    QCOMPARE(w.codeText(), QString(pasted).insert(at, u"c&#700;"_s));
    QCOMPARE(w.symbolText(), symbols + u"c\u02BC"_s);
    QCOMPARE(w.window().focusWidget(), w.symbols());
}

void TestHostilePaste::richTextKeepsOnlyCharactersAndLooks()
{
    ShownWindow w;
    w.click(1);
    auto data = std::make_unique<QMimeData>();
    data->setHtml(u"<p><b style=\"font-size:30px; color:#800000\">Bold</b> "
                                 "<a href=\"http://192.0.2.1/\" title=\"tip\">link</a><img src=\"x.png\"/></p>"
                                 "<table><tr><td>one</td><td><i>two</i></td></tr></table>"_s);
    bringIn(w.symbols(), std::move(data), Route::Paste);

    // The table's cells come in as lines, the image not at all.
    QCOMPARE(w.symbolText().left(18), u"cBold link\none\ntwo"_s);
    QTextDocument *doc = w.symbols()->document();
    QCOMPARE(doc->rootFrame()->childFrames().size(), 0);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            QVERIFY(!format.isImageFormat());
            QVERIFY(!format.isAnchor());
            QVERIFY(format.anchorHref().isEmpty());
            QVERIFY(format.toolTip().isEmpty());
            if (it.fragment().text() == u"Bold") {
                QCOMPARE(format.fontWeight(), int(QFont::Bold));
                QCOMPARE(format.property(QTextFormat::FontPixelSize).toInt(), 30);
                QCOMPARE(format.foreground().color(), QColor(0x80, 0, 0));
            }
            if (it.fragment().text() == u"two")
                QVERIFY(format.fontItalic());
        }
    }
}

void TestHostilePaste::controlCharactersArriveAsTheyAre()
{
    // Nothing typed before is lost, and the characters come in unchanged
    // but for line ends, which become lines, and the marks that would pose
    // as embedded objects or frames.
    ShownWindow w;
    w.click(1);
    QString expected = allControlCharacters();
    expected.remove(QChar(0xFFFC)).remove(QChar(0xFDD0)).remove(QChar(0xFDD1));
    expected.replace(u"\r\n"_s, u"\n"_s)
        .replace(u'\r', u'\n')
        .replace(QChar::ParagraphSeparator, u'\n');
    bringIn(w.symbols(), mimeData({}, {}, allControlCharacters()), Route::Paste);
    QCOMPARE(w.symbolText(), u'c' + expected);
}

void TestHostilePaste::nothingNamedIsOpened()
{
#ifdef Q_OS_LINUX
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"probe.png", "probe.css", "probe.html"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("p { color: red }");
    }
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const auto closeWatch = qScopeGuard([watch] { close(watch); });
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_OPEN | IN_ACCESS) >= 0);

    const QString url = QUrl::fromLocalFile(dir.path()).toString();
    const QString html =
        u"<html><head><link rel=\"stylesheet\" href=\"%1/probe.css\"/>"
                       "<style>@import url(%1/probe.css); b { background-image: url(%1/probe.png) }</style></head>"
                       "<body background=\"%1/probe.png\"><img src=\"%1/probe.png\"/><img src=\"%2/probe.png\"/>"
                       "<b>x</b><a href=\"%1/probe.html\">link</a><img src=\"qrc:/probe.png\"/>"
                       "<img src=\"http://127.0.0.1:9/probe.png\"/>"
                       "<table background=\"%1/probe.png\"><tr><td style=\"background-image:url(%1/probe.png)\">"
                       "cell</td></tr></table></body></html>"_s
            .arg(url, dir.path());

    ShownWindow w;
    w.click(1);
    for (const Route route : {Route::Paste, Route::Drop}) {
        auto rich = std::make_unique<QMimeData>();
        rich->setHtml(html);
        bringIn(w.symbols(), std::move(rich), route);
        // A file dropped from a file manager comes in as its name.
        auto file = std::make_unique<QMimeData>();
        file->setUrls({QUrl::fromLocalFile(dir.filePath(u"probe.html"_s))});
        bringIn(w.symbols(), std::move(file), route);
    }
    w.click(2);
    w.symbols()->undo();
    w.symbols()->redo();
    w.window().grab();
    QCoreApplication::processEvents();

    QVERIFY(w.symbolText().contains(u"probe.html"_s));
    char events[4096];
    QCOMPARE(read(watch, events, sizeof events), ssize_t(-1));
#else
    QSKIP("Needs inotify to see files being opened");
#endif
}

MORVADEL_TEST_MAIN(TestHostilePaste)
#include "tst_hostilepaste.moc"
