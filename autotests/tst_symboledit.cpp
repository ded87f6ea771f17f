// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The symbol pane re-faces only what was edited since the last key press.
// Whatever the edits were, the text must come out exactly as if the face
// had been merged into all of it.

#include "keytable.h"
#include "keytable.h"
#include "symboledit.h"
#include "widgettest.h"

#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <array>
#include <functional>
#include <vector>

namespace {

const QString Face = Keyboard::SymbolFace.toString();

// Pasted and dropped text as other programs offer it.
const std::array<QString, 5> RichText{
    QStringLiteral("<span style=\"font-family:'DejaVu Serif'; font-size:14pt; font-weight:700\">ç</span>a"),
    QStringLiteral("<p style=\"font-family:'DejaVu Sans Mono'\">one</p><p></p><p><i>thr</i>ee</p>"),
    QStringLiteral("<b style=\"font-size:30px\">x</b><br/><span style=\"font-family:Lucida Sans Unicode\">ʼ</span>"),
    QStringLiteral("<div style=\"font-family:'DejaVu Sans', serif\">ġ<span style=\"font-family:monospace\">h</span></div>"),
    QStringLiteral("<p style=\"font-size:8pt\"><span style=\"font-family:'Lucida Sans Unicode','DejaVu Sans'\">q</span></p>"),
};

QTextCharFormat otherFormat(QRandomGenerator &random)
{
    static const std::array<QString, 3> families{QStringLiteral("DejaVu Serif"), QStringLiteral("monospace"), Face};
    QTextCharFormat format;
    switch (random.bounded(4)) {
    case 0:
        format.setFontFamilies({families[random.bounded(3)]});
        break;
    case 1:
        format.setProperty(QTextFormat::FontFamily, families[random.bounded(3)]);
        break;
    case 2:
        format.setFontFamilies({Face, families[random.bounded(2)]});
        break;
    default:
        break;
    }
    if (random.bounded(2))
        format.setFontPointSize(6 + random.bounded(20));
    if (random.bounded(2))
        format.setFontWeight(random.bounded(2) ? QFont::Bold : QFont::Light);
    if (random.bounded(3) == 0)
        format.setFontItalic(true);
    return format;
}

QString describe(const QTextFormat &format)
{
    QStringList parts;
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.begin(); it != properties.end(); ++it)
        parts << QStringLiteral("%1=%2").arg(it.key()).arg(it.value().toString());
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

} // namespace

class TestSymbolEdit : public QObject
{
    Q_OBJECT

private slots:
    void matchesFacingEverything_data();
    void matchesFacingEverything();
    void drawsAsLaidOutAnew_data();
    void drawsAsLaidOutAnew();
};

void TestSymbolEdit::matchesFacingEverything_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 12; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestSymbolEdit::matchesFacingEverything()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);

    SymbolEdit pane;
    QTextEdit reference;
    QTextCharFormat face;
    face.setProperty(QTextFormat::FontFamily, Face);
    face.setFontFamilies({Face});

    // Each step does the same to both panes, at the same place.
    auto both = [&](const std::function<void(QTextEdit &, QTextCursor &)> &edit) {
        for (QTextEdit *edit_ : {static_cast<QTextEdit *>(&pane), &reference}) {
            QTextCursor cursor = edit_->textCursor();
            edit(*edit_, cursor);
        }
    };
    auto select = [&](int anchor, int position) {
        both([&](QTextEdit &e, QTextCursor &c) {
            c.setPosition(anchor);
            c.setPosition(position, QTextCursor::KeepAnchor);
            e.setTextCursor(c);
        });
    };

    for (int step = 0; step < 120; ++step) {
        const int length = pane.document()->characterCount() - 1;
        const int a = static_cast<int>(random.bounded(length + 1));
        const int b = static_cast<int>(random.bounded(length + 1));
        const int action = static_cast<int>(random.bounded(8));
        QString what;
        switch (action) {
        case 0: { // typing, in the caret's format or in one the user picked
            const QTextCharFormat format = otherFormat(random);
            const bool own = random.bounded(2);
            select(a, a);
            both([&](QTextEdit &, QTextCursor &c) { own ? c.insertText(QStringLiteral("ab"), format) : c.insertText(QStringLiteral("cd")); });
            what = QStringLiteral("type at %1").arg(a);
            break;
        }
        case 1:
            select(a, b);
            both([](QTextEdit &, QTextCursor &c) { c.insertBlock(); });
            what = QStringLiteral("new paragraph over %1..%2").arg(a).arg(b);
            break;
        case 2: { // paste or drop of rich text, over a selection or not
            const QString html = RichText[random.bounded(static_cast<quint32>(RichText.size()))];
            select(a, b);
            both([&](QTextEdit &, QTextCursor &c) { c.insertHtml(html); });
            what = QStringLiteral("paste over %1..%2: %3").arg(a).arg(b).arg(html);
            break;
        }
        case 3:
            select(a, b);
            both([](QTextEdit &, QTextCursor &c) { c.removeSelectedText(); });
            what = QStringLiteral("delete %1..%2").arg(a).arg(b);
            break;
        case 4:
            both([](QTextEdit &e, QTextCursor &) { e.undo(); });
            what = QStringLiteral("undo");
            break;
        case 5:
            both([](QTextEdit &e, QTextCursor &) { e.redo(); });
            what = QStringLiteral("redo");
            break;
        default: { // a key press, sometimes over a selection
            const int key = 1 + static_cast<int>(random.bounded(104));
            if (random.bounded(3) == 0)
                select(a, b);
            const QStringView caption = Keyboard::keyAt(key)->caption;
            pane.typeCaption(caption);
            QTextCursor c = reference.textCursor();
            c.beginEditBlock();
            c.insertText(caption.toString());
            QTextCursor all(reference.document());
            all.select(QTextCursor::Document);
            all.mergeCharFormat(face);
            c.endEditBlock();
            c.movePosition(QTextCursor::End);
            reference.setTextCursor(c);
            what = QStringLiteral("key %1").arg(key);
            break;
        }
        }

        const QByteArray where = QStringLiteral("after step %1, %2").arg(step).arg(what).toUtf8();
        QCOMPARE(pane.toPlainText(), reference.toPlainText());
        const std::vector<QTextCharFormat> ours = characterFormats(*pane.document());
        const std::vector<QTextCharFormat> theirs = characterFormats(*reference.document());
        QCOMPARE(ours.size(), theirs.size());
        for (std::size_t i = 0; i < ours.size(); ++i) {
            QVERIFY2(ours[i] == theirs[i], (where + " at " + QByteArray::number(qulonglong(i)) + ": "
                                            + describe(ours[i]).toUtf8() + " / " + describe(theirs[i]).toUtf8())
                                               .constData());
        }
        QVERIFY2(pane.toHtml() == reference.toHtml(), where.constData());
        // Redo places the caret by the step's own records, which differ
        // once the step faced less; the text and its formats may not.
        if (action != 5)
            QVERIFY2(pane.textCursor().position() == reference.textCursor().position(),
                     (where + " caret " + QByteArray::number(pane.textCursor().position()) + " / "
                      + QByteArray::number(reference.textCursor().position()))
                         .constData());
    }
}

// Steps, one letter each: k clicks a key; f gives the caret's paragraph
// another face; t types a letter at the caret, as the keyboard does; n
// starts a paragraph at the caret; j joins the caret's paragraph to the
// one above; s puts the caret at the start; l makes the caret's paragraph
// longer than a line whose glyphs are kept; u and r undo and redo.
void TestSymbolEdit::drawsAsLaidOutAnew_data()
{
    QTest::addColumn<QString>("steps");
    QTest::newRow("clicks") << QStringLiteral("kkk");
    QTest::newRow("paragraph in another face") << QStringLiteral("kfkfk");
    QTest::newRow("typing between clicks") << QStringLiteral("ktkt");
    QTest::newRow("new paragraphs") << QStringLiteral("knkknk");
    QTest::newRow("clicks elsewhere") << QStringLiteral("kskfsk");
    QTest::newRow("joined paragraphs") << QStringLiteral("knkjkjk");
    QTest::newRow("undo and redo") << QStringLiteral("kknkuurk");
    QTest::newRow("long paragraph") << QStringLiteral("klkfk");
}

// Whatever the pane keeps from laying its lines out must never show: after
// every step it draws exactly as it does once all its text is laid out and
// shaped anew.
void TestSymbolEdit::drawsAsLaidOutAnew()
{
    QFETCH(QString, steps);
    SymbolEdit pane;
    pane.resize(260, 140);
    QTextCursor start(pane.document());
    const std::array<QString, 3> families{QStringLiteral("DejaVu Serif"), Face, QStringLiteral("DejaVu Sans Mono")};
    for (int line = 0; line < 6; ++line) {
        QTextCharFormat format;
        format.setFontFamilies({families[static_cast<std::size_t>(line % 3)]});
        format.setFontPointSize(line % 2 ? 10 : 14);
        if (line > 0)
            start.insertBlock();
        start.insertText(QStringLiteral("ççala xʼal elartkʰa "), format);
        format.setFontItalic(true);
        start.insertText(QStringLiteral("ögzaţ"), format);
    }

    int key = 0;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QChar step = steps.at(i);
        QTextCursor caret = pane.textCursor();
        QTextCharFormat other;
        other.setFontFamilies({QStringLiteral("DejaVu Serif")});
        other.setFontPointSize(16);
        switch (step.unicode()) {
        case 'k':
            pane.typeCaption(Keyboard::keyAt(1 + key++ * 13 % 104)->caption);
            break;
        case 'f':
            caret.select(QTextCursor::BlockUnderCursor);
            caret.mergeCharFormat(other);
            break;
        case 't':
            caret.insertText(QStringLiteral("w"));
            break;
        case 'n':
            caret.insertBlock();
            break;
        case 'j':
            caret.movePosition(QTextCursor::StartOfBlock);
            caret.deletePreviousChar();
            break;
        case 's':
            caret.movePosition(QTextCursor::Start);
            pane.setTextCursor(caret);
            break;
        case 'l':
            caret.insertText(QStringLiteral("ab ").repeated(400));
            break;
        case 'u':
            pane.undo();
            break;
        case 'r':
            pane.redo();
            break;
        }

        const QImage drawn = pane.grab().toImage();
        pane.document()->markContentsDirty(0, pane.document()->characterCount());
        const QImage anew = pane.grab().toImage();
        QVERIFY2(drawn == anew, qPrintable(QStringLiteral("after step %1 of %2").arg(i + 1).arg(steps)));
    }
}

MORVADEL_TEST_MAIN(TestSymbolEdit)
#include "tst_symboledit.moc"
