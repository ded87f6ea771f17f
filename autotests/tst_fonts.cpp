// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keybutton.h"
#include "fonts.h"
#include "keyset.h"
#include "symbolface.h"
#include "keyboardwindow.h"
#include "widgettest.h"
#include "widgethelpers.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

// What the program's fonts draw, the keys' and the one the symbol text is
// drawn in: every mark of every caption, where it belongs.
// MORVADEL_TEST_FONT names a font to draw with instead of the program's
// own choice, to show that these tests catch a font that drops marks.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fontsAreTheOnesThatDrawTheMarks();
    void captionsHaveEveryGlyph_data() { captions(); }
    void captionsHaveEveryGlyph();
    void captionsShowTheirMarks_data() { captions(); }
    void captionsShowTheirMarks();
    void differentCaptionsLookDifferent();
    void typedTextKeepsTheFaceName();

private:
    void captions();
    static QString caption(const Keyboard::Key &key);
    static QImage render(const QString &text, const QFont &font);
    static QRect ink(const QImage &image) { return ::ink(image, 128); }

    KeyboardWindow m_window;
    QFont m_keyFont;
    // What the symbol pane's text is drawn in.
    QFont m_textFont;
};

QString TestFonts::caption(const Keyboard::Key &key)
{
    return key.caption.toString();
}

void TestFonts::captions()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QFont>("font");
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        const QByteArray name = Keyboard::keySetName(set).toLatin1();
        for (const Keyboard::Key &key : Keyboard::keyTable(set)) {
            if (!key.visible)
                continue;
            QTest::addRow("%s key %d, keys", name.constData(), key.number) << caption(key) << m_keyFont;
            QTest::addRow("%s key %d, text", name.constData(), key.number) << caption(key) << m_textFont;
        }
    }
}

// Black on white, centred in a box with room for any mark.
QImage TestFonts::render(const QString &text, const QFont &font)
{
    const int side = QFontMetrics(font).height() * 3;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

void TestFonts::initTestCase()
{
    const QString face = Keyboard::SymbolFace.toString();
    const QString forced = qEnvironmentVariable("MORVADEL_TEST_FONT");
    if (!forced.isEmpty()) {
        QFont::removeSubstitutions(face);
        QFont::insertSubstitution(face, forced);
    }
    m_keyFont = keyNumbered(m_window, 1)->font();
    m_textFont = m_window.findChild<QTextEdit *>(u"symbolEdit"_s)->font();
    QCOMPARE(m_keyFont.family(), Fonts::Andika);
    QCOMPARE(m_textFont.family(), face);
    if (!forced.isEmpty()) {
        m_keyFont.setFamily(forced);
        // Resolved afresh, through the new substitution.
        m_textFont = QFont(face);
        m_textFont.setPixelSize(m_keyFont.pixelSize());
        QCOMPARE(QFontInfo(m_keyFont).family(), forced);
        QCOMPARE(QFontInfo(m_textFont).family(), forced);
    }
}

void TestFonts::fontsAreTheOnesThatDrawTheMarks()
{
    if (!qEnvironmentVariableIsEmpty("MORVADEL_TEST_FONT"))
        QSKIP("Drawing with the test's font");
    // No fallback for a missing font: the keys get Andika itself, and so
    // does the symbol text where the system lacks its face.
    QCOMPARE(QFontInfo(m_keyFont).family(), Fonts::Andika);
    if (QFontDatabase::hasFamily(Keyboard::SymbolFace.toString()))
        QCOMPARE(QFontInfo(m_textFont).family(), Keyboard::SymbolFace);
    else
        QCOMPARE(QFontInfo(m_textFont).family(), Fonts::Andika);
}

void TestFonts::captionsHaveEveryGlyph()
{
    // A glyph from a fallback font would be drawn, but its marks would not
    // be placed by the key font's anchors.
    QFETCH(QString, caption);
    QFETCH(QFont, font);
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t c : caption.toUcs4())
        QVERIFY2(raw.supportsCharacter(c), qPrintable(codePointName(c)));
    for (const quint32 glyph : raw.glyphIndexesForString(caption))
        QVERIFY(glyph != 0);
}

void TestFonts::captionsShowTheirMarks()
{
    // Each mark of the decomposed caption must add ink on its side of the
    // bare letter: above it, below it, or after it for a modifier letter.
    // At four times the key's size a mark is many pixels away from its
    // letter, so where it went is plain.
    QFETCH(QString, caption);
    QFETCH(QFont, font);
    font.setPixelSize(font.pixelSize() * 4);

    const QList<uint> decomposed = caption.normalized(QString::NormalizationForm_D).toUcs4();
    if (decomposed.size() < 2)
        QSKIP("No marks");
    uint base = decomposed.first();
    const bool marksAbove = std::any_of(decomposed.begin() + 1, decomposed.end(),
                                        [](uint c) { return QChar::combiningClass(c) == 230; });
    // The dot of i and j gives way to a mark above.
    if (marksAbove && base == u'i')
        base = 0x0131;
    if (marksAbove && base == u'j')
        base = 0x0237;

    const QRect letter = ink(render(QString::fromUcs4(reinterpret_cast<const char32_t *>(&base), 1), font));
    const QImage whole = render(caption, font);
    QVERIFY(!letter.isEmpty());
    // A mark belongs on its letter: a font without an anchor for it may
    // float it a whole line above, out of sight in a key.
    const int reach = font.pixelSize() / 2;
    const QRect near = letter.adjusted(-reach, -reach, reach, reach);
    QVERIFY2(near.contains(ink(whole)), "A mark is off its letter");

    const int slack = letter.width() / 4;
    auto hasInk = [&whole](const QRect &area) { return !ink(whole.copy(area)).isEmpty(); };
    for (qsizetype i = 1; i < decomposed.size(); ++i) {
        const uint mark = decomposed[i];
        const QString what = codePointName(mark);
        const int cls = QChar::combiningClass(mark);
        if (cls == 230) {
            const QRect above(letter.left() - slack, near.top(), letter.width() + 2 * slack, reach);
            QVERIFY2(hasInk(above), qPrintable(what + u" is not above the letter"_s));
        } else if (cls == 202 || cls == 220) {
            const QRect below(letter.left() - slack, letter.bottom() + 1, letter.width() + 2 * slack, reach);
            QVERIFY2(hasInk(below), qPrintable(what + u" is not below the letter"_s));
        } else {
            QCOMPARE(QChar::category(mark), QChar::Letter_Modifier);
            const QRect after(letter.right() + 1, near.top(), reach, near.height());
            QVERIFY2(hasInk(after), qPrintable(what + u" is not after the letter"_s));
        }
    }
}

void TestFonts::differentCaptionsLookDifferent()
{
    // At the size the keys show them, both sets' keys: a letter they share
    // is the same letter in both, composed in one (ḑ of New Ithkuil) and
    // not in the other.
    QList<QString> shown;
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        for (const Keyboard::Key &key : Keyboard::keyTable(set)) {
            if (key.visible)
                shown << caption(key).normalized(QString::NormalizationForm_C);
        }
    }
    for (const QFont &font : {m_keyFont, m_textFont}) {
        QHash<QByteArray, QString> seen;
        for (const QString &text : shown) {
            const QImage image = render(text, font);
            const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
            const auto same = seen.constFind(pixels);
            if (same != seen.cend() && *same != text)
                QFAIL(qPrintable(u"%1 looks like %2 in %3"_s.arg(text, *same, QFontInfo(font).family())));
            seen.insert(pixels, text);
        }
    }
}

void TestFonts::typedTextKeepsTheFaceName()
{
    // The stand-in draws the text, but what is copied still asks for the
    // symbol face, so that it looks the same where that face exists. The
    // caption typed last counts as much as the ones before it.
    auto *symbols = m_window.findChild<QTextEdit *>(u"symbolEdit"_s);
    for (const int number : {58, 1})
        QTest::mouseClick(keyNumbered(m_window, number), Qt::LeftButton);
    QCOMPARE(symbols->toPlainText(), u"m\u0300c"_s);

    const QTextBlock block = symbols->document()->firstBlock();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat typed = it.fragment().charFormat();
        QCOMPARE(typed.fontFamilies().toStringList(), QStringList(Keyboard::SymbolFace.toString()));
        QCOMPARE(QFontInfo(typed.font()).family(), QFontInfo(m_textFont).family());
    }
    QTextCursor all(symbols->document());
    all.select(QTextCursor::Document);
    const QString copied = QTextDocumentFragment(all).toHtml();
    QVERIFY2(copied.contains(u"<span style=\" font-family:'%1'; font-size:%2px;\">m\u0300c</span>"_s
                                 .arg(Keyboard::SymbolFace)
                                 .arg(m_textFont.pixelSize())),
             qPrintable(copied));
}

MORVADEL_TEST_MAIN(TestFonts)
#include "tst_fonts.moc"
