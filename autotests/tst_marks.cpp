// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing marks after letters, without any window: every key by its
// sequence, the escapes, punctuation, the community's marks, capitals and
// other letters, and how few presses Ithkuil text takes.

#include "expectedkey.h"
#include "ithkuilsamples.h"
#include "keytable.h"
#include "marks.h"
#include "tablekey.h"

#include <QFile>
#include <QTest>

using namespace Keyboard;
using namespace Qt::StringLiterals;

namespace {

QString codePoints(const QString &s)
{
    QStringList cps;
    for (const char32_t c : s.toUcs4())
        cps += u"U+"_s + u"%1"_s.arg(uint(c), 4, 16, QChar(u'0')).toUpper();
    return cps.join(u' ');
}

// Compares code point for code point and says which when they differ.
#define COMPARE_TEXT(actual, expected)                                                                       \
    do {                                                                                                     \
        const QString a_ = (actual), e_ = (expected);                                                        \
        if (a_ != e_)                                                                                        \
            qWarning("got %s, wanted %s", qPrintable(codePoints(a_)), qPrintable(codePoints(e_)));           \
        QCOMPARE(a_, e_);                                                                                    \
    } while (false)

const QString GlottalStopText = u"\u2019"_s;

bool isLetterUnitStart(QChar c)
{
    return c.isLetter() && c.category() != QChar::Letter_Modifier;
}

// The letters of a text as the figure counts them: the captions and
// capitals that come out, a letter with its marks and modifier being one.
int letterCount(const QString &text)
{
    int n = 0;
    for (const QChar c : text) {
        if (isLetterUnitStart(c) || c == u'\u2019')
            ++n;
    }
    return n;
}

// The pairs of keys that the escapes take for themselves: an ejective
// before the glottal stop ("k''" is k’) and an aspirated consonant before
// h or ḩ ("khh" is kh). Typed after their letter by a click, they stay.
bool untypable(const QString &first, const QString &second)
{
    return (first.endsWith(u'\u02BC') && second == GlottalStopText)
           || (first.endsWith(u'\u02B0') && second.startsWith(u'h'));
}

// The keys with their sequences as the README shows them: one line per
// column of keys, top row first.
QStringList markdownTable()
{
    QStringList lines {u"| top row | second row | third row | fourth row | bottom row |"_s, u"|---|---|---|---|---|"_s};
    for (int column = 0; column * 5 < KeyCount; ++column) {
        QStringList cells;
        for (int row = 0; row < 5; ++row) {
            const Key &k = KeyTable[std::size_t(column * 5 + row)];
            QString cell;
            if (k.visible) {
                cell = k.caption.toString() + u" `"_s + keySequence(k) + u'`';
                if (k.caption == QStringView(u"\u2019"))
                    cell += u" after a letter"_s;
            }
            cells += cell;
        }
        if (!cells.join(QString()).isEmpty()) {
            QString line = u"| "_s + cells.join(u" | "_s) + u" |"_s;
            lines += line.replace(u"  "_s, u" "_s);
        }
    }
    return lines;
}

// The same for the manual page, in roff: the sequences in bold, their
// characters as groff wants them.
QStringList roffTable()
{
    QStringList lines;
    for (int column = 0; column * 5 < KeyCount; ++column) {
        QStringList cells;
        for (int row = 0; row < 5; ++row) {
            const Key &k = KeyTable[std::size_t(column * 5 + row)];
            if (!k.visible)
                continue;
            QString seq;
            for (const QChar c : keySequence(k)) {
                switch (c.unicode()) {
                case u'\\': seq += u"\\e"_s; break;
                case u'\'': seq += u"\\(aq"_s; break;
                case u'^': seq += u"\\(ha"_s; break;
                case u'~': seq += u"\\(ti"_s; break;
                case u'-': seq += u"\\-"_s; break;
                default: seq += c;
                }
            }
            // Composed, which groff draws best.
            cells += k.caption.toString().normalized(QString::NormalizationForm_C) + u" \\fB"_s + seq + u"\\fR"_s;
        }
        if (!cells.isEmpty())
            lines += cells.join(u",  "_s);
    }
    return lines;
}

QString sourceFile(const char *name)
{
    QFile f(QString::fromUtf8(MORVADEL_SOURCE_DIR "/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

class TestMarks : public QObject
{
    Q_OBJECT

private slots:
    void sequenceTable();
    void everyKeyHasASequence_data();
    void everyKeyHasASequence();
    void everyKeyInEveryPlace_data();
    void everyKeyInEveryPlace();
    void everyKeyAfterEveryConsonant_data();
    void everyKeyAfterEveryConsonant();
    void untypablePairs_data();
    void untypablePairs();
    void typing_data();
    void typing();
    void edits_data();
    void edits();
    void noRuleComesOutAsTyped_data();
    void noRuleComesOutAsTyped();
    void samples_data();
    void samples();
    void pressesPerLetter();
    void readmeHasEveryKey();
    void manualPageHasEveryKey();
};

void TestMarks::sequenceTable()
{
    QStringList lines;
    for (const Key &k : KeyTable) {
        if (k.visible)
            lines += u"%1 %2 %3"_s.arg(k.number).arg(k.caption.toString(), keySequence(k));
    }
    qInfo("%s", qPrintable(lines.join(u"; "_s)));
    QVERIFY(keySequence(tableKey(105)).isEmpty());
}

void TestMarks::everyKeyHasASequence_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QCOMPARE(ExpectedKey::all().size(), KeyCount);
    for (const ExpectedKey &k : ExpectedKey::all()) {
        if (k.visible)
            QTest::addRow("key %d", k.number) << k.number << k.caption;
    }
}

void TestMarks::everyKeyHasASequence()
{
    QFETCH(int, number);
    QFETCH(QString, caption);
    const QString sequence = keySequence(tableKey(number));
    QVERIFY(!sequence.isEmpty());
    // No key over three presses, all of them on a US keyboard.
    QVERIFY2(sequence.size() <= 3, qPrintable(sequence));
    for (const QChar c : sequence)
        QVERIFY2(c.unicode() > 0x20 && c.unicode() < 0x7F, qPrintable(sequence));
    // None of sentence punctuation's characters is a mark, but for the
    // hyphen of "-^", which no letter precedes.
    for (const QChar c : u".,:;?!"_s)
        QVERIFY2(!sequence.contains(c), qPrintable(sequence));
}

void TestMarks::everyKeyInEveryPlace_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    for (const ExpectedKey &k : ExpectedKey::all()) {
        if (!k.visible)
            continue;
        const QString s = keySequence(tableKey(k.number));
        const QString c = k.caption;
        // The right quotation mark is the glottal stop after a letter; at a
        // word's start the apostrophe stays itself.
        const bool afterLetterOnly = c == GlottalStopText;
        if (!afterLetterOnly) {
            QTest::addRow("key %d alone", k.number) << k.number << s << c;
            QTest::addRow("key %d at a word's start", k.number) << k.number << u"la "_s + s + u"a"_s << u"la "_s + c + u"a"_s;
            QTest::addRow("key %d at a line's start", k.number) << k.number << u"la\n"_s + s + u"a"_s << u"la\n"_s + c + u"a"_s;
        }
        QTest::addRow("key %d after a vowel", k.number) << k.number << u"a"_s + s + u"a"_s << u"a"_s + c + u"a"_s;
        QTest::addRow("key %d after l", k.number) << k.number << u"ol"_s + s + u"o"_s << u"ol"_s + c + u"o"_s;
        for (const QString &end : {u" "_s, u"\n"_s, u""_s, u". "_s, u", "_s, u": "_s, u"; "_s, u"? "_s, u"! "_s,
                                   u"-"_s, u"."_s, u"-a"_s, u"?\n"_s, u"’"_s}) {
            QString name = end;
            name.replace(u'\n', u"⏎"_s);
            // An ejective before the glottal stop is the escape k'' and
            // gives k’ (see untypablePairs); ¯ is no letter.
            if (end == u"’"_s && (c.endsWith(u'\u02BC') || !c.front().isLetter()))
                continue;
            QTest::addRow("key %d at a word's end before \"%s\"", k.number, qPrintable(name))
                << k.number << u"a"_s + s + end << u"a"_s + c + (end == u"’"_s ? u"’"_s : end);
        }
    }
}

void TestMarks::everyKeyInEveryPlace()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    if (expected.endsWith(u"’"_s) && !expected.endsWith(u"’’"_s)) {
        // Before the glottal stop: its sequence is the apostrophe, which
        // after a consonant with an ejective key needs its escape.
        const std::optional<QString> keystrokes = keystrokesFor(expected);
        QVERIFY(keystrokes);
        COMPARE_TEXT(typeWithMarks(*keystrokes), expected);
        QVERIFY(keystrokes->size() <= typed.size() + 1);
        return;
    }
    COMPARE_TEXT(typeWithMarks(typed), expected);
}

// After a consonant that has an ejective or aspirated key, a key beginning
// with h or the apostrophe takes the escape, and nothing else changes.
void TestMarks::everyKeyAfterEveryConsonant_data()
{
    QTest::addColumn<QString>("text");
    for (const ExpectedKey &before : ExpectedKey::all()) {
        if (!before.visible || !before.caption.front().isLetter())
            continue;
        for (const ExpectedKey &k : ExpectedKey::all()) {
            if (k.visible && !untypable(before.caption, k.caption))
                QTest::addRow("key %d after key %d", k.number, before.number) << u"a"_s + before.caption + k.caption + u"a"_s;
        }
    }
}

void TestMarks::everyKeyAfterEveryConsonant()
{
    QFETCH(QString, text);
    const std::optional<QString> keystrokes = keystrokesFor(text);
    QVERIFY(keystrokes);
    COMPARE_TEXT(typeWithMarks(*keystrokes), text);
    // The escape is one press more than the key's own sequence at most.
    QVERIFY(keystrokes->size() <= 1 + 3 + 3 + 1 + 1);
}

void TestMarks::untypablePairs_data()
{
    QTest::addColumn<QString>("text");
    int pairs = 0;
    for (const ExpectedKey &before : ExpectedKey::all()) {
        for (const ExpectedKey &k : ExpectedKey::all()) {
            if (before.visible && k.visible && untypable(before.caption, k.caption)) {
                QTest::addRow("key %d after key %d", k.number, before.number) << u"a"_s + before.caption + k.caption;
                ++pairs;
            }
        }
    }
    // 11 ejectives before the glottal stop, 8 aspirated consonants before h and ḩ.
    QCOMPARE(pairs, 11 + 8 * 2);
}

void TestMarks::untypablePairs()
{
    QFETCH(QString, text);
    QCOMPARE(keystrokesFor(text), std::nullopt);
}

void TestMarks::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // The issue's own examples.
    QTest::newRow("c<") << u"c<"_s << u"ç"_s;
    QTest::newRow("c<'") << u"c<'"_s << u"c\u0327\u02BC"_s;
    QTest::newRow("t<") << u"t<"_s << u"ţ"_s;
    QTest::newRow("l<") << u"l<"_s << u"ļ"_s;
    QTest::newRow("r</") << u"r</"_s << u"ŗ\u0301"_s;
    QTest::newRow("r/< in the other order") << u"r/<"_s << u"ŗ\u0301"_s;
    QTest::newRow("z>") << u"z>"_s << u"ż"_s;
    QTest::newRow("c>h") << u"c>h"_s << u"ċ\u02B0"_s;
    QTest::newRow("c^") << u"c^"_s << u"č"_s;
    QTest::newRow("c^'") << u"c^'"_s << u"č\u02BC"_s;
    QTest::newRow("c^h") << u"c^h"_s << u"č\u02B0"_s;
    QTest::newRow("a=") << u"a="_s << u"ä"_s;
    QTest::newRow("y=") << u"y="_s << u"ÿ"_s;
    QTest::newRow("l$") << u"l$"_s << u"ł"_s;
    QTest::newRow("l$/") << u"l$/"_s << u"ł\u0301"_s;
    QTest::newRow("z$") << u"z$"_s << u"ƶ"_s;
    QTest::newRow("o$") << u"o$"_s << u"ø"_s;
    QTest::newRow("g~") << u"g~"_s << u"ğ"_s;
    QTest::newRow("I/") << u"I/"_s << u"Í"_s;
    QTest::newRow("m/ is key 57, decomposed") << u"m/"_s << u"m\u0301"_s;
    QTest::newRow("n\\ is key 63, decomposed") << u"n\\"_s << u"n\u0300"_s;
    QTest::newRow("h< is key 34") << u"h<"_s << u"h\u0327"_s;
    QTest::newRow("-^ is key 103") << u"-^"_s << u"¯"_s;
    QTest::newRow("a' glottal stop") << u"a'"_s << u"a’"_s;
    QTest::newRow("k' ejective") << u"k'"_s << u"k\u02BC"_s;

    // Escapes.
    QTest::newRow("t<<") << u"t<<"_s << u"t<"_s;
    QTest::newRow("a//") << u"a//"_s << u"a/"_s;
    QTest::newRow("c^^") << u"c^^"_s << u"c^"_s;
    QTest::newRow("a^^") << u"a^^"_s << u"a^"_s;
    QTest::newRow("l$$") << u"l$$"_s << u"l$"_s;
    QTest::newRow("a==") << u"a=="_s << u"a="_s;
    QTest::newRow("g~~") << u"g~~"_s << u"g~"_s;
    QTest::newRow("z>>") << u"z>>"_s << u"z>"_s;
    QTest::newRow("a\\\\") << u"a\\\\"_s << u"a\\"_s;
    QTest::newRow("r<// keeps the cedilla") << u"r<//"_s << u"ŗ/"_s;
    QTest::newRow("r</< takes off the cedilla") << u"r</<"_s << u"ŕ<"_s;
    QTest::newRow("-^^") << u"-^^"_s << u"-^"_s;
    QTest::newRow("thh") << u"thh"_s << u"th"_s;
    QTest::newRow("thh<") << u"thh<"_s << u"th\u0327"_s;
    QTest::newRow("thhh") << u"thhh"_s << u"thh"_s;
    QTest::newRow("chh") << u"chh"_s << u"ch"_s;
    QTest::newRow("k<hh") << u"k<hh"_s << u"ķh"_s;
    QTest::newRow("k''") << u"k''"_s << u"k’"_s;
    QTest::newRow("k'''") << u"k'''"_s << u"k'"_s;
    QTest::newRow("c<''") << u"c<''"_s << u"ç’"_s;
    QTest::newRow("c<'''") << u"c<'''"_s << u"ç'"_s;
    QTest::newRow("a''") << u"a''"_s << u"a'"_s;
    QTest::newRow("kʰ then '") << u"kh'"_s << u"k\u02B0’"_s;
    QTest::newRow("' at a word's start") << u"'"_s << u"'"_s;
    QTest::newRow("' after a space") << u"la 'a"_s << u"la 'a"_s;
    QTest::newRow("' after a line break") << u"la\n'a"_s << u"la\n'a"_s;
    QTest::newRow("quoted") << u"la 'ma' li"_s << u"la 'ma’ li"_s;
    QTest::newRow("h after a letter without an aspirated key") << u"ahsh"_s << u"ahsh"_s;

    // Sentence punctuation stays itself.
    QTest::newRow("Mřřal li. Weksk li, …") << u"Mr^r^al li. Weksk li, wen^v li: li; li? li! li-"_s
                                          << u"Mřřal li. Weksk li, weňv li: li; li? li! li-"_s;
    QTest::newRow("Tram-mļöi") << u"Tram-ml<o=i"_s << u"Tram-mļöi"_s;
    QTest::newRow("punctuation at the end of a line") << u"li.\nli,\nli:"_s << u"li.\nli,\nli:"_s;
    QTest::newRow("punctuation at the end of ţ") << u"t<. t<, t<: t<; t<? t<! t<-"_s
                                                << u"ţ. ţ, ţ: ţ; ţ? ţ! ţ-"_s;
    QTest::newRow("no space after a full stop before a capital") << u"li.Weksk"_s << u"li.Weksk"_s;

    // The community's marks inside a word.
    QTest::newRow("iolmawo/t, ") << u"iolmawo/t, "_s << u"iolmawót, "_s;
    QTest::newRow("e^l,neilu:u:kt") << u"e^l,neilu:u:kt"_s << u"êļneilüükt"_s;
    QTest::newRow("iolmawo/t,") << u"iolmawo/t,"_s << u"iolmawót,"_s;
    QTest::newRow("c,a") << u"c,a"_s << u"ça"_s;
    QTest::newRow("z.a") << u"z.a"_s << u"ża"_s;
    QTest::newRow("c.h") << u"c.h"_s << u"ċ\u02B0"_s;
    QTest::newRow("c,'") << u"c,'"_s << u"c\u0327\u02BC"_s;
    QTest::newRow("r,/") << u"r,/"_s << u"ŗ\u0301"_s;
    QTest::newRow("t,h: ţ has no aspirated key") << u"t,ha"_s << u"ţha"_s;
    QTest::newRow("a,b: no key is a with cedilla") << u"a,b"_s << u"a,b"_s;
    QTest::newRow("L,N in capitals") << u"L,N"_s << u"ĻN"_s;

    // Capitals and letters that are no key.
    QTest::newRow("C^") << u"C^"_s << u"Č"_s;
    QTest::newRow("A=") << u"A="_s << u"Ä"_s;
    QTest::newRow("T<") << u"T<"_s << u"Ţ"_s;
    QTest::newRow("C<") << u"C<"_s << u"Ç"_s;
    QTest::newRow("K'") << u"K'"_s << u"K\u02BC"_s;
    QTest::newRow("T<'") << u"T<'"_s << u"Ţ’"_s;
    QTest::newRow("L$") << u"L$"_s << u"Ł"_s;
    QTest::newRow("O$/") << u"O$/"_s << u"Ǿ"_s;
    QTest::newRow("o$/") << u"o$/"_s << u"ǿ"_s;
    QTest::newRow("n^") << u"n^"_s << u"ň"_s;
    QTest::newRow("E^") << u"E^"_s << u"Ê"_s;
    QTest::newRow("a~") << u"a~"_s << u"ă"_s;
    QTest::newRow("e>") << u"e>"_s << u"ė"_s;
    QTest::newRow("w^ has no precomposed letter") << u"w^"_s << u"w\u030C"_s;
    QTest::newRow("a^/") << u"a^/"_s << u"ấ"_s;
    QTest::newRow("d$") << u"d$"_s << u"đ"_s;
    QTest::newRow("a$: no a with stroke") << u"a$"_s << u"a$"_s;
}

void TestMarks::typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    COMPARE_TEXT(typeWithMarks(typed), expected);
}

void TestMarks::edits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("edits");
    QTest::addColumn<int>("replaced");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("settled");
    QTest::newRow("a letter") << u"la"_s << u"m"_s << false << 0 << QString() << false;
    QTest::newRow("nothing before") << QString() << u"^"_s << false << 0 << QString() << false;
    QTest::newRow("c^") << u"la c"_s << u"^"_s << true << 1 << u"č"_s << false;
    QTest::newRow("a'") << u"a"_s << u"'"_s << true << 0 << u"’"_s << false;
    QTest::newRow("c<' replaces ç") << u"ç"_s << u"'"_s << true << 1 << u"c\u0327\u02BC"_s << false;
    QTest::newRow("k'") << u"k"_s << u"'"_s << true << 0 << u"\u02BC"_s << false;
    QTest::newRow("kʼ'") << u"k\u02BC"_s << u"'"_s << true << 1 << u"’"_s << false;
    QTest::newRow("l,n") << u"e^l,"_s << u"n"_s << true << 2 << u"ļn"_s << true;
    QTest::newRow("ţ<") << u"ţ"_s << u"<"_s << true << 1 << u"t<"_s << false;
    QTest::newRow("a key's letter however it came") << u"\u010B"_s << u"h"_s << true << 0 << u"\u02B0"_s << false;
    QTest::newRow("a character from outside the BMP")
        << u"a"_s << QString::fromUcs4(std::array{char32_t(0x1F600)}.data(), 1) << false << 0 << QString() << false;
}

void TestMarks::edits()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(bool, edits);
    const std::optional<MarkEdit> e = markEdit(before, typed.toUcs4().front());
    QCOMPARE(e.has_value(), edits);
    if (!e)
        return;
    QTEST(int(e->replaced), "replaced");
    QTEST(e->text, "text");
    QTEST(e->settled, "settled");
}

void TestMarks::noRuleComesOutAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("ASCII") << u"Hello, world! 1 + 2 = 3; (x) [y] {z} _ | * # % @ ? & \" ` - ok. < > ^ / \\ $ ~"_s;
    QTest::newRow("Cyrillic") << u"Экранная клавиатура: а^ б/ в<"_s;
    QTest::newRow("marks after marks") << u"k\u02BC/ a\u2019^"_s;
    QTest::newRow("digits") << u"1^ 2/ 3< 4= 5' 6h 7,a"_s;
}

void TestMarks::noRuleComesOutAsTyped()
{
    QFETCH(QString, typed);
    COMPARE_TEXT(typeWithMarks(typed), typed);
}

void TestMarks::samples_data()
{
    QTest::addColumn<QString>("text");
    for (const QString &s : SampleSentences)
        QTest::newRow(qPrintable(s)) << s;
}

void TestMarks::samples()
{
    QFETCH(QString, text);
    const std::optional<QString> keystrokes = keystrokesFor(text);
    QVERIFY(keystrokes);
    COMPARE_TEXT(typeWithMarks(*keystrokes), text);
}

// The figure: fewer than 1.4 presses per letter. A press is one character
// typed (Shift does not count); the letters are what comes out.
void TestMarks::pressesPerLetter()
{
    qsizetype presses = 0, letterPresses = 0, letters = 0, maxPresses = 0;
    for (const QString &s : SampleSentences) {
        const std::optional<QString> keystrokes = keystrokesFor(s);
        QVERIFY(keystrokes);
        COMPARE_TEXT(typeWithMarks(*keystrokes), s);
        presses += keystrokes->size();
        const qsizetype others = std::count_if(s.cbegin(), s.cend(), [](QChar c) {
            return !isLetterUnitStart(c) && c != u'\u2019' && c.category() != QChar::Mark_NonSpacing
                   && c != u'\u02BC' && c != u'\u02B0';
        });
        letterPresses += keystrokes->size() - others;
        letters += letterCount(s);
    }
    for (const Key &k : KeyTable)
        maxPresses = std::max(maxPresses, keySequence(k).size());
    const double perLetter = double(letterPresses) / double(letters);
    const double withSpaces = double(presses) / double(letters);
    qInfo("%lld letters in %lld presses for the letters: %.3f presses per letter "
          "(%.3f counting spaces and punctuation); no key over %lld presses",
          qlonglong(letters), qlonglong(letterPresses), perLetter, withSpaces, qlonglong(maxPresses));
    QVERIFY(perLetter < 1.4);
    QVERIFY(maxPresses <= 3);
}

// The README's table is the program's, key for key.
void TestMarks::readmeHasEveryKey()
{
    const QString readme = sourceFile("README.md");
    QVERIFY(!readme.isEmpty());
    const QString table = markdownTable().join(u'\n') + u'\n';
    if (!readme.contains(table))
        qWarning("The README should have this table:\n%s", qPrintable(table));
    QVERIFY(readme.contains(table));
}

void TestMarks::manualPageHasEveryKey()
{
    const QString page = sourceFile("data/morvadel.1.in");
    QVERIFY(!page.isEmpty());
    const QString table = u".nf\n"_s + roffTable().join(u'\n') + u"\n.fi\n"_s;
    if (!page.contains(table))
        qWarning("The manual page should have this table:\n%s", qPrintable(table));
    QVERIFY(page.contains(table));
}

QTEST_GUILESS_MAIN(TestMarks)
#include "tst_marks.moc"
