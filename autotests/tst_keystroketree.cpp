// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tree of what each keystroke does after what, which every input
// method is written from: which sequences it holds, of which kind, and
// how deep it goes, against the rules as the README states them.

#include "keystroketree.h"

#include <QTest>

#include <optional>

using namespace Keyboard;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Keyboard::KeySet)
Q_DECLARE_METATYPE(Keyboard::KeystrokeTree::Kind)

namespace {

const KeystrokeTree::Sequence *find(const KeystrokeTree &tree, const QString &keys)
{
    for (const KeystrokeTree::Sequence &s : tree.sequences()) {
        if (s.keys == keys)
            return &s;
    }
    return nullptr;
}

} // namespace

class TestKeystrokeTree : public QObject
{
    Q_OBJECT

private slots:
    void sequence_data();
    void sequence();
    void notASequence_data();
    void notASequence();
    void deepest_data();
    void deepest();
    void eachSequenceOnce();
};

void TestKeystrokeTree::sequence_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<KeystrokeTree::Kind>("kind");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    const KeySet old = KeySet::Ithkuil2004, now = KeySet::NewIthkuil2023;
    using K = KeystrokeTree::Kind;
    QTest::newRow("a letter key") << old << u"c"_s << K::Typed << QString() << u"c"_s;
    QTest::newRow("a mark") << old << u"c<"_s << K::Typed << u"c"_s << u"ç"_s;
    QTest::newRow("a modifier after a mark") << old << u"c<'"_s << K::Typed << u"ç"_s << u"c\u0327\u02BC"_s;
    QTest::newRow("the escape of a mark") << old << u"t<<"_s << K::Typed << u"ţ"_s << u"t<"_s;
    QTest::newRow("the escape of h") << old << u"thh"_s << K::Typed << u"t\u02B0"_s << u"th"_s;
    QTest::newRow("a mark on the h of an escape") << old << u"thh<"_s << K::Typed << u"th"_s << u"th\u0327"_s;
    QTest::newRow("the macron") << old << u"-^"_s << K::Typed << u"-"_s << u"¯"_s;
    QTest::newRow("the macron's escape") << old << u"-^^"_s << K::Typed << u"¯"_s << u"-^"_s;
    QTest::newRow("a community mark") << old << u"l,"_s << K::Pending << u"l"_s << u"l,"_s;
    QTest::newRow("settled by a letter") << old << u"l,n"_s << K::Restart << u"l,"_s << u"ļn"_s;
    QTest::newRow("settled by h, a letter of its own") << old << u"t,h"_s << K::Restart << u"t,"_s << u"ţh"_s;
    QTest::newRow("settled by a modifier") << old << u"l,'"_s << K::Typed << u"l,"_s << u"ļ’"_s;
    QTest::newRow("settled by its own mark") << old << u"z,<"_s << K::Typed << u"z,"_s << u"z<"_s;
    QTest::newRow("a diaeresis settled") << old << u"u:u"_s << K::Restart << u"u:"_s << u"üu"_s;
    QTest::newRow("New: stress on a diaeresis") << now << u"a=/"_s << K::Typed << u"ä"_s << u"â"_s;
    QTest::newRow("New: the glottal stop after t") << now << u"t'"_s << K::Typed << u"t"_s << u"t’"_s;
}

void TestKeystrokeTree::sequence()
{
    QFETCH(KeySet, set);
    QFETCH(QString, keys);
    QFETCH(KeystrokeTree::Kind, kind);
    QFETCH(QString, before);
    QFETCH(QString, text);
    const KeystrokeTree::Sequence *s = find(KeystrokeTree::of(set), keys);
    QVERIFY(s);
    QCOMPARE(s->kind, kind);
    QCOMPARE(s->before, before);
    QCOMPARE(s->text, text);
}

// A key that does nothing ends the sequence, whatever follows it.
void TestKeystrokeTree::notASequence_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<QString>("keys");
    const KeySet old = KeySet::Ithkuil2004, now = KeySet::NewIthkuil2023;
    QTest::newRow("a mark on no letter of the keys") << old << u"x^"_s;
    QTest::newRow("after it") << old << u"x^'"_s;
    QTest::newRow("after an escape") << old << u"t<<<"_s;
    QTest::newRow("a community mark that makes no letter") << old << u"b,"_s;
    QTest::newRow("a key that begins no letter") << old << u"^"_s;
    QTest::newRow("New: h after t") << now << u"th"_s;
    QTest::newRow("New: the macron's first key") << now << u"-"_s;
}

void TestKeystrokeTree::notASequence()
{
    QFETCH(KeySet, set);
    QFETCH(QString, keys);
    QVERIFY(!find(KeystrokeTree::of(set), keys));
}

// The longest that the rules make a letter: with the 2004 keys ċ, its ʰ,
// the h of the escape, a cedilla on that h, its glottal stop and that
// stop's escape; New Ithkuil, which has no aspirates, stops at a stressed
// diaeresis and the glottal stop's escape. A rule lost, or one that goes
// on without end, changes the depth.
void TestKeystrokeTree::deepest_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<qsizetype>("depth");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("2004") << KeySet::Ithkuil2004 << qsizetype(7) << u"c>hh<''"_s << u"ċh\u0327'"_s;
    QTest::newRow("2023") << KeySet::NewIthkuil2023 << qsizetype(5) << u"a=/''"_s << u"â'"_s;
}

void TestKeystrokeTree::deepest()
{
    QFETCH(KeySet, set);
    QFETCH(qsizetype, depth);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    const KeystrokeTree &tree = KeystrokeTree::of(set);
    QCOMPARE(tree.depth(), depth);
    const KeystrokeTree::Sequence *s = find(tree, keys);
    QVERIFY(s);
    QCOMPARE(s->text, text);
}

// Shortest first, and no sequence twice, so that a writer may take each as
// a rule of its own.
void TestKeystrokeTree::eachSequenceOnce()
{
    for (const KeySet set : KeySets) {
        QSet<QString> seen;
        qsizetype length = 0;
        for (const KeystrokeTree::Sequence &s : KeystrokeTree::of(set).sequences()) {
            QVERIFY2(!seen.contains(s.keys), qPrintable(s.keys));
            seen.insert(s.keys);
            QVERIFY2(s.keys.size() >= length, qPrintable(s.keys));
            length = s.keys.size();
        }
    }
}

QTEST_GUILESS_MAIN(TestKeystrokeTree)
#include "tst_keystroketree.moc"
