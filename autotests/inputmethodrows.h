// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the generated input methods are held to, whichever engine types
// through them: the same rows and the same pairs of keys, so that m17n and
// Keyman cannot drift apart in what they are asked.

#include "comparetext.h"
#include "documentedmarks.h"
#include "expectedkey.h"
#include "keysetrows.h"
#include "keystrokes.h"
#include "typingcases.h"

#include <QTest>

#include <functional>

// For a test's _data function: the columns "set", "keys" and "expected",
// and each shown key typed by its documented keys alone, in a word, after
// a letter and before punctuation.
inline void addEveryKeyRows()
{
    QTest::addColumn<Keyboard::KeySet>("set");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        QCOMPARE(ExpectedKey::all(set).size(), Keyboard::KeyCount);
        for (const ExpectedKey &k : ExpectedKey::all(set)) {
            if (!k.visible)
                continue;
            const QString s = Documented::sequence(k.caption);
            QVERIFY(!s.isEmpty());
            const char *n = setName(set);
            // The glottal stop comes after a letter.
            if (k.caption != u"\u2019"_s) {
                QTest::addRow("%s key %d", n, k.number) << set << s << k.caption;
                QTest::addRow("%s key %d in a word", n, k.number)
                    << set << u"la "_s + s + u"a"_s << u"la "_s + k.caption + u"a"_s;
            }
            QTest::addRow("%s key %d after a", n, k.number) << set << u"a"_s + s << u"a"_s + k.caption;
            QTest::addRow("%s key %d before a full stop", n, k.number)
                << set << u"a"_s + s + u". "_s << u"a"_s + k.caption + u". "_s;
            QTest::addRow("%s key %d before a comma", n, k.number)
                << set << u"a"_s + s + u", a"_s << u"a"_s + k.caption + u", a"_s;
        }
    }
}

// For a test's _data function: the same columns, the table of typing cases
// in each set and the sample sentences, which the symbol pane's engine is
// held to as well.
inline void addTypingRows()
{
    QTest::addColumn<Keyboard::KeySet>("set");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        for (const TypingCase &c : TypingCases)
            QTest::addRow("%s: %s", setName(set), c.name) << set << c.keys << c.in(set);
    }
    for (const SampleSentence &s : SampleSentences)
        QTest::addRow("%s: %s", setName(s.set), qPrintable(s.text)) << s.set << s.keys << s.text;
}

// Each key after each key that is a letter, typed with the escapes the
// symbol pane takes ("thh" for t and h): `type` gives the same text.
inline void checkEveryKeyAfterEveryLetter(Keyboard::KeySet set, const std::function<QString(const QString &)> &type)
{
    int pairs = 0, letters = 0, keys = 0;
    for (const ExpectedKey &before : ExpectedKey::all(set)) {
        keys += before.visible ? 1 : 0;
        if (!before.visible || !before.caption.front().isLetter())
            continue;
        ++letters;
        for (const ExpectedKey &k : ExpectedKey::all(set)) {
            if (!k.visible)
                continue;
            const QString text = u"a"_s + before.caption + k.caption + u"a"_s;
            const std::optional<QString> typing = keystrokesFor(set, text);
            // The pairs the escapes take for themselves (kʼ’, kʰh).
            if (!typing)
                continue;
            const QString typed = type(*typing);
            if (typed != text)
                qWarning("key %d after key %d: typed %s", k.number, before.number, qPrintable(*typing));
            COMPARE_TEXT(typed, text);
            ++pairs;
        }
    }
    // All but the few pairs that the escapes take.
    QVERIFY2(pairs > letters * keys * 9 / 10, qPrintable(u"%1 pairs"_s.arg(pairs)));
}
