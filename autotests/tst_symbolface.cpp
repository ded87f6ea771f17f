// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The symbol face, given to text as it comes in: whatever brings text into
// the symbol pane, and whatever undo and redo bring back, every state of
// the text is in the face, with its sizes, weights, styles and colours as
// they came. On a bare document against plain Qt, and on the real window.

#include "bringin.h"
#include "facecheck.h"
#include "keytable.h"
#include "symbolface.h"
#include "pastedtext.h"
#include "shownwindow.h"
#include "tablekey.h"
#include "widgettest.h"

#include <QInputMethodEvent>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString Face = Keyboard::SymbolFace.toString();

QTextCharFormat face()
{
    QTextCharFormat format;
    format.setProperty(QTextFormat::FontFamily, Face);
    format.setFontFamilies({Face});
    return format;
}

// Pasted and dropped text as other programs offer it: in other faces, in
// either family property or both, in several, in none.
const std::array<QString, 6> RichText{
    u"<span style=\"font-family:'DejaVu Serif'; font-size:14pt; font-weight:700\">ç</span>a"_s,
    u"<p style=\"font-family:'DejaVu Sans Mono'\">one</p><p></p><p><i>thr</i>ee</p>"_s,
    u"<b style=\"font-size:30px\">x</b><br/><span style=\"font-family:Lucida Sans Unicode\">ʼ</span>"_s,
    u"<div style=\"font-family:'DejaVu Sans', serif\">ġ<span style=\"font-family:monospace\">h</span></div>"_s,
    u"<p style=\"font-size:8pt\"><span style=\"font-family:'Lucida Sans Unicode','DejaVu Sans'\">q</span></p>"_s,
    u"<table><tr><td style=\"color:#800\">cell</td><td><u>two</u></td></tr></table>"_s,
};

// As the clipboard brings it: HTML from a browser, Qt's own rich text from
// another Qt program, or plain text with lines.
std::unique_ptr<QMimeData> randomPaste(QRandomGenerator &random)
{
    auto data = std::make_unique<QMimeData>();
    const QString html = RichText[random.bounded(static_cast<quint32>(RichText.size()))];
    switch (random.bounded(3)) {
    case 0:
        data->setHtml(html);
        break;
    case 1:
        data->setData(u"application/x-qrichtext"_s, html.toUtf8());
        break;
    default:
        data->setText(u"pl\nain"_s);
        break;
    }
    return data;
}

QString describe(const QTextFormat &format)
{
    QStringList parts;
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.begin(); it != properties.end(); ++it)
        parts << u"%1=%2"_s.arg(it.key()).arg(it.value().toString());
    return parts.join(QLatin1Char(' '));
}

// Every character's format, paragraph ends included.
std::vector<QTextCharFormat> characterFormats(const QTextDocument &document)
{
    std::vector<QTextCharFormat> formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        formats.push_back(block.charFormat());
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            for (int i = 0; i < it.fragment().length(); ++i)
                formats.push_back(it.fragment().charFormat());
        }
    }
    return formats;
}

// A document as the pane starts it: typing begins in the face at the
// pane's size.
void startAsThePane(QTextDocument &document)
{
    QTextCharFormat own = face();
    own.setProperty(QTextFormat::FontPixelSize, 21);
    document.setUndoRedoEnabled(false);
    QTextCursor(&document).setBlockCharFormat(own);
    document.setUndoRedoEnabled(true);
}

} // namespace

class TestSymbolFace : public QObject
{
    Q_OBJECT

private slots:
    void matchesFacingEverything_data();
    void matchesFacingEverything();
    void everyStateIsInTheFace_data();
    void everyStateIsInTheFace();
};

void TestSymbolFace::matchesFacingEverything_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 12; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Random edits of every kind, on a bare document that takes text as the
// pane does, the face given to pastes as they go in, and on one that takes
// it as plain Qt does, without the face. After every step, undo and redo
// included, the first must be exactly what the second becomes when the
// face is merged into every character of it, its paragraph ends included.
void TestSymbolFace::matchesFacingEverything()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);

    QTextDocument ours;
    QTextDocument plain;
    startAsThePane(ours);
    startAsThePane(plain);

    // Each step does the same to both documents, at the same place.
    QTextCursor ourCaret(&ours);
    QTextCursor plainCaret(&plain);
    auto both = [&](const std::function<void(QTextCursor &)> &edit) {
        edit(ourCaret);
        edit(plainCaret);
    };
    auto select = [&](int anchor, int position) {
        both([&](QTextCursor &c) {
            c.setPosition(anchor);
            c.setPosition(position, QTextCursor::KeepAnchor);
        });
    };

    for (int step = 0; step < 150; ++step) {
        const int length = ours.characterCount() - 1;
        const int a = static_cast<int>(random.bounded(length + 1));
        const int b = static_cast<int>(random.bounded(length + 1));
        QString what;
        switch (random.bounded(8)) {
        case 0: // typing, in the caret's format, over a selection or not
            select(a, random.bounded(2) ? a : b);
            both([](QTextCursor &c) { c.insertText(u"ab"_s); });
            what = u"type at %1"_s.arg(a);
            break;
        case 1: // Enter or Shift+Enter, as the pane types them
            select(a, b);
            if (random.bounded(2))
                both([](QTextCursor &c) { c.insertBlock(); });
            else
                both([](QTextCursor &c) { c.insertText(QString(QChar::LineSeparator)); });
            what = u"new line over %1..%2"_s.arg(a).arg(b);
            break;
        case 2: { // a paste or a drop, over a selection or not
            const std::unique_ptr<QMimeData> data = randomPaste(random);
            select(a, b);
            PastedText(data.get(), face()).insert(ourCaret);
            PastedText(data.get(), QTextCharFormat()).insert(plainCaret);
            what = u"paste over %1..%2: %3"_s.arg(a).arg(b).arg(data->formats().join(u' '));
            break;
        }
        case 3:
            select(a, b);
            both([](QTextCursor &c) { c.removeSelectedText(); });
            what = u"delete %1..%2"_s.arg(a).arg(b);
            break;
        case 4:
            ours.undo(&ourCaret);
            plain.undo(&plainCaret);
            what = u"undo"_s;
            break;
        case 5:
            ours.redo(&ourCaret);
            plain.redo(&plainCaret);
            what = u"redo"_s;
            break;
        default: { // a key press, sometimes over a selection
            const int key = 1 + static_cast<int>(random.bounded(Keyboard::VisibleKeyCount));
            if (random.bounded(3) == 0)
                select(a, b);
            const QString caption = tableKey(key).caption.toString();
            both([&](QTextCursor &c) {
                c.beginEditBlock();
                c.insertText(caption);
                c.endEditBlock();
            });
            what = u"key %1"_s.arg(key);
            break;
        }
        }

        const QByteArray where = u"after step %1, %2"_s.arg(step).arg(what).toUtf8();
        QCOMPARE(ours.toPlainText(), plain.toPlainText());
        const std::vector<QTextCharFormat> ourFormats = characterFormats(ours);
        std::vector<QTextCharFormat> theirs = characterFormats(plain);
        for (QTextCharFormat &format : theirs)
            format.merge(face());
        QCOMPARE(ourFormats.size(), theirs.size());
        for (std::size_t i = 0; i < ourFormats.size(); ++i) {
            QVERIFY2(ourFormats[i] == theirs[i],
                     (where + " at " + QByteArray::number(qulonglong(i)) + ": " + describe(ourFormats[i]).toUtf8()
                      + " / " + describe(theirs[i]).toUtf8())
                         .constData());
        }
        QVERIFY2(firstNotInFace(ours, Face) == -1, where.constData());
        // Nothing the face does moves the caret.
        QVERIFY2(ourCaret.position() == plainCaret.position(),
                 (where + " caret " + QByteArray::number(ourCaret.position()) + " / "
                  + QByteArray::number(plainCaret.position()))
                     .constData());
    }
}

// Steps, one letter each, on the real window: t types "ab"; k clicks a
// key; s selects all the text; p pastes plain text with a line; h pastes
// HTML in other faces, sizes and weights, with a table; q pastes Qt's own
// rich text; x cuts the selection and v pastes it back; d drops HTML at the
// caret; f drops a file, which comes in as its name; i commits a letter
// from an input method, and c composes one first; n and l type Enter and
// Shift+Enter; a deletes all the text (Ctrl+A, Delete); u and r undo and
// redo.
void TestSymbolFace::everyStateIsInTheFace_data()
{
    QTest::addColumn<QString>("steps");
    QTest::newRow("typing") << u"t"_s;
    QTest::newRow("keys between typing") << u"ktkt"_s;
    QTest::newRow("plain paste, then typing") << u"pt"_s;
    QTest::newRow("HTML, then typing") << u"ht"_s;
    QTest::newRow("HTML over a selection") << u"tkshtk"_s;
    QTest::newRow("Qt's rich text") << u"qt"_s;
    QTest::newRow("cut and pasted back") << u"htsxvv"_s;
    QTest::newRow("drops") << u"dtft"_s;
    QTest::newRow("input methods") << u"hicit"_s;
    QTest::newRow("new lines in an empty pane") << u"nnntnlt"_s;
    QTest::newRow("new lines after a paste") << u"hnnlntt"_s;
    QTest::newRow("all deleted, then typing") << u"htatnt"_s;
    QTest::newRow("undo and redo") << u"htkuuurrrt"_s;
    QTest::newRow("undo of everything deleted") << u"hdatuut"_s;
}

void TestSymbolFace::everyStateIsInTheFace()
{
    QFETCH(QString, steps);
    ShownWindow w;
    SymbolEdit *symbols = w.symbols();
    symbols->setFocus();
    auto html = [](const QString &text) {
        auto data = std::make_unique<QMimeData>();
        data->setHtml(text);
        return data;
    };
    auto commit = [symbols](const QString &preedit, const QString &text) {
        if (!preedit.isEmpty()) {
            QInputMethodEvent composing(preedit, {});
            QCoreApplication::sendEvent(symbols, &composing);
        }
        QInputMethodEvent done;
        done.setCommitString(text);
        QCoreApplication::sendEvent(symbols, &done);
    };

    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString before = w.symbolText();
        switch (steps.at(i).unicode()) {
        case 't':
            type(symbols, u"ab"_s);
            break;
        case 'k':
            w.click(9);
            symbols->setFocus();
            break;
        case 's':
            symbols->selectAll();
            break;
        case 'p': {
            auto data = std::make_unique<QMimeData>();
            data->setText(u"plain\ntext"_s);
            bringIn(symbols, std::move(data), Route::Paste);
            break;
        }
        case 'h':
            bringIn(symbols, html(RichText[0] + RichText[1] + RichText[3] + RichText[5]), Route::Paste);
            break;
        case 'q': {
            auto data = std::make_unique<QMimeData>();
            data->setData(u"application/x-qrichtext"_s, RichText[2].toUtf8());
            bringIn(symbols, std::move(data), Route::Paste);
            break;
        }
        case 'x':
            QTest::keyClick(symbols, Qt::Key_X, Qt::ControlModifier);
            break;
        case 'v':
            QTest::keyClick(symbols, Qt::Key_V, Qt::ControlModifier);
            break;
        case 'd':
            bringIn(symbols, html(RichText[4]), Route::Drop);
            break;
        case 'f': {
            auto data = std::make_unique<QMimeData>();
            data->setUrls({QUrl(u"file:///tmp/probe.html"_s)});
            bringIn(symbols, std::move(data), Route::Drop);
            break;
        }
        case 'i':
            commit({}, u"\u015F"_s);
            break;
        case 'c':
            commit(u"e"_s, u"\u00EA"_s);
            break;
        case 'n':
            QTest::keyClick(symbols, Qt::Key_Return);
            break;
        case 'l':
            QTest::keyClick(symbols, Qt::Key_Return, Qt::ShiftModifier);
            break;
        case 'a':
            QTest::keyClick(symbols, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(symbols, Qt::Key_Delete);
            break;
        case 'u':
            QTest::keyClick(symbols, Qt::Key_Z, Qt::ControlModifier);
            break;
        case 'r':
            QTest::keyClick(symbols, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        }
        if (QStringView(u"tkphqvdficnl").contains(steps.at(i)))
            QVERIFY2(w.symbolText() != before, qPrintable(u"step %1 of %2 brought nothing in"_s.arg(i + 1).arg(steps)));
        const int unfaced = firstNotInFace(*symbols->document(), Face);
        QVERIFY2(unfaced == -1, qPrintable(u"after step %1 of %2: not in the face at %3"_s.arg(i + 1).arg(steps).arg(unfaced)));
        // What is typed next, at the caret, takes the face too.
        QVERIFY2(inFace(symbols->currentCharFormat(), Face), qPrintable(u"the caret after step %1"_s.arg(i + 1)));
    }
}

MORVADEL_TEST_MAIN(TestSymbolFace)
#include "tst_symbolface.moc"
