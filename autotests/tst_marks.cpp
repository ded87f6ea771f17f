// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing marks after letters, without any window, with each key set shown:
// every key by its sequence, the escapes, punctuation, the community's
// marks, capitals, other languages' words, published sentences as their
// writers type them, and how few presses Ithkuil text takes.

#include "comparetext.h"
#include "documentedmarks.h"
#include "expectedkey.h"
#include "keysetrows.h"
#include "keystrokes.h"
#include "marks.h"
#include "tablekey.h"
#include "typingcases.h"

#include <QFile>
#include <QTest>

using namespace Keyboard;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Keyboard::MarkEditKind)

namespace {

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
        if (isLetterUnitStart(c) || c == GlottalStop)
            ++n;
    }
    return n;
}

// The pairs of keys that the escapes take for themselves: an ejective
// before the glottal stop ("k''" is k’) and an aspirated consonant before
// h or ḩ ("khh" is kh). Typed after their letter by a click, they stay.
bool untypable(const QString &first, const QString &second)
{
    return (first.endsWith(Ejective) && second == GlottalStopText)
           || (first.endsWith(Aspirated) && second.startsWith(u'h'));
}

// The documented keys of `next` typed right after `letter` with the set's
// keys: an apostrophe or h that would make the letter's ejective or
// aspirated key is typed twice, the escape.
QString keysAfter(KeySet set, const QString &letter, const QString &next)
{
    auto isCaption = [set](const QString &caption) {
        const QString wanted = caption.normalized(QString::NormalizationForm_D);
        for (const ExpectedKey &k : ExpectedKey::all(set)) {
            if (k.visible && k.caption.normalized(QString::NormalizationForm_D) == wanted)
                return true;
        }
        return false;
    };
    const bool escaped = (next.startsWith(Documented::EjectiveKey) && isCaption(letter + u'\u02BC'))
                         || (next.startsWith(Documented::AspiratedKey) && isCaption(letter + u'\u02B0'));
    return escaped ? next.front() + next : next;
}

// The set's keys with their sequences as the README shows them: one line
// per column of keys, top row first.
QStringList markdownTable(KeySet set)
{
    QStringList lines {u"| top row | second row | third row | fourth row | bottom row |"_s, u"|---|---|---|---|---|"_s};
    for (int column = 0; column * 5 < KeyCount; ++column) {
        QStringList cells;
        for (int row = 0; row < 5; ++row) {
            const Key &k = keyTable(set)[std::size_t(column * 5 + row)];
            QString cell;
            if (k.visible) {
                cell = k.caption.toString() + u" `"_s + keySequence(set, k) + u'`';
                if (k.caption == GlottalStopText)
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
QStringList roffTable(KeySet set)
{
    QStringList lines;
    for (int column = 0; column * 5 < KeyCount; ++column) {
        QStringList cells;
        for (int row = 0; row < 5; ++row) {
            const Key &k = keyTable(set)[std::size_t(column * 5 + row)];
            if (!k.visible)
                continue;
            QString seq;
            for (const QChar c : keySequence(set, k)) {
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
    void pressesPerLetter_data();
    void pressesPerLetter();
    void readmeHasEveryKey_data();
    void readmeHasEveryKey();
    void manualPageHasEveryKey_data();
    void manualPageHasEveryKey();
    void documentsCountTheKeys_data();
    void documentsCountTheKeys();
};

void TestMarks::everyKeyHasASequence_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("documented");
    for (const KeySet set : KeySets) {
        QCOMPARE(ExpectedKey::all(set).size(), KeyCount);
        for (const ExpectedKey &k : ExpectedKey::all(set)) {
            const QString documented = k.visible ? Documented::sequence(k.caption) : QString();
            QVERIFY2(documented.isEmpty() != k.visible, qPrintable(k.caption));
            QTest::addRow("%s key %d", setName(set), k.number) << set << k.number << documented;
        }
    }
}

void TestMarks::everyKeyHasASequence()
{
    QFETCH(KeySet, set);
    QFETCH(int, number);
    // The shortest keys are the documented ones; a hidden key types nothing.
    const QString sequence = keySequence(set, tableKey(number, set));
    QTEST(sequence, "documented");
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
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    for (const KeySet set : KeySets) {
        for (const ExpectedKey &k : ExpectedKey::all(set)) {
            if (!k.visible)
                continue;
            const QString s = Documented::sequence(k.caption);
            const QString c = k.caption;
            const char *n = setName(set);
            // The right quotation mark is the glottal stop after a letter; at a
            // word's start the apostrophe stays itself.
            if (c != GlottalStopText) {
                QTest::addRow("%s key %d alone", n, k.number) << set << s << c;
                QTest::addRow("%s key %d at a word's start", n, k.number)
                    << set << u"la "_s + s + u"a"_s << u"la "_s + c + u"a"_s;
                QTest::addRow("%s key %d at a line's start", n, k.number)
                    << set << u"la\n"_s + s + u"a"_s << u"la\n"_s + c + u"a"_s;
            }
            QTest::addRow("%s key %d after a vowel", n, k.number) << set << u"a"_s + s + u"a"_s << u"a"_s + c + u"a"_s;
            QTest::addRow("%s key %d after l", n, k.number) << set << u"ol"_s + s + u"o"_s << u"ol"_s + c + u"o"_s;
            for (const QString &end : {u" "_s, u"\n"_s, u""_s, u". "_s, u", "_s, u": "_s, u"; "_s, u"? "_s, u"! "_s,
                                       u"-"_s, u"."_s, u"-a"_s, u"?\n"_s, GlottalStopText}) {
                QString name = end;
                name.replace(u'\n', u"⏎"_s);
                // An ejective before the glottal stop is the escape k'' and
                // gives k’ (see untypablePairs); ¯ is no letter.
                if (end == GlottalStopText && (c.endsWith(Ejective) || !c.front().isLetter()))
                    continue;
                // The glottal stop by its key, but after itself, where the
                // apostrophe would be its escape.
                const QString keys = end == GlottalStopText && c != GlottalStopText
                                         ? keysAfter(set, c, Documented::sequence(end))
                                         : end;
                QTest::addRow("%s key %d at a word's end before \"%s\"", n, k.number, qPrintable(name))
                    << set << u"a"_s + s + keys << u"a"_s + c + end;
            }
        }
    }
}

void TestMarks::everyKeyInEveryPlace()
{
    QFETCH(KeySet, set);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    COMPARE_TEXT(typeWithMarks(set, typed), expected);
}

// After a consonant that has an ejective or aspirated key, a key beginning
// with h or the apostrophe takes the escape, and nothing else changes.
void TestMarks::everyKeyAfterEveryConsonant_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    for (const KeySet set : KeySets) {
        for (const ExpectedKey &before : ExpectedKey::all(set)) {
            if (!before.visible || !before.caption.front().isLetter())
                continue;
            for (const ExpectedKey &k : ExpectedKey::all(set)) {
                if (!k.visible || untypable(before.caption, k.caption))
                    continue;
                QTest::addRow("%s key %d after key %d", setName(set), k.number, before.number)
                    << set
                    << u"a"_s + Documented::sequence(before.caption)
                           + keysAfter(set, before.caption, Documented::sequence(k.caption)) + u"a"_s
                    << u"a"_s + before.caption + k.caption + u"a"_s;
            }
        }
    }
}

void TestMarks::everyKeyAfterEveryConsonant()
{
    QFETCH(KeySet, set);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    COMPARE_TEXT(typeWithMarks(set, typed), expected);
}

void TestMarks::untypablePairs_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QString>("text");
    for (const KeySet set : KeySets) {
        int pairs = 0;
        for (const ExpectedKey &before : ExpectedKey::all(set)) {
            for (const ExpectedKey &k : ExpectedKey::all(set)) {
                if (before.visible && k.visible && untypable(before.caption, k.caption)) {
                    QTest::addRow("%s key %d after key %d", setName(set), k.number, before.number)
                        << set << u"a"_s + before.caption + k.caption;
                    ++pairs;
                }
            }
        }
        // With the 2004 keys, 11 ejectives before the glottal stop and 8
        // aspirated consonants before h and ḩ; New Ithkuil has neither.
        switch (set) {
        case KeySet::Ithkuil2004:
            QCOMPARE(pairs, 11 + 8 * 2);
            break;
        case KeySet::NewIthkuil2023:
            QCOMPARE(pairs, 0);
            break;
        }
    }
}

void TestMarks::untypablePairs()
{
    QFETCH(KeySet, set);
    QFETCH(QString, text);
    QCOMPARE(keystrokesFor(set, text), std::nullopt);
}

void TestMarks::typing_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    for (const KeySet set : KeySets) {
        for (const TypingCase &c : TypingCases)
            QTest::addRow("%s: %s", setName(set), c.name) << set << c.keys << c.in(set);
    }
}

void TestMarks::typing()
{
    QFETCH(KeySet, set);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    COMPARE_TEXT(typeWithMarks(set, typed), expected);
}

void TestMarks::edits_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("edits");
    QTest::addColumn<int>("replaced");
    QTest::addColumn<QString>("text");
    QTest::addColumn<MarkEditKind>("kind");
    const KeySet old = KeySet::Ithkuil2004, now = KeySet::NewIthkuil2023;
    const MarkEditKind conversion = MarkEditKind::Conversion, escape = MarkEditKind::Escape,
                       settled = MarkEditKind::Settled;
    QTest::newRow("a letter") << old << u"la"_s << u"m"_s << false << 0 << QString() << conversion;
    QTest::newRow("nothing before") << old << QString() << u"^"_s << false << 0 << QString() << conversion;
    QTest::newRow("c^") << old << u"la c"_s << u"^"_s << true << 1 << u"č"_s << conversion;
    QTest::newRow("a'") << old << u"a"_s << u"'"_s << true << 0 << u"’"_s << conversion;
    QTest::newRow("c<' replaces ç") << old << u"ç"_s << u"'"_s << true << 1 << u"c\u0327\u02BC"_s << conversion;
    QTest::newRow("k'") << old << u"k"_s << u"'"_s << true << 0 << u"\u02BC"_s << conversion;
    QTest::newRow("kʼ' escapes") << old << u"k\u02BC"_s << u"'"_s << true << 1 << u"’"_s << escape;
    QTest::newRow("k’' escapes") << old << u"k’"_s << u"'"_s << true << 1 << u"'"_s << escape;
    QTest::newRow("tʰh escapes") << old << u"t\u02B0"_s << u"h"_s << true << 1 << u"h"_s << escape;
    QTest::newRow("ţ< escapes") << old << u"ţ"_s << u"<"_s << true << 1 << u"t<"_s << escape;
    QTest::newRow("-^") << old << u"-"_s << u"^"_s << true << 1 << u"¯"_s << conversion;
    QTest::newRow("¯^ escapes") << old << u"¯"_s << u"^"_s << true << 1 << u"-^"_s << escape;
    QTest::newRow("l,n") << old << u"e^l,"_s << u"n"_s << true << 2 << u"ļn"_s << settled;
    QTest::newRow("c,' settles and converts") << old << u"c,"_s << u"'"_s << true << 1 << u"\u0327\u02BC"_s << settled;
    QTest::newRow("a key's letter however it came") << old << u"\u010B"_s << u"h"_s << true << 0 << u"\u02B0"_s << conversion;
    QTest::newRow("d/ is no letter") << old << u"d"_s << u"/"_s << false << 0 << QString() << conversion;
    QTest::newRow("a character from outside the BMP")
        << old << u"a"_s << QString::fromUcs4(std::array{char32_t(0x1F600)}.data(), 1) << false << 0 << QString()
        << conversion;
    QTest::newRow("New: ä/") << now << u"ä"_s << u"/"_s << true << 1 << u"â"_s << conversion;
    QTest::newRow("New: â/ escapes") << now << u"â"_s << u"/"_s << true << 1 << u"ä/"_s << escape;
    QTest::newRow("New: t'") << now << u"t"_s << u"'"_s << true << 0 << u"’"_s << conversion;
    QTest::newRow("New: t’' escapes") << now << u"t’"_s << u"'"_s << true << 1 << u"'"_s << escape;
    QTest::newRow("New: th") << now << u"t"_s << u"h"_s << false << 0 << QString() << conversion;
    QTest::newRow("New: ḑ as the 2004 keys write it") << now << u"d\u0327"_s << u"<"_s << true << 1 << u"<"_s
                                                        << escape;
    QTest::newRow("New: z<") << now << u"z"_s << u"<"_s << true << 1 << u"\u1E93"_s << conversion;
}

void TestMarks::edits()
{
    QFETCH(KeySet, set);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(bool, edits);
    const std::optional<MarkEdit> e = markEdit(set, before, typed.toUcs4().front());
    QCOMPARE(e.has_value(), edits);
    if (!e)
        return;
    QTEST(int(e->replaced), "replaced");
    QTEST(e->text, "text");
    QTEST(e->kind, "kind");
}

void TestMarks::noRuleComesOutAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("ASCII") << u"Hello, world! 1 + 2 = 3; (x) [y] {z} _ | * # % @ ? & \" ` - ok. < > ^ / \\ $ ~"_s;
    QTest::newRow("Cyrillic") << u"Экранная клавиатура: а^ б/ в<"_s;
    QTest::newRow("marks after marks") << u"k\u02BC/ a\u2019^"_s;
    QTest::newRow("Latin letters of no key") << u"ă/ ė^ ŵ< đ/ ħ$ w̌/"_s;
}

void TestMarks::noRuleComesOutAsTyped()
{
    QFETCH(QString, typed);
    for (const KeySet set : KeySets)
        COMPARE_TEXT(typeWithMarks(set, typed), typed);
}

void TestMarks::samples_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    for (const SampleSentence &s : SampleSentences)
        QTest::addRow("%s: %s", setName(s.set), qPrintable(s.text)) << s.set << s.keys << s.text;
}

void TestMarks::samples()
{
    QFETCH(KeySet, set);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    COMPARE_TEXT(typeWithMarks(set, keys), text);
}

void TestMarks::pressesPerLetter_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<double>("most");
    QTest::newRow("2004") << KeySet::Ithkuil2004 << 1.4;
    QTest::newRow("2023") << KeySet::NewIthkuil2023 << 1.3;
}

// The figure: presses per letter on the sample sentences as their writers
// type them. A press is one character typed (Shift does not count); the
// letters are what comes out.
void TestMarks::pressesPerLetter()
{
    QFETCH(KeySet, set);
    QFETCH(double, most);
    qsizetype presses = 0, letterPresses = 0, letters = 0, maxPresses = 0;
    for (const SampleSentence &s : SampleSentences) {
        if (s.set != set)
            continue;
        COMPARE_TEXT(typeWithMarks(set, s.keys), s.text);
        presses += s.keys.size();
        const qsizetype others = std::count_if(s.text.cbegin(), s.text.cend(), [](QChar c) {
            return !isLetterUnitStart(c) && c != GlottalStop && c.category() != QChar::Mark_NonSpacing
                   && c != Ejective && c != Aspirated;
        });
        letterPresses += s.keys.size() - others;
        letters += letterCount(s.text);
    }
    for (const Key &k : keyTable(set))
        maxPresses = std::max(maxPresses, keySequence(set, k).size());
    const double perLetter = double(letterPresses) / double(letters);
    const double withSpaces = double(presses) / double(letters);
    qInfo("%lld letters in %lld presses for the letters: %.3f presses per letter "
          "(%.3f counting spaces and punctuation); no key over %lld presses",
          qlonglong(letters), qlonglong(letterPresses), perLetter, withSpaces, qlonglong(maxPresses));
    QVERIFY(letters > 100);
    QVERIFY(perLetter <= most);
    QVERIFY(maxPresses <= 3);
}

void TestMarks::readmeHasEveryKey_data()
{
    addKeySetRows();
}

// The README's tables are the program's, key for key.
void TestMarks::readmeHasEveryKey()
{
    QFETCH(KeySet, set);
    const QString readme = sourceFile("README.md");
    QVERIFY(!readme.isEmpty());
    const QString table = markdownTable(set).join(u'\n') + u'\n';
    if (!readme.contains(table))
        qWarning("The README should have this table:\n%s", qPrintable(table));
    QVERIFY(readme.contains(table));
}

void TestMarks::manualPageHasEveryKey_data()
{
    readmeHasEveryKey_data();
}

void TestMarks::manualPageHasEveryKey()
{
    QFETCH(KeySet, set);
    const QString page = sourceFile("data/morvadel.1.in");
    QVERIFY(!page.isEmpty());
    const QString table = u".nf\n"_s + roffTable(set).join(u'\n') + u"\n.fi\n"_s;
    if (!page.contains(table))
        qWarning("The manual page should have this table:\n%s", qPrintable(table));
    QVERIFY(page.contains(table));
}

void TestMarks::documentsCountTheKeys_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<KeySet>("set");
    for (const char *file : {"README.md", "data/morvadel.1.in"}) {
        for (const KeySet set : Keyboard::KeySets)
            QTest::addRow("%s, %s", file, setName(set)) << QString::fromLatin1(file) << set;
    }
}

// How many keys each set shows, as the README and the manual page say it
// ("of 2004, 104 keys"), is what its table shows.
void TestMarks::documentsCountTheKeys()
{
    QFETCH(QString, file);
    QFETCH(KeySet, set);
    const QString text = sourceFile(qPrintable(file)).simplified();
    QVERIFY(!text.isEmpty());
    const QString count =
        u"of %1, %2 keys"_s.arg(Keyboard::keySetName(set)).arg(Keyboard::visibleKeyCount(Keyboard::keyTable(set)));
    QVERIFY2(text.contains(count), qPrintable(u"no \"%1\""_s.arg(count)));
}

QTEST_GUILESS_MAIN(TestMarks)
#include "tst_marks.moc"
