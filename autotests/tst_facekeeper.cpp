// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The symbol face, kept on a bare document: it faces only what was edited
// since the last key press, and whatever the edits were, the text must come
// out exactly as if the face had been merged into all of it.

#include "facekeeper.h"
#include "keytable.h"
#include "tablekey.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <array>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString Face = Keyboard::SymbolFace.toString();

// Pasted and dropped text as other programs offer it.
const std::array<QString, 5> RichText{
    u"<span style=\"font-family:'DejaVu Serif'; font-size:14pt; font-weight:700\">ç</span>a"_s,
    u"<p style=\"font-family:'DejaVu Sans Mono'\">one</p><p></p><p><i>thr</i>ee</p>"_s,
    u"<b style=\"font-size:30px\">x</b><br/><span style=\"font-family:Lucida Sans Unicode\">ʼ</span>"_s,
    u"<div style=\"font-family:'DejaVu Sans', serif\">ġ<span style=\"font-family:monospace\">h</span></div>"_s,
    u"<p style=\"font-size:8pt\"><span style=\"font-family:'Lucida Sans Unicode','DejaVu Sans'\">q</span></p>"_s,
};

QTextCharFormat otherFormat(QRandomGenerator &random)
{
    static const std::array<QString, 3> families{u"DejaVu Serif"_s, u"monospace"_s, Face};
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

} // namespace

class TestFaceKeeper : public QObject
{
    Q_OBJECT

private slots:
    void matchesFacingEverything_data();
    void matchesFacingEverything();
};

void TestFaceKeeper::matchesFacingEverything_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 12; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestFaceKeeper::matchesFacingEverything()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);

    QTextDocument ours;
    // Owned by the document, as in the pane.
    FaceKeeper &keeper = *new FaceKeeper(&ours, Face);
    // Plain Qt: the face merged into the whole text at every key press.
    QTextDocument reference;
    QTextCharFormat face;
    face.setProperty(QTextFormat::FontFamily, Face);
    face.setFontFamilies({Face});

    // Each step does the same to both documents, at the same place.
    QTextCursor ourCaret(&ours);
    QTextCursor referenceCaret(&reference);
    auto both = [&](const std::function<void(QTextCursor &)> &edit) {
        edit(ourCaret);
        edit(referenceCaret);
    };
    auto select = [&](int anchor, int position) {
        both([&](QTextCursor &c) {
            c.setPosition(anchor);
            c.setPosition(position, QTextCursor::KeepAnchor);
        });
    };

    for (int step = 0; step < 120; ++step) {
        const int length = ours.characterCount() - 1;
        const int a = static_cast<int>(random.bounded(length + 1));
        const int b = static_cast<int>(random.bounded(length + 1));
        const int action = static_cast<int>(random.bounded(8));
        QString what;
        switch (action) {
        case 0: { // typing, in the caret's format or in one the user picked
            const QTextCharFormat format = otherFormat(random);
            const bool own = random.bounded(2);
            select(a, a);
            both([&](QTextCursor &c) { own ? c.insertText(u"ab"_s, format) : c.insertText(u"cd"_s); });
            what = u"type at %1"_s.arg(a);
            break;
        }
        case 1:
            select(a, b);
            both([](QTextCursor &c) { c.insertBlock(); });
            what = u"new paragraph over %1..%2"_s.arg(a).arg(b);
            break;
        case 2: { // paste or drop of rich text, over a selection or not
            const QString html = RichText[random.bounded(static_cast<quint32>(RichText.size()))];
            select(a, b);
            both([&](QTextCursor &c) { c.insertHtml(html); });
            what = u"paste over %1..%2: %3"_s.arg(a).arg(b).arg(html);
            break;
        }
        case 3:
            select(a, b);
            both([](QTextCursor &c) { c.removeSelectedText(); });
            what = u"delete %1..%2"_s.arg(a).arg(b);
            break;
        // Undo and redo place the caret by each step's own records, which
        // differ once a key press faced less than the whole text; the
        // steps after go on from one place.
        case 4:
            ours.undo(&ourCaret);
            reference.undo(&referenceCaret);
            referenceCaret.setPosition(ourCaret.position());
            what = u"undo"_s;
            break;
        case 5:
            ours.redo(&ourCaret);
            reference.redo(&referenceCaret);
            referenceCaret.setPosition(ourCaret.position());
            what = u"redo"_s;
            break;
        default: { // a key press, sometimes over a selection
            const int key = 1 + static_cast<int>(random.bounded(Keyboard::VisibleKeyCount));
            if (random.bounded(3) == 0)
                select(a, b);
            const QString caption = tableKey(key).caption.toString();
            keeper.type(ourCaret, caption);
            referenceCaret.beginEditBlock();
            referenceCaret.insertText(caption);
            QTextCursor all(&reference);
            all.select(QTextCursor::Document);
            all.mergeCharFormat(face);
            referenceCaret.endEditBlock();
            what = u"key %1"_s.arg(key);
            break;
        }
        }

        const QByteArray where = u"after step %1, %2"_s.arg(step).arg(what).toUtf8();
        QCOMPARE(ours.toPlainText(), reference.toPlainText());
        const std::vector<QTextCharFormat> ourFormats = characterFormats(ours);
        const std::vector<QTextCharFormat> theirs = characterFormats(reference);
        QCOMPARE(ourFormats.size(), theirs.size());
        for (std::size_t i = 0; i < ourFormats.size(); ++i) {
            QVERIFY2(ourFormats[i] == theirs[i],
                     (where + " at " + QByteArray::number(qulonglong(i)) + ": " + describe(ourFormats[i]).toUtf8()
                      + " / " + describe(theirs[i]).toUtf8())
                         .constData());
        }
        QVERIFY2(ours.toHtml() == reference.toHtml(), where.constData());
        // A key press leaves the caret right after what it typed.
        if (action >= 6)
            QVERIFY2(ourCaret.position() == referenceCaret.position(),
                     (where + " caret " + QByteArray::number(ourCaret.position()) + " / "
                      + QByteArray::number(referenceCaret.position()))
                         .constData());
    }
}

QTEST_MAIN(TestFaceKeeper)
#include "tst_facekeeper.moc"
