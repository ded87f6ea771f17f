// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard without any window: what each key is and what pressing it
// does to two panes held in memory.

#include "fakecodepane.h"
#include "fakesymbolpane.h"
#include "keypress.h"
#include "keytable.h"
#include "rangeerror.h"

#include <QTest>

#include <climits>
#include <initializer_list>

using namespace Keyboard;

namespace {

struct ExpectedKey {
    int number;
    int column;
    int row;
    std::initializer_list<char32_t> caption;
    bool visible;
    const char *code; // UTF-8
};

// The keyboard as users know it, written down independently of the
// program's own table: captions as code points, codes as UTF-8.
// clang-format off
const ExpectedKey expectedKeys[] = {
    {   1,  0, 0, {0x0063},                true , "c" },
    {   2,  0, 1, {0x0063, 0x02BC},        true , "c&#700;" },
    {   3,  0, 2, {0x0063, 0x02B0},        true , "c&#688;" },
    {   4,  0, 3, {0x00E7},                true , "&ccedil;" },
    {   5,  0, 4, {0x0078},                true , "x" },
    {   6,  1, 0, {0x010B},                true , "&#267;" },
    {   7,  1, 1, {0x010B, 0x02BC},        true , "&#267;&#700;" },
    {   8,  1, 2, {0x010B, 0x02B0},        true , "&#267;&#688;" },
    {   9,  1, 3, {0x0063, 0x0327, 0x02BC}, true , "c&#807;&#700;" },
    {  10,  1, 4, {0x0078, 0x02BC},        true , "x&#700;" },
    {  11,  2, 0, {0x010D},                true , "&#269;" },
    {  12,  2, 1, {0x010D, 0x02BC},        true , "&#269;&#700;" },
    {  13,  2, 2, {0x010D, 0x02B0},        true , "&#269;&#688;" },
    {  14,  2, 3, {0x0073},                true , "s" },
    {  15,  2, 4, {0x0078, 0x0327},        true , "x&#807;" },
    {  16,  3, 0, {0x006B},                true , "k" },
    {  17,  3, 1, {0x006B, 0x02BC},        true , "k&#700;" },
    {  18,  3, 2, {0x006B, 0x02B0},        true , "k&#688;" },
    {  19,  3, 3, {0x0161},                true , "&#353;" },
    {  20,  3, 4, {0x0078, 0x0327, 0x02BC}, true , "x&#807;&#700;" },
    {  21,  4, 0, {0x0137},                true , "&#311;" },
    {  22,  4, 1, {0x0137, 0x02BC},        true , "&#311;&#700;" },
    {  23,  4, 2, {0x0137, 0x02B0},        true , "&#311;&#688;" },
    {  24,  4, 3, {0x015F},                true , "&#351;" },
    {  25,  4, 4, {0x0067},                true , "g" },
    {  26,  5, 0, {0x0071},                true , "q" },
    {  27,  5, 1, {0x0071, 0x02BC},        true , "q&#700;" },
    {  28,  5, 2, {0x0071, 0x02B0},        true , "q&#688;" },
    {  29,  5, 3, {0x0071, 0x030C},        true , "q&#780;" },
    {  30,  5, 4, {0x0121},                true , "&#289;" },
    {  31,  6, 0, {0x006A},                true , "j" },
    {  32,  6, 1, {0x01F0},                true , "&#496;" },
    {  33,  6, 2, {0x0068},                true , "h" },
    {  34,  6, 3, {0x0068, 0x0327},        true , "h&#807;" },
    {  35,  6, 4, {0x011F},                true , "&#287;" },
    {  36,  7, 0, {0x0070},                true , "p" },
    {  37,  7, 1, {0x0070, 0x02BC},        true , "p&#700;" },
    {  38,  7, 2, {0x0070, 0x02B0},        true , "p&#688;" },
    {  39,  7, 3, {0x0062},                true , "b" },
    {  40,  7, 4, {0x0064},                true , "d" },
    {  41,  8, 0, {0x0074},                true , "t" },
    {  42,  8, 1, {0x0074, 0x02BC},        true , "t&#700;" },
    {  43,  8, 2, {0x0074, 0x02B0},        true , "t&#688;" },
    {  44,  8, 3, {0x0163},                true , "&#355;" },
    {  45,  8, 4, {0x0064, 0x0327},        true , "d&#807;" },
    {  46,  9, 0, {0x007A},                true , "z" },
    {  47,  9, 1, {0x017C},                true , "&#380;" },
    {  48,  9, 2, {0x017E},                true , "&#382;" },
    {  49,  9, 3, {0x007A},                true , "z" },
    {  50,  9, 4, {0x01B6},                true , "&#438;" },
    {  51, 10, 0, {0x0157},                true , "&#343;" },
    {  52, 10, 1, {0x0157, 0x0301},        true , "&#343;&#769;" },
    {  53, 10, 2, {0x0157, 0x0300},        true , "&#343;&#768;" },
    {  54, 10, 3, {0x0072},                true , "r" },
    {  55, 10, 4, {0x0159},                true , "&#345;" },
    {  56, 11, 0, {0x006D},                true , "m" },
    {  57, 11, 1, {0x006D, 0x0301},        true , "m&#769;" },
    {  58, 11, 2, {0x006D, 0x0300},        true , "m&#768;" },
    {  59, 11, 3, {0x006C},                true , "l" },
    {  60, 11, 4, {0x013C},                true , "&#316;" },
    {  61, 12, 0, {0x006E},                true , "n" },
    {  62, 12, 1, {0x0144},                true , "&#324;" },
    {  63, 12, 2, {0x006E, 0x0300},        true , "n&#768;" },
    {  64, 12, 3, {0x00CD},                true , "&Iacute;" },
    {  65, 12, 4, {0x0142},                true , "&#322;" },
    {  66, 13, 0, {0x0146},                true , "&#326;" },
    {  67, 13, 1, {0x0146, 0x0301},        true , "&#326;&#769;" },
    {  68, 13, 2, {0x0146, 0x0300},        true , "&#326;&#768;" },
    {  69, 13, 3, {0x00CC},                true , "&Igrave;" },
    {  70, 13, 4, {0x0142, 0x0301},        true , "&#322;&#769;" },
    {  71, 14, 0, {0x0066},                true , "f" },
    {  72, 14, 1, {0x0076},                true , "v" },
    {  73, 14, 2, {0x0077},                true , "w" },
    {  74, 14, 3, {0x0079},                true , "y" },
    {  75, 14, 4, {0x0079, 0x030C},        true , "y&#780;" },
    {  76, 15, 0, {0x0061},                true , "a" },
    {  77, 15, 1, {0x00E4},                true , "&auml;" },
    {  78, 15, 2, {0x00E2},                true , "&acirc;" },
    {  79, 15, 3, {0x00E0},                true , "&agrave;" },
    {  80, 15, 4, {0x00E1},                true , "&aacute;" },
    {  81, 16, 0, {0x0069},                true , "i" },
    {  82, 16, 1, {0x00EF},                true , "&iuml;" },
    {  83, 16, 2, {0x00EE},                true , "&icirc;" },
    {  84, 16, 3, {0x00EC},                true , "&igrave;" },
    {  85, 16, 4, {0x00ED},                true , "&iacute;" },
    {  86, 17, 0, {0x006F},                true , "o" },
    {  87, 17, 1, {0x00F6},                true , "&ouml;" },
    {  88, 17, 2, {0x00F4},                true , "&ocirc;" },
    {  89, 17, 3, {0x00F2},                true , "&ograve;" },
    {  90, 17, 4, {0x00F3},                true , "&oacute;" },
    {  91, 18, 0, {0x0065},                true , "e" },
    {  92, 18, 1, {0x00EB},                true , "&euml;" },
    {  93, 18, 2, {0x00EA},                true , "&ecirc;" },
    {  94, 18, 3, {0x00E8},                true , "&egrave;" },
    {  95, 18, 4, {0x00E9},                true , "&eacute;" },
    {  96, 19, 0, {0x0075},                true , "u" },
    {  97, 19, 1, {0x00FC},                true , "&uuml;" },
    {  98, 19, 2, {0x00FB},                true , "&ucirc;" },
    {  99, 19, 3, {0x00F9},                true , "&ugrave;" },
    { 100, 19, 4, {0x00FA},                true , "&uacute;" },
    { 101, 20, 0, {0x00FF},                true , "&yuml;" },
    { 102, 20, 1, {0x00F8},                true , "&oslash;" },
    { 103, 20, 2, {0x00AF},                true , "&macr;" },
    { 104, 20, 3, {0x2019},                true , "\u2019" },
    { 105, 20, 4, {},                      false, "&nbsp;" },
    { 106, 21, 0, {},                      false, "&nbsp;" },
    { 107, 21, 1, {},                      false, "&nbsp;" },
    { 108, 21, 2, {},                      false, "&nbsp;" },
    { 109, 21, 3, {},                      false, "&nbsp;" },
    { 110, 21, 4, {},                      false, "&nbsp;" },
};
// clang-format on

QString fromUtf16(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

QString fromCodePoints(std::initializer_list<char32_t> cps)
{
    QString s;
    for (char32_t cp : cps)
        s += QString::fromUcs4(&cp, 1);
    return s;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data();
    void keys();
    void outOfRange_data();
    void outOfRange();
    void press_data();
    void press();
    void pressNeverTouchesPanesOnError();
    void clicksFollowEachOther();
};

void TestKeyboard::keys_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("code");
    QCOMPARE(std::size(expectedKeys), std::size_t(KeyCount));
    for (const ExpectedKey &k : expectedKeys)
        QTest::addRow("key %d", k.number) << k.number << k.column << k.row << fromCodePoints(k.caption) << k.visible
                                          << QString::fromUtf8(k.code);
}

void TestKeyboard::keys()
{
    QFETCH(int, number);
    const Key &key = keyAt(number);
    QCOMPARE(key.number, number);
    QTEST(key.column, "column");
    QTEST(key.row, "row");
    QTEST(fromUtf16(key.caption), "caption");
    QTEST(key.visible, "visible");
    QTEST(fromUtf16(key.code), "code");
    QCOMPARE(fromUtf16(KeyCodes[static_cast<std::size_t>(number - 1)]), fromUtf16(key.code));
    // Never a lone mark on a key that is shown, and a code to go with it.
    QCOMPARE(key.caption.empty(), !key.visible);
    QVERIFY(!key.code.empty());
}

void TestKeyboard::outOfRange_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("0") << 0;
    QTest::newRow("111") << 111;
    QTest::newRow("-1") << -1;
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("INT_MAX") << INT_MAX;
}

void TestKeyboard::outOfRange()
{
    QFETCH(int, number);
    try {
        keyAt(number);
        QFAIL("no exception");
    } catch (const RangeError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Range check error"));
    }
}

void TestKeyboard::press_data()
{
    // A text before the click, where its selection is, and the key pressed.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("codeBefore");
    QTest::addColumn<int>("codeSelStart");
    QTest::addColumn<int>("codeSelLength");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("codeAfter");

    const QString ck = QStringLiteral("c\u02BC");
    QTest::newRow("empty panes") << QString() << 0 << 0 << QString() << 0 << 0 << 2 << ck << QStringLiteral("c&#700;");
    QTest::newRow("caret in the middle") << QStringLiteral("abcd") << 2 << 0 << QString() << 0 << 0 << 2
                                         << QStringLiteral("ab") + ck + QStringLiteral("cd") << QStringLiteral("c&#700;");
    QTest::newRow("selection replaced") << QStringLiteral("abcd") << 1 << 2 << QString() << 0 << 0 << 1
                                        << QStringLiteral("acd") << QStringLiteral("c");
    QTest::newRow("code selection replaced")
        << QString() << 0 << 0 << QStringLiteral("<b>x</b>") << 3 << 1 << 4 << QStringLiteral("\u00E7")
        << QStringLiteral("<b>&ccedil;</b>");
    QTest::newRow("code caret in the middle") << QString() << 0 << 0 << QStringLiteral("ab") << 1 << 0 << 104
                                              << QStringLiteral("\u2019") << QStringLiteral("a\u2019b");
    QTest::newRow("three code points") << QStringLiteral("x") << 0 << 0 << QString() << 0 << 0 << 9
                                       << QStringLiteral("c\u0327\u02BCx") << QStringLiteral("c&#807;&#700;");
    QTest::newRow("whole text selected") << QStringLiteral("old") << 0 << 3 << QString() << 0 << 0 << 34
                                         << QStringLiteral("h\u0327") << QStringLiteral("h&#807;");
}

void TestKeyboard::press()
{
    QFETCH(QString, before);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, codeBefore);
    QFETCH(int, codeSelStart);
    QFETCH(int, codeSelLength);
    QFETCH(int, key);

    FakeSymbolPane symbols;
    symbols.setText(before.toStdU16String());
    symbols.selectionStart = std::size_t(selStart);
    symbols.selectionLength = std::size_t(selLength);
    FakeCodePane codes;
    codes.text = codeBefore.toStdU16String();
    codes.selectionStart = std::size_t(codeSelStart);
    codes.selectionLength = std::size_t(codeSelLength);

    pressKey(key, symbols, codes);

    QTEST(QString::fromStdU16String(symbols.text), "after");
    QTEST(QString::fromStdU16String(codes.text), "codeAfter");
    // The caption goes in as one string, whatever its length.
    QCOMPARE(symbols.inserts.size(), std::size_t(1));
    QCOMPARE(fromUtf16(symbols.inserts.front()), fromUtf16(keyAt(key).caption));
    QCOMPARE(codes.inserts, 1);
    // Whole text in the face, caret at the very end, focus in the pane.
    for (const std::u16string &face : symbols.faces)
        QCOMPARE(fromUtf16(face), fromUtf16(SymbolFace));
    QCOMPARE(symbols.selectionStart, symbols.text.size());
    QCOMPARE(symbols.selectionLength, std::size_t(0));
    QVERIFY(symbols.focused);
    // Insert and re-face are one undo step.
    QCOMPARE(symbols.closedSteps, 1);
    QCOMPARE(symbols.openSteps, 0);
}

void TestKeyboard::pressNeverTouchesPanesOnError()
{
    FakeSymbolPane symbols;
    symbols.setText(u"keep");
    FakeCodePane codes;
    codes.text = u"keep";
    QVERIFY_THROWS_EXCEPTION(RangeError, pressKey(111, symbols, codes));
    QVERIFY_THROWS_EXCEPTION(RangeError, pressKey(0, symbols, codes));
    QCOMPARE(QString::fromStdU16String(symbols.text), QStringLiteral("keep"));
    QCOMPARE(QString::fromStdU16String(codes.text), QStringLiteral("keep"));
    QCOMPARE(symbols.faces.front(), std::u16string(u"Default"));
    QVERIFY(!symbols.focused);
    QCOMPARE(symbols.closedSteps + symbols.openSteps, 0);
}

void TestKeyboard::clicksFollowEachOther()
{
    // Codes are appended one after another with nothing in between, and the
    // symbol text collects the captions in the same order.
    FakeSymbolPane symbols;
    FakeCodePane codes;
    QString wantSymbols;
    QString wantCodes;
    for (int n = 1; n <= 104; ++n) {
        pressKey(n, symbols, codes);
        wantSymbols += fromUtf16(keyAt(n).caption);
        wantCodes += fromUtf16(keyAt(n).code);
    }
    QCOMPARE(QString::fromStdU16String(symbols.text), wantSymbols);
    QCOMPARE(QString::fromStdU16String(codes.text), wantCodes);
    QVERIFY(wantCodes.startsWith(QStringLiteral("cc&#700;c&#688;&ccedil;x")));
}

QTEST_GUILESS_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
