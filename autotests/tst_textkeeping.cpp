// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of both panes kept between runs: what comes back, when it is
// saved, and what happens to a kept file that cannot be read.

#include "messageboxcloser.h"
#include "pastedtext.h"
#include "shownwindow.h"
#include "textkeeper.h"
#include "textstore.h"
#include "widgettest.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>

#include <memory>

namespace {

// What a user sees of a text: each character and how it looks.
QString looks(const QTextDocument &document)
{
    QString seen;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // The size as drawn: the format's own, or the pane's.
            const QFont font = format.font().resolve(document.defaultFont());
            seen += u"[%1|%2|%3|%4|%5|%6|%7]"_s.arg(
                it.fragment().text(), format.fontFamilies().toStringList().join(u','),
                QString::number(format.fontWeight()), format.foreground().color().name(),
                QString::number(format.fontItalic()), QString::number(font.pixelSize()),
                QString::number(font.pointSizeF()));
        }
        seen += u'\n';
    }
    return seen;
}

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// A window keeping its text in `folder`, as the program's own does, with
// whatever it says answered and remembered.
struct KeepingWindow : ShownWindow {
    explicit KeepingWindow(const QString &folder)
    {
        window().keepText(folder);
        QCoreApplication::processEvents();
        for (const MessageBoxCloser::Box &box : closer.boxes())
            said << box.text;
    }
    MessageBoxCloser closer;
    QStringList said;
};

} // namespace

class TestTextKeeping : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void comesBackAsItWas();
    void savedSoonWithoutClosing();
    void comesBackHeldToWhatAPasteBrings();
    void longTextComesBackWithItsLooks();
    void unreadableIsSetAside_data();
    void unreadableIsSetAside();
    void unwritableTextKeepsTheWindowOpen();
    void newTextIsOneStep_data();
    void newTextIsOneStep();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString kept() const { return TextStore(m_folder->path()).fileName(); }
};

void TestTextKeeping::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
}

void TestTextKeeping::comesBackAsItWas()
{
    QString looksBefore;
    QString codesBefore;
    {
        KeepingWindow first(m_folder->path());
        QVERIFY(first.said.isEmpty());
        first.click(44);
        // Looks of its own, spaces, a no-break space, a tab, a new line
        // and a new paragraph, as a paste and typing bring them in.
        auto pasted = std::make_unique<QMimeData>();
        pasted->setHtml(u"<b>bold</b> <span style=\"color:#ff0000\">red</span><i>  it\u00a0\tx</i><br>y"
                        u"<span style=\"font-size:30px\">big</span><span style=\"font-size:7pt\">small</span>"_s);
        QGuiApplication::clipboard()->setMimeData(pasted.release());
        QTest::keyClick(first.symbols(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(first.symbols(), Qt::Key_Return);
        QTest::keyClicks(first.symbols(), u"c^"_s);
        first.click(77);
        first.codes()->setFocus();
        QTest::keyClicks(first.codes(), u" by hand"_s);
        // Carets with selections, each in its own direction.
        QTextCursor symbolCaret = first.symbols()->textCursor();
        symbolCaret.setPosition(6);
        symbolCaret.setPosition(2, QTextCursor::KeepAnchor);
        first.symbols()->setTextCursor(symbolCaret);
        QTextCursor codeCaret = first.codes()->textCursor();
        codeCaret.setPosition(3);
        codeCaret.setPosition(9, QTextCursor::KeepAnchor);
        first.codes()->setTextCursor(codeCaret);
        looksBefore = looks(*first.symbols()->document());
        codesBefore = first.codeText();
        QVERIFY(first.window().close());
    }
    KeepingWindow second(m_folder->path());
    QVERIFY(second.said.isEmpty());
    QCOMPARE(looks(*second.symbols()->document()), looksBefore);
    QCOMPARE(second.codeText(), codesBefore);
    QCOMPARE(second.symbols()->textCursor().anchor(), 6);
    QCOMPARE(second.symbols()->textCursor().position(), 2);
    QCOMPARE(second.codes()->textCursor().anchor(), 3);
    QCOMPARE(second.codes()->textCursor().position(), 9);
    // The kept text is where this run starts, not a step of it.
    QVERIFY(!second.symbols()->document()->isUndoAvailable());
    QVERIFY(!second.codes()->document()->isUndoAvailable());
}

void TestTextKeeping::savedSoonWithoutClosing()
{
    auto first = std::make_unique<KeepingWindow>(m_folder->path());
    first->click(1);
    QTest::keyClicks(first->symbols(), u"ab"_s);
    // Soon after the last change, the window still open: half a second,
    // waited for longer on a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kept()), 5000);
#ifndef Q_OS_WIN
    QCOMPARE(QFile::permissions(kept()) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
#endif
    const QByteArray saved = contentsOf(kept());
    // As after a crash: nothing more is saved once the window goes.
    first->window().removeEventFilter(first->window().findChild<TextKeeper *>());
    first.reset();
    QCOMPARE(contentsOf(kept()), saved);
    KeepingWindow second(m_folder->path());
    QCOMPARE(second.symbolText(), u"cab"_s);
    QCOMPARE(second.codeText(), u"c"_s);
    QCOMPARE(second.symbols()->textCursor().position(), 3);
}

// A kept file is no more trusted than a paste: what it names is never
// opened, and only characters and their looks come back.
void TestTextKeeping::comesBackHeldToWhatAPasteBrings()
{
    const QByteArray html = R"(<table><tr><td>a</td><td>b</td></tr></table><img src=\"kept.png\">)"
                            R"(<a href=\"https://example.org/\" title=\"tip\">link</a>)";
    write(kept(), R"({"format":1,"symbolHtml":")" + html + R"(","symbolText":"ab link",)"
                  R"("symbolCaret":{"position":99,"anchor":-5},"codes":"c","codeCaret":{"position":7,"anchor":7}})");
    write(m_folder->filePath(u"kept.png"_s), "not a picture");
    KeepingWindow window(m_folder->path());
    QVERIFY(window.said.isEmpty());
    QCOMPARE(window.symbolText(), u"a\nb\nlink"_s);
    const QTextDocument &document = *window.symbols()->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            QVERIFY(!it.fragment().charFormat().isAnchor());
            QVERIFY(!it.fragment().charFormat().isImageFormat());
            QVERIFY(it.fragment().charFormat().toolTip().isEmpty());
        }
    }
    // Carets beyond the text, or before it, come back within it.
    QCOMPARE(window.symbols()->textCursor().position(), int(window.symbolText().size()));
    QCOMPARE(window.symbols()->textCursor().anchor(), 0);
    QCOMPARE(window.codes()->textCursor().position(), 1);
}

// More markup than a paste parses, and more letters than a paste takes:
// the pane's own text comes back whole, looks and all.
void TestTextKeeping::longTextComesBackWithItsLooks()
{
    {
        const QByteArray letters(PastedText::MostCharacters + 1, 'a');
        write(kept(), R"({"format":1,"symbolHtml":")" + letters + R"(","symbolText":")" + letters
                          + R"(","symbolCaret":{"position":0,"anchor":0},"codes":"","codeCaret":{"position":0,"anchor":0}})");
        KeepingWindow window(m_folder->path());
        QVERIFY(window.said.isEmpty());
        QCOMPARE(window.symbols()->document()->characterCount() - 1, letters.size());
    }
    QByteArray html;
    QByteArray text;
    while (html.size() <= PastedText::MostHtml) {
        html += "<b>x</b><i>y</i>";
        text += "xy";
    }
    write(kept(), R"({"format":1,"symbolHtml":")" + html + R"(","symbolText":")" + text
                      + R"(","symbolCaret":{"position":0,"anchor":0},"codes":"","codeCaret":{"position":0,"anchor":0}})");
    KeepingWindow window(m_folder->path());
    QVERIFY(window.said.isEmpty());
    QCOMPARE(window.symbolText().size(), text.size());
    QTextCursor last(window.symbols()->document());
    last.movePosition(QTextCursor::End);
    QVERIFY(last.charFormat().fontItalic());
    last.movePosition(QTextCursor::Left);
    QCOMPARE(last.charFormat().fontWeight(), int(QFont::Bold));
}

void TestTextKeeping::unreadableIsSetAside_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("reason");
    const QByteArray good = R"({"format":1,"symbolHtml":"x","symbolText":"x","symbolCaret":{"position":0,"anchor":0},)"
                            R"("codes":"","codeCaret":{"position":0,"anchor":0}})";
    QTest::newRow("not JSON") << QByteArray("\x89PNG garbage") << qint64(-1) << u"damaged"_s;
    QTest::newRow("cut short") << good.first(good.size() / 2) << qint64(-1) << u"damaged"_s;
    QTest::newRow("no format") << QByteArray(good).replace(R"("format":1,)", "") << qint64(-1) << u"damaged"_s;
    QTest::newRow("field of the wrong kind")
        << QByteArray(good).replace(R"("codes":"")", R"("codes":7)") << qint64(-1) << u"damaged"_s;
    QTest::newRow("a newer format") << QByteArray(good).replace(R"("format":1)", R"("format":2)") << qint64(-1)
                                    << u"newer version"_s;
    QTest::newRow("too large") << good << TextStore::MostBytes + 1 << u"larger than"_s;
}

void TestTextKeeping::unreadableIsSetAside()
{
    QFETCH(QByteArray, contents);
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    write(kept(), contents);
    if (size >= 0)
        QVERIFY(QFile::resize(kept(), size));
    const QByteArray before = contentsOf(kept());
    QString said;
    {
        KeepingWindow window(m_folder->path());
        QCOMPARE(window.said.size(), 1);
        said = window.said.front();
        QVERIFY2(said.contains(reason), qPrintable(said));
        QVERIFY(window.symbolText().isEmpty());
        QVERIFY(window.codeText().isEmpty());
        // What is written from now on is kept anew, beside the old file.
        QTest::keyClicks(window.symbols(), u"new"_s);
        QVERIFY(window.window().close());
    }
    const QStringList files = QDir(m_folder->path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 2);
    const QString aside = files.front() == u"text.json"_s ? files.back() : files.front();
    QVERIFY2(said.contains(aside), qPrintable(said));
    QCOMPARE(contentsOf(QDir(m_folder->path()).filePath(aside)), before);
    KeepingWindow again(m_folder->path());
    QVERIFY(again.said.isEmpty());
    QCOMPARE(again.symbolText(), u"new"_s);
}

// Where nothing can be written (here a file stands where the folder would
// be, which stops root too), the user is told once while writing, and the
// first close leaves the window open with its text, to be copied.
void TestTextKeeping::unwritableTextKeepsTheWindowOpen()
{
    const QString folder = m_folder->filePath(u"file"_s);
    write(folder, "in the way");
    KeepingWindow window(folder);
    QTest::keyClicks(window.symbols(), u"abc"_s);
    QTRY_COMPARE_WITH_TIMEOUT(window.closer.boxes().size(), 1, 5000);
    QTest::keyClicks(window.symbols(), u"d"_s);
    QVERIFY(!window.window().close());
    QVERIFY(window.window().isVisible());
    QCOMPARE(window.symbolText(), u"abcd"_s);
    QCOMPARE(window.closer.boxes().size(), 2);
    QVERIFY2(window.closer.boxes().back().text.contains(u"close it again"_s),
             qPrintable(window.closer.boxes().back().text));
    QVERIFY(window.window().close());
    QCOMPARE(window.closer.boxes().size(), 2);
}

void TestTextKeeping::newTextIsOneStep_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("undoneFrom");
    QTest::newRow("symbol pane, undone in the code pane") << u"symbolEdit"_s << u"codeEdit"_s;
    QTest::newRow("code pane, undone in the symbol pane") << u"codeEdit"_s << u"symbolEdit"_s;
    QTest::newRow("a key, undone on it") << KeyButton::objectNameFor(1) << KeyButton::objectNameFor(1);
}

void TestTextKeeping::newTextIsOneStep()
{
    QFETCH(QString, from);
    QFETCH(QString, undoneFrom);
    ShownWindow shown;
    auto pasted = std::make_unique<QMimeData>();
    pasted->setHtml(u"<b style=\"color:#00f\">bold</b>"_s);
    QGuiApplication::clipboard()->setMimeData(pasted.release());
    QTest::keyClick(shown.symbols(), Qt::Key_V, Qt::ControlModifier);
    shown.click(44);
    const QString looksBefore = looks(*shown.symbols()->document());
    const QString codesBefore = shown.codeText();
    auto *newText = shown.window().findChild<QAction *>(u"newText"_s);
    QVERIFY(newText->isEnabled());

    auto *at = shown.window().findChild<QWidget *>(from);
    at->setFocus();
    QTest::keyClick(at, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(shown.symbolText().isEmpty());
    QVERIFY(shown.codeText().isEmpty());
    QVERIFY(!newText->isEnabled());

    auto *undoAt = shown.window().findChild<QWidget *>(undoneFrom);
    undoAt->setFocus();
    QTest::keyClick(undoAt, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(looks(*shown.symbols()->document()), looksBefore);
    QCOMPARE(shown.codeText(), codesBefore);
    QTest::keyClick(undoAt, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(shown.symbolText().isEmpty());
    QVERIFY(shown.codeText().isEmpty());

    // Written afresh in the pane's own looks, not the last text's.
    shown.symbols()->setFocus();
    QTest::keyClicks(shown.symbols(), u"a"_s);
    const QTextCharFormat typed = shown.symbols()->document()->begin().begin().fragment().charFormat();
    QCOMPARE(typed.fontWeight(), int(QFont::Normal));
    QVERIFY(!typed.hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(typed.fontFamilies().toStringList(), QStringList{u"Lucida Sans Unicode"_s});
}

MORVADEL_TEST_MAIN(TestTextKeeping)
#include "tst_textkeeping.moc"
