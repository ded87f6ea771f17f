// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The symbol pane as it draws: whatever it keeps from laying its lines out
// between key presses never shows.

#include "keytable.h"
#include "symbolface.h"
#include "tablekey.h"
#include "symboledit.h"
#include "widgettest.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

using namespace Qt::StringLiterals;

namespace {

const QString Face = Keyboard::SymbolFace.toString();

} // namespace

class TestSymbolEdit : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsLaidOutAnew_data();
    void drawsAsLaidOutAnew();
};

// Steps, one letter each: k clicks a key; f gives the caret's paragraph
// another face; t types a letter at the caret, as the keyboard does; n
// starts a paragraph at the caret; j joins the caret's paragraph to the
// one above; s puts the caret at the start; l makes the caret's paragraph
// longer than a line whose glyphs are kept; u and r undo and redo.
void TestSymbolEdit::drawsAsLaidOutAnew_data()
{
    QTest::addColumn<QString>("steps");
    QTest::newRow("clicks") << u"kkk"_s;
    QTest::newRow("paragraph in another face") << u"kfkfk"_s;
    QTest::newRow("typing between clicks") << u"ktkt"_s;
    QTest::newRow("new paragraphs") << u"knkknk"_s;
    QTest::newRow("clicks elsewhere") << u"kskfsk"_s;
    QTest::newRow("joined paragraphs") << u"knkjkjk"_s;
    QTest::newRow("undo and redo") << u"kknkuurk"_s;
    QTest::newRow("long paragraph") << u"klkfk"_s;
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
    const std::array<QString, 3> families{u"DejaVu Serif"_s, Face, u"DejaVu Sans Mono"_s};
    for (int line = 0; line < 6; ++line) {
        QTextCharFormat format;
        format.setFontFamilies({families[static_cast<std::size_t>(line % 3)]});
        format.setFontPointSize(line % 2 ? 10 : 14);
        if (line > 0)
            start.insertBlock();
        start.insertText(u"ççala xʼal elartkʰa "_s, format);
        format.setFontItalic(true);
        start.insertText(u"ögzaţ"_s, format);
    }

    int key = 0;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QChar step = steps.at(i);
        QTextCursor caret = pane.textCursor();
        QTextCharFormat other;
        other.setFontFamilies({u"DejaVu Serif"_s});
        other.setFontPointSize(16);
        switch (step.unicode()) {
        case 'k':
            pane.typeCaption(tableKey(1 + key++ * 13 % Keyboard::VisibleKeyCount).caption);
            break;
        case 'f':
            caret.select(QTextCursor::BlockUnderCursor);
            caret.mergeCharFormat(other);
            break;
        case 't':
            caret.insertText(u"w"_s);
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
            caret.insertText(u"ab "_s.repeated(400));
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
        QVERIFY2(drawn == anew, qPrintable(u"after step %1 of %2"_s.arg(i + 1).arg(steps)));
    }
}

MORVADEL_TEST_MAIN(TestSymbolEdit)
#include "tst_symboledit.moc"
