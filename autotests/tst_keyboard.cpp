// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard without any window: what each key of each set is.

#include "expectedkey.h"
#include "keysetrows.h"

#include <QTest>

using namespace Keyboard;

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
};

void TestKeyboard::keys_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("code");
    for (const KeySet set : KeySets) {
        QCOMPARE(ExpectedKey::all(set).size(), KeyCount);
        for (const ExpectedKey &k : ExpectedKey::all(set))
            QTest::addRow("%s key %d", setName(set), k.number)
                << set << k.number << k.caption << k.visible << k.code;
    }
}

void TestKeyboard::keys()
{
    QFETCH(KeySet, set);
    QFETCH(int, number);
    const Key *key = &keyTable(set)[static_cast<std::size_t>(number - 1)];
    QCOMPARE(key->number, number);
    QTEST(key->caption.toString(), "caption");
    QTEST(key->visible, "visible");
    QTEST(key->code.toString(), "code");
}

QTEST_GUILESS_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
