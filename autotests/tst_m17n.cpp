// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The m17n input method art-ithkuil.mim through libm17n itself, as IBus and
// Fcitx use it: every key by its sequence, the escapes, the community's
// marks and Ithkuil sentences, committed text compared code point for code
// point. HOME is a fresh folder whose .m17n.d holds the built method.

#include "expectedkey.h"
#include "ithkuilsamples.h"
#include "marks.h"
#include "tablekey.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <m17n.h>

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

QString fromMText(MText *mt)
{
    QByteArray buf(4 * mtext_len(mt) + 16, Qt::Uninitialized);
    const int n = mconv_encode_buffer(Mcoding_utf_8, mt, reinterpret_cast<unsigned char *>(buf.data()), int(buf.size()));
    return QString::fromUtf8(buf.constData(), std::max(n, 0));
}

} // namespace

class TestM17n : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyKey_data();
    void everyKey();
    void typing_data();
    void typing();
    void everyKeyAfterEveryLetter();
    void samples_data();
    void samples();

private:
    // What an editor gets from typing `keys` into the method: committed
    // text, and the keys the method leaves to the editor as themselves.
    // '\b' is BackSpace; a Space at the end commits what is being composed.
    QString type(const QString &keys);

    QTemporaryDir m_home;
    MInputMethod *m_im = nullptr;
};

void TestM17n::initTestCase()
{
    QVERIFY(m_home.isValid());
    const QString dir = m_home.filePath(u".m17n.d"_s);
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(QFile::copy(QString::fromUtf8(MORVADEL_MIM_FILE), dir + u"/art-ithkuil.mim"_s));
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qunsetenv("M17NDIR");
    M17N_INIT();
    QVERIFY2(!merror_code, "libm17n does not start");
    m_im = minput_open_im(msymbol("art"), msymbol("ithkuil"), nullptr);
    QVERIFY2(m_im, "libm17n does not open art-ithkuil.mim from ~/.m17n.d");
}

void TestM17n::cleanupTestCase()
{
    if (m_im)
        minput_close_im(m_im);
    M17N_FINI();
}

QString TestM17n::type(const QString &keys)
{
    MInputContext *ic = minput_create_ic(m_im, nullptr);
    if (!ic)
        return u"(no input context)"_s;
    QString out;
    for (const QChar c : keys + u' ') {
        const QByteArray name = c == u'\b' ? "BackSpace"_ba : c == u' ' ? "space"_ba : QString(c).toUtf8();
        const MSymbol key = msymbol(name.constData());
        if (minput_filter(ic, key, nullptr))
            continue;
        MText *produced = mtext();
        const int handled = minput_lookup(ic, key, nullptr, produced);
        out += fromMText(produced);
        m17n_object_unref(produced);
        if (handled != 0) {
            // The editor's own handling of a key the method passes on.
            if (c == u'\b')
                out.chop(1);
            else
                out += c;
        }
    }
    minput_destroy_ic(ic);
    if (out.endsWith(u' '))
        out.chop(1);
    return out;
}

#define COMPARE_TEXT(actual, expected)                                                                       \
    do {                                                                                                     \
        const QString a_ = (actual), e_ = (expected);                                                        \
        if (a_ != e_)                                                                                        \
            qWarning("got %s, wanted %s", qPrintable(codePoints(a_)), qPrintable(codePoints(e_)));           \
        QCOMPARE(a_, e_);                                                                                    \
    } while (false)

void TestM17n::everyKey_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QCOMPARE(ExpectedKey::all().size(), 110);
    for (const ExpectedKey &k : ExpectedKey::all()) {
        if (!k.visible)
            continue;
        const QString s = keySequence(tableKey(k.number));
        QVERIFY(!s.isEmpty());
        // The glottal stop comes after a letter.
        if (k.caption != u"\u2019"_s) {
            QTest::addRow("key %d", k.number) << s << k.caption;
            QTest::addRow("key %d in a word", k.number) << u"la "_s + s + u"a"_s << u"la "_s + k.caption + u"a"_s;
        }
        QTest::addRow("key %d after a", k.number) << u"a"_s + s << u"a"_s + k.caption;
        QTest::addRow("key %d before a full stop", k.number) << u"a"_s + s + u". "_s << u"a"_s + k.caption + u". "_s;
        QTest::addRow("key %d before a comma", k.number) << u"a"_s + s + u", a"_s << u"a"_s + k.caption + u", a"_s;
    }
}

void TestM17n::everyKey()
{
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    COMPARE_TEXT(type(keys), expected);
}

void TestM17n::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("t<<") << u"t<<"_s << u"t<"_s;
    QTest::newRow("a//") << u"a//"_s << u"a/"_s;
    QTest::newRow("c^^") << u"c^^"_s << u"c^"_s;
    QTest::newRow("l$$") << u"l$$"_s << u"l$"_s;
    QTest::newRow("-^^") << u"-^^"_s << u"-^"_s;
    QTest::newRow("thh") << u"thh"_s << u"th"_s;
    QTest::newRow("thh<") << u"thh<"_s << u"th\u0327"_s;
    QTest::newRow("thhh") << u"thhh"_s << u"thh"_s;
    QTest::newRow("k''") << u"k''"_s << u"k’"_s;
    QTest::newRow("k'''") << u"k'''"_s << u"k'"_s;
    QTest::newRow("c<''") << u"c<''"_s << u"ç’"_s;
    QTest::newRow("c<'''") << u"c<'''"_s << u"ç'"_s;
    QTest::newRow("a''") << u"a''"_s << u"a'"_s;
    QTest::newRow("' at a word's start") << u"la 'a"_s << u"la 'a"_s;
    QTest::newRow("quoted") << u"la 'ma' li"_s << u"la 'ma’ li"_s;
    QTest::newRow("punctuation") << u"Mr^r^al li. Weksk li, wen^v li: li; li? li! li-"_s
                                 << u"Mřřal li. Weksk li, weňv li: li; li? li! li-"_s;
    QTest::newRow("Tram-mļöi") << u"Tram-ml<o=i"_s << u"Tram-mļöi"_s;
    QTest::newRow("iolmawo/t, ") << u"iolmawo/t, "_s << u"iolmawót, "_s;
    QTest::newRow("e^l,neilu:u:kt") << u"e^l,neilu:u:kt"_s << u"êļneilüükt"_s;
    QTest::newRow("c.h") << u"c.h"_s << u"ċ\u02B0"_s;
    QTest::newRow("c,'") << u"c,'"_s << u"c\u0327\u02BC"_s;
    QTest::newRow("r,/") << u"r,/"_s << u"ŗ\u0301"_s;
    QTest::newRow("t,ha") << u"t,ha"_s << u"ţha"_s;
    QTest::newRow("a,b") << u"a,b"_s << u"a,b"_s;
    QTest::newRow("C^") << u"C^"_s << u"Č"_s;
    QTest::newRow("A=") << u"A="_s << u"Ä"_s;
    QTest::newRow("T<") << u"T<"_s << u"Ţ"_s;
    QTest::newRow("n^") << u"n^"_s << u"ň"_s;
    QTest::newRow("I/") << u"I/"_s << u"Í"_s;
    QTest::newRow("o$/") << u"o$/"_s << u"ǿ"_s;
    QTest::newRow("no rule") << u"Hello, world! 1 + 2 = 3; (x) [y] _ * # % @ ? & - ok. < > ^ / $ ~"_s
                             << u"Hello, world! 1 + 2 = 3; (x) [y] _ * # % @ ? & - ok. < > ^ / $ ~"_s;
    // BackSpace while a conversion is being composed gives back the keys.
    QTest::newRow("c' BackSpace") << u"c'\b"_s << u"c'"_s;
    QTest::newRow("r</ BackSpace") << u"r</\b"_s << u"r</"_s;
    QTest::newRow("a BackSpace") << u"la a\b"_s << u"la "_s;
}

void TestM17n::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    COMPARE_TEXT(type(keys), expected);
    // The symbol pane's engine agrees, but for BackSpace, which the pane
    // handles as an undo of its own.
    if (!keys.contains(u'\b'))
        COMPARE_TEXT(typeWithMarks(keys), expected);
}

// Each key after each key that is a letter, typed with the escapes the
// symbol pane takes ("thh" for t and h): the method gives the same text.
void TestM17n::everyKeyAfterEveryLetter()
{
    int pairs = 0;
    for (const ExpectedKey &before : ExpectedKey::all()) {
        if (!before.visible || !before.caption.front().isLetter())
            continue;
        for (const ExpectedKey &k : ExpectedKey::all()) {
            if (!k.visible)
                continue;
            const QString text = u"a"_s + before.caption + k.caption + u"a"_s;
            const std::optional<QString> keys = keystrokesFor(text);
            // The pairs the escapes take for themselves (kʼ’, kʰh).
            if (!keys)
                continue;
            const QString typed = type(*keys);
            if (typed != text)
                qWarning("key %d after key %d: typed %s", k.number, before.number, qPrintable(*keys));
            COMPARE_TEXT(typed, text);
            ++pairs;
        }
    }
    QVERIFY(pairs > 100 * 90);
}

void TestM17n::samples_data()
{
    QTest::addColumn<QString>("text");
    for (const QString &s : SampleSentences)
        QTest::newRow(qPrintable(s)) << s;
}

void TestM17n::samples()
{
    QFETCH(QString, text);
    const std::optional<QString> keys = keystrokesFor(text);
    QVERIFY(keys);
    COMPARE_TEXT(type(*keys), text);
}

QTEST_GUILESS_MAIN(TestM17n)
#include "tst_m17n.moc"
