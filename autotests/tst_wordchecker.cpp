// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// New Ithkuil words checked against the language's phonotactics document
// and its grammar: the transcribed tables held to the document's totals,
// the published sentences, a word breaking each rule, words a careless
// reading would reject, every listed word ending, and the stress placed.

#include "consonantclusters.h"
#include "ithkuilletters.h"
#include "newithkuilwords.h"
#include "stressplacer.h"
#include "typingcases.h"
#include "wordchecker.h"

#include <QFile>
#include <QTest>

using namespace Keyboard;
using namespace Qt::StringLiterals;

namespace {

QString tablePath(const QString &name)
{
    return QStringLiteral(MORVADEL_PHONOTACTICS_DIR) + u'/' + name + u".tsv"_s;
}

// A table as written: the rows of letters, and the section's printed total
// from its `#total` line (-1 where it prints none).
struct Table {
    QList<QStringList> rows;
    int total = -1;
};

Table readTable(const QString &name)
{
    QFile file(tablePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    Table table;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u"#total\t"))
            table.total = line.section(u'\t', 1).toInt();
        else if (!line.startsWith(u'#'))
            table.rows.append(line.split(u'\t'));
    }
    return table;
}

int distinctLetters(const QString &column)
{
    QString seen;
    for (QChar c : column) {
        if (!seen.contains(c))
            seen += c;
    }
    return int(seen.size());
}

QStringList clustersOf(const QStringList &columns)
{
    QStringList clusters{QString()};
    for (const QString &column : columns) {
        QStringList longer;
        for (const QString &start : std::as_const(clusters)) {
            for (QChar c : column)
                longer.append(start + c);
        }
        clusters = longer;
    }
    return clusters;
}

QString rules(const QList<WordFinding> &findings)
{
    QStringList list;
    for (const WordFinding &f : findings)
        list.append(f.word + u": "_s + f.rule);
    return list.join(u", "_s);
}

} // namespace

class TestWordChecker : public QObject
{
    Q_OBJECT

private slots:
    void tablesHoldTheirTotals_data();
    void tablesHoldTheirTotals();
    void rootChartAgreesWithTheGeneralBans();
    void sampleSentences();
    void wordsBreakingRules_data();
    void wordsBreakingRules();
    void wordsThatPass_data();
    void wordsThatPass();
    void everyListedEndingPasses();
    void unlistedEndingsFail();
    void allographsAreOneLetter_data();
    void allographsAreOneLetter();
    void wordsInText();
    void foreignText_data();
    void foreignText();
    void foreignTextAroundARange();
    void stressPlaced_data();
    void stressPlaced();
};

void TestWordChecker::tablesHoldTheirTotals_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("sectionTotal");
    QTest::newRow("section 8, two consonants") << u"roots2"_s << 682;
    QTest::newRow("section 9, three consonants") << u"medial3"_s << 5183;
    QTest::newRow("section 10, four consonants") << u"medial4"_s << 15034;
    // The section's rows as printed add up to more than its total.
    QTest::newRow("section 11, five consonants") << u"medial5"_s << 12367;
}

// Each row makes as many clusters as its printed total says, save the rows
// where the document's own letters make another number: those are listed
// with what the letters make, so that a slip of the transcription still
// shows.
void TestWordChecker::tablesHoldTheirTotals()
{
    QFETCH(QString, table);
    QFETCH(int, sectionTotal);
    // clang-format off
    const QHash<QString, int> documentSlips {
        {u"medial3 1"_s, 56},   // r ř, p: 28 letters after it, printed 54
        {u"medial3 32"_s, 72},  // s š f v x ţ c č ẓ j ḑ ç, d, v l r w y ř: printed 60
        {u"medial3 83"_s, 48},  // r ř, ḑ: printed 24
        {u"medial3 98"_s, 23},  // c, c: printed 223
        {u"medial4 91"_s, 180}, // r ř l, p k d s š k c č f v x ţ ḑ, d: k twice, printed 195
        {u"medial4 189"_s, 60},
        {u"medial4 193"_s, 9},
        {u"medial4 221"_s, 42},
        {u"medial4 226"_s, 72},
        {u"medial4 247"_s, 144},
        {u"medial4 292"_s, 80},
        {u"medial4 309"_s, 84},
        {u"medial5 12"_s, 126}, // ... p t k, h f: printed 63, as if h alone
        {u"medial5 13"_s, 30},
        {u"medial5 105"_s, 162},
        {u"medial5 107"_s, 36},
        {u"medial5 109"_s, 162},
    };
    // clang-format on
    const Table read = readTable(table);
    QVERIFY(!read.rows.isEmpty());
    int sum = 0;
    for (qsizetype i = 0; i < read.rows.size(); ++i) {
        const QStringList &row = read.rows.at(i);
        int product = 1;
        for (qsizetype c = 0; c + 1 < row.size(); ++c)
            product *= distinctLetters(row.at(c));
        const int printed = row.constLast().toInt();
        sum += printed;
        const QString key = table + u' ' + QString::number(i + 1);
        QVERIFY2(product == documentSlips.value(key, printed),
                 qPrintable(u"%1 (%2): the letters make %3, the row says %4"_s.arg(key, row.join(u' ')).arg(product).arg(printed)));
    }
    QCOMPARE(sum, sectionTotal);
    QCOMPARE(read.total == -1 ? sectionTotal : read.total, table == u"medial5" ? 12271 : sectionTotal);
}

// The chart of two-consonant roots marks the pairs that the general bans
// forbid. Its two slips, çẓ and çj, which rule 2.10 bans, are the known
// ones; kļ, which it also leaves unmarked, is banned at a word's start
// alone (3.2) and passes here as the chart has it.
void TestWordChecker::rootChartAgreesWithTheGeneralBans()
{
    const QString seconds = u"ptkbdgfţçxvḑļsšzžcčẓjlrřmnňwyh"_s;
    const QStringList unmarked{u"çẓ"_s, u"çj"_s};
    for (const QStringList &row : readTable(u"roots2"_s).rows) {
        for (QChar second : seconds) {
            const QString pair = row.at(0) + second;
            const bool charted = row.at(1).contains(second) && !unmarked.contains(pair);
            const auto breach = ConsonantClusters::instance().check(pair, ConsonantClusters::Place::Medial);
            QVERIFY2(charted == !breach.has_value(),
                     qPrintable(pair + (breach ? u" breaks "_s + QString::fromLatin1(breach->rule) : u" passes"_s)));
        }
    }
}

// Published New Ithkuil, word by word: every word passes but those the
// fixture names with the rule they break.
void TestWordChecker::sampleSentences()
{
    QHash<QString, QString> slips;
    for (const WordCase &c : SampleSlips)
        slips.insert(c.word, c.rule);
    for (const SampleSentence &sample : SampleSentences) {
        if (sample.set != KeySet::NewIthkuil2023)
            continue;
        QStringList found, expected;
        for (const WordFinding &f : WordChecker::checkText(sample.text))
            found.append(f.word + u": "_s + f.rule);
        for (const WordChecker::Span &span : WordChecker::words(sample.text)) {
            const QString word = sample.text.mid(span.position, span.length);
            if (slips.contains(word))
                expected.append(word + u": "_s + slips.value(word));
        }
        QCOMPARE(found, expected);
    }
}

void TestWordChecker::wordsBreakingRules_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("rule");
    for (const WordCase &c : WordsBreakingRules)
        QTest::newRow(qPrintable(c.word)) << c.word << c.rule;
}

void TestWordChecker::wordsBreakingRules()
{
    QFETCH(QString, word);
    QFETCH(QString, rule);
    const QList<WordFinding> findings = WordChecker::checkWord(word);
    QVERIFY2(!findings.isEmpty(), "passes");
    QCOMPARE(findings.first().rule, rule);
    QCOMPARE(findings.first().word, word);
    QVERIFY(!findings.first().text().isEmpty());
}

void TestWordChecker::wordsThatPass_data()
{
    QTest::addColumn<QString>("word");
    for (const WordCase &c : WordsThatPass)
        QTest::newRow(qPrintable(c.word)) << c.word;
}

void TestWordChecker::wordsThatPass()
{
    QFETCH(QString, word);
    const QList<WordFinding> findings = WordChecker::checkWord(word);
    QVERIFY2(findings.isEmpty(), qPrintable(rules(findings)));
}

void TestWordChecker::everyListedEndingPasses()
{
    QStringList failing;
    for (const QString &table : {u"final3"_s, u"final4"_s}) {
        for (const QStringList &row : readTable(table).rows) {
            for (const QString &ending : clustersOf(row)) {
                const QList<WordFinding> findings = WordChecker::checkWord(u"ka"_s + ending);
                if (!findings.isEmpty())
                    failing.append(rules(findings));
            }
        }
    }
    QVERIFY2(failing.isEmpty(), qPrintable(failing.join(u"; "_s)));
}

// Every 37th of the three-consonant endings that the table leaves out.
void TestWordChecker::unlistedEndingsFail()
{
    QSet<QString> listed;
    for (const QStringList &row : readTable(u"final3"_s).rows) {
        for (const QString &ending : clustersOf(row))
            listed.insert(ending);
    }
    const QString consonants = u"ptkbdgfţçxvḑļsšzžcčẓjlrřmnňh"_s;
    int sampled = 0;
    int n = 0;
    for (QChar a : consonants) {
        for (QChar b : consonants) {
            for (QChar c : consonants) {
                const QChar letters[] = {a, b, c};
                const QString ending(letters, 3);
                if (listed.contains(ending) || n++ % 37 != 0)
                    continue;
                ++sampled;
                QVERIFY2(!WordChecker::checkWord(u"ka"_s + ending).isEmpty(), qPrintable(ending));
            }
        }
    }
    QVERIFY(sampled > 500);
}

void TestWordChecker::allographsAreOneLetter_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("letters");
    QTest::newRow("ţ") << u"ṭŧt\u0327"_s << u"ţţţ"_s;
    QTest::newRow("ḑ") << u"ḍđd\u0327d\u0355"_s << u"ḑḑḑḑ"_s;
    QTest::newRow("ẓ") << u"żz\u0323"_s << u"ẓẓ"_s;
    QTest::newRow("ň") << u"ņṇn\u0355"_s << u"ňňň"_s;
    QTest::newRow("ř") << u"ṛr\u0355ŗ"_s << u"řřř"_s;
    QTest::newRow("ļ") << u"łḷl\u0355"_s << u"ļļļ"_s;
    QTest::newRow("glottal stop") << u"'\u02BC\u2019"_s << u"’’’"_s;
    QTest::newRow("long vowels") << u"ìù"_s << u"iu"_s;
    QTest::newRow("stressed") << u"áâÊô"_s << u"aäëö"_s;
    QTest::newRow("decomposed") << u"c\u030Ce\u0308a\u0301"_s << u"čëa"_s;
}

void TestWordChecker::allographsAreOneLetter()
{
    QFETCH(QString, written);
    QFETCH(QString, letters);
    QString read;
    for (const IthkuilLetter &letter : IthkuilLetters::read(written))
        read += QChar(letter.sound);
    QCOMPARE(read, letters);
}

// Positions in the text, hyphens and apostrophes.
void TestWordChecker::wordsInText()
{
    const QString text = u"«Ttaláu!» 'kala’ tram-qal, a’."_s;
    const QList<WordFinding> findings = WordChecker::checkText(text);
    QCOMPARE(findings.size(), 3);
    QCOMPARE(findings.at(0).word, u"Ttaláu"_s);
    QCOMPARE(findings.at(0).position, 1);
    QCOMPARE(findings.at(1).word, u"kala’"_s);
    QCOMPARE(findings.at(1).rule, u"1.5"_s);
    QCOMPARE(findings.at(1).position, 11);
    QCOMPARE(findings.at(2).word, u"qal"_s);
    QCOMPARE(findings.at(2).position, 22);

    // Names after a carrier keep their shape; a carrier is no name.
    QCOMPARE(rules(WordChecker::checkText(u"Esal Qatar tal. Hla Xiang. Sei Qatar."_s)), u"Qatar: grammar 1.1"_s);
}

// What a carrier leaves unchecked: the word after it, or a phrase up to
// the register adjunct hü in the same sentence, and no more. Q is no
// letter of New Ithkuil: each word holding it that is checked says so.
void TestWordChecker::foreignText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    const QString far = u"kala "_s.repeated(52); // 260 characters
    QTest::newRow("one word") << u"Hla Qatar Iraq."_s << u"Iraq: grammar 1.1"_s;
    QTest::newRow("a phrase to hü") << u"Hla Qatar Iraq Qom hü tal."_s << QString();
    QTest::newRow("a stem, and a word after hü") << u"Esal Qatar Iraq hü Qom."_s << u"Qom: grammar 1.1"_s;
    QTest::newRow("hü written apart, right after the name") << u"hla Qatar Hu\u0308 Iraq"_s << u"Iraq: grammar 1.1"_s;
    QTest::newRow("hü in the next sentence") << u"Hla Qatar Iraq. Qom hü."_s
                                             << u"Iraq: grammar 1.1, Qom: grammar 1.1"_s;
    QTest::newRow("hü on the next line") << u"Hla Qatar Iraq\nQom hü"_s << u"Iraq: grammar 1.1, Qom: grammar 1.1"_s;
    QTest::newRow("hü too far") << u"Hla Qatar Iraq "_s + far + u"hü"_s << u"Iraq: grammar 1.1"_s;
    QTest::newRow("a name too far") << u"Hla"_s + QString(260, u' ') + u"Qatar"_s << u"Qatar: grammar 1.1"_s;
    QTest::newRow("a name after a sentence's end") << u"Hla. Qatar Iraq hü"_s << u"Iraq: grammar 1.1"_s;
    QTest::newRow("a carrier within the phrase") << u"Hla Qatar hla Iraq Qom hü Qom"_s << u"Qom: grammar 1.1"_s;
    // Sentences begin with a capital, and hü alone carries nothing.
    QTest::newRow("no carrier") << u"Qatar tal Iraq hü."_s << u"Qatar: grammar 1.1, Iraq: grammar 1.1"_s;
}

void TestWordChecker::foreignText()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    QCOMPARE(rules(WordChecker::checkText(text)), found);
}

// A stretch of a text is judged as it stands in the whole: the carrier
// before it and the hü after it count.
void TestWordChecker::foreignTextAroundARange()
{
    const QString text = u"Qom hla Qatar Iraq Qom hü Qom"_s;
    const qsizetype iraq = text.indexOf(u"Iraq");
    QCOMPARE(rules(WordChecker::checkText(text, iraq, text.size())), u"Qom: grammar 1.1"_s);
    QCOMPARE(WordChecker::checkText(text, iraq, text.size()).first().position, text.lastIndexOf(u"Qom"));
    QCOMPARE(rules(WordChecker::checkText(QStringView(text).first(iraq + 4), 0, iraq + 4)),
             u"Qom: grammar 1.1, Iraq: grammar 1.1"_s);
}

void TestWordChecker::stressPlaced_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("syllable");
    QTest::addColumn<QString>("placed"); // empty: it cannot take it
    QTest::newRow("last") << u"kala"_s << 1 << u"kalá"_s;
    QTest::newRow("third") << u"kalala"_s << 3 << u"kálala"_s;
    QTest::newRow("next to last, mark off") << u"kálala"_s << 2 << u"kalala"_s;
    QTest::newRow("moved") << u"kalá"_s << 3 << QString();
    QTest::newRow("circumflex") << u"mëlöla"_s << 3 << u"mêlöla"_s;
    QTest::newRow("circumflex off") << u"Melëižôr"_s << 2 << u"Melëižör"_s;
    QTest::newRow("diphthong") << u"malëuţřaitä"_s << 1 << u"malëuţřaitâ"_s;
    QTest::newRow("on a diphthong") << u"wattunkau"_s << 1 << u"wattunkáu"_s;
    QTest::newRow("conjunct") << u"kalua"_s << 1 << u"kaluá"_s;
    QTest::newRow("glottal stop") << u"mmi’a"_s << 3 << QString();
    QTest::newRow("capital") << u"Ala"_s << 3 << QString();
    QTest::newRow("capital stressed") << u"Alala"_s << 3 << u"Álala"_s;
    QTest::newRow("one syllable") << u"kal"_s << 1 << u"kal"_s;
    QTest::newRow("one syllable, penultimate") << u"kal"_s << 2 << QString();
    QTest::newRow("allographs kept") << u"ṭala"_s << 1 << u"ṭalá"_s;
    QTest::newRow("long i") << u"karesìa"_s << 1 << u"karesìá"_s;
    QTest::newRow("no vowel") << u"ňňš"_s << 1 << QString();
    QTest::newRow("not a letter") << u"qala"_s << 1 << QString();
}

void TestWordChecker::stressPlaced()
{
    QFETCH(QString, word);
    QFETCH(int, syllable);
    QFETCH(QString, placed);
    const StressPlacer::Result result = StressPlacer::place(word, StressPlacer::Syllable(syllable));
    QCOMPARE(result.word, placed);
    QCOMPARE(result.reason == nullptr, !placed.isEmpty());
    if (!placed.isEmpty())
        QVERIFY2(StressPlacer::syllables(placed) != 1 || syllable != 1 || placed == word, "one syllable unmarked");
}

QTEST_GUILESS_MAIN(TestWordChecker)
#include "tst_wordchecker.moc"
