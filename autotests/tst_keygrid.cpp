// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving about the keys without any window: which key each arrow, Home and
// End lead to.

#include "expectedkey.h"
#include "keygrid.h"
#include "keysetrows.h"
#include "tablekey.h"

#include <QTest>

#include <optional>

using namespace Keyboard;

Q_DECLARE_METATYPE(Keyboard::Direction)

namespace {

constexpr Direction AllDirections[] = {Direction::Left,  Direction::Right,    Direction::Up,
                                       Direction::Down,  Direction::RowStart, Direction::RowEnd};

const char *directionName(Direction direction)
{
    switch (direction) {
    case Direction::Left:
        return "Left";
    case Direction::Right:
        return "Right";
    case Direction::Up:
        return "Up";
    case Direction::Down:
        return "Down";
    case Direction::RowStart:
        return "Home";
    case Direction::RowEnd:
        return "End";
    }
    return "?";
}

// The step that undoes a step; Home and End have none.
std::optional<Direction> opposite(Direction direction)
{
    switch (direction) {
    case Direction::Left:
        return Direction::Right;
    case Direction::Right:
        return Direction::Left;
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        return Direction::Up;
    case Direction::RowStart:
    case Direction::RowEnd:
        break;
    }
    return std::nullopt;
}

} // namespace

class TestKeyGrid : public QObject
{
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void everyMoveStaysOnTheDrawnLine_data() { addKeySetRows(); }
    void everyMoveStaysOnTheDrawnLine();
    void nearestKeyOfTheOtherSet_data();
    void nearestKeyOfTheOtherSet();
};

void TestKeyGrid::moves_data()
{
    QTest::addColumn<KeySet>("set");
    QTest::addColumn<int>("from");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("to");

    KeySet set = KeySet::Ithkuil2004;
    auto row = [&set](int from, Direction direction, int to) {
        QTest::addRow("%s %s from %d", qPrintable(keySetName(set).toString()), directionName(direction), from)
            << set << from << direction << to;
    };
    // The first column, at the top and bottom edges of the grid.
    row(1, Direction::Right, 6);
    row(6, Direction::Left, 1);
    row(1, Direction::Left, 1);
    row(1, Direction::Up, 1);
    row(1, Direction::Down, 2);
    row(2, Direction::Up, 1);
    row(5, Direction::Down, 5);
    // Across the gap between consonants and vowels, both ways.
    row(75, Direction::Right, 80);
    row(80, Direction::Left, 75);
    row(71, Direction::Right, 76);
    // The last column holds one hidden key, the column after it only hidden
    // ones: the focus stops short of them.
    row(99, Direction::Right, 104);
    row(104, Direction::Left, 99);
    row(104, Direction::Right, 104);
    row(104, Direction::Down, 104);
    row(104, Direction::Up, 103);
    row(100, Direction::Right, 100);
    row(100, Direction::Down, 100);
    row(101, Direction::Up, 101);
    // Home and End go to the row's ends, the bottom row's end short of the
    // hidden key.
    row(100, Direction::RowStart, 5);
    row(5, Direction::RowEnd, 100);
    row(1, Direction::RowEnd, 101);
    row(4, Direction::RowEnd, 104);
    row(104, Direction::RowStart, 4);
    row(1, Direction::RowStart, 1);
    row(101, Direction::RowEnd, 101);
    row(42, Direction::RowStart, 2);
    row(42, Direction::RowEnd, 102);

    // The New Ithkuil keys leave places empty: a step passes over them, and
    // stops at the last key of a column that has fewer than five.
    set = KeySet::NewIthkuil2023;
    row(3, Direction::Down, 3);
    row(3, Direction::Right, 8);
    row(13, Direction::Right, 28);
    row(12, Direction::Right, 17);
    row(17, Direction::Right, 22);
    row(22, Direction::Right, 27);
    row(36, Direction::Down, 36);
    row(36, Direction::Right, 41);
    row(56, Direction::Right, 76);
    row(76, Direction::Left, 56);
    row(60, Direction::Right, 80);
    row(80, Direction::Up, 78);
    row(84, Direction::Left, 59);
    row(84, Direction::Right, 99);
    row(99, Direction::Right, 104);
    row(104, Direction::Left, 99);
    row(104, Direction::Up, 104);
    row(81, Direction::Down, 84);
    row(104, Direction::RowStart, 29);
    row(29, Direction::RowEnd, 104);
    row(29, Direction::RowStart, 29);
    row(1, Direction::RowEnd, 96);
    row(6, Direction::RowStart, 1);
}

void TestKeyGrid::moves()
{
    QFETCH(KeySet, set);
    QFETCH(int, from);
    QFETCH(Direction, direction);
    QFETCH(int, to);
    QCOMPARE(KeyGrid::neighbour(set, tableKey(from, set), direction).number, to);
}

// Held to the keys' places as the tests know them drawn: from any
// visible key, every move ends on a visible key, on the same row of keys as
// drawn (or column, for Up and Down), and a step there and back returns.
void TestKeyGrid::everyMoveStaysOnTheDrawnLine()
{
    QFETCH(KeySet, set);
    const QList<ExpectedKey> &expected = ExpectedKey::all(set);
    QCOMPARE(expected.size(), KeyCount);
    for (const ExpectedKey &e : expected) {
        if (!e.visible)
            continue;
        for (const Direction direction : AllDirections) {
            const int to = KeyGrid::neighbour(set, tableKey(e.number, set), direction).number;
            const ExpectedKey &landed = expected.at(to - 1);
            const QByteArray where = QByteArray(directionName(direction)) + " from " + QByteArray::number(e.number);
            QVERIFY2(landed.visible, where.constData());
            const bool vertical = direction == Direction::Up || direction == Direction::Down;
            if (vertical)
                QVERIFY2(landed.place.x() == e.place.x(), where.constData());
            else
                QVERIFY2(landed.place.y() == e.place.y(), where.constData());
            if (to == e.number)
                continue;
            if (const std::optional<Direction> back = opposite(direction))
                QVERIFY2(KeyGrid::neighbour(set, tableKey(to, set), *back).number == e.number, where.constData());
        }
    }
}

void TestKeyGrid::nearestKeyOfTheOtherSet_data()
{
    QTest::addColumn<KeySet>("from");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("to"); // in the other set
    // A place that has a key in both sets keeps it.
    QTest::newRow("c, p") << KeySet::Ithkuil2004 << 1 << 1;
    QTest::newRow("a vowel") << KeySet::Ithkuil2004 << 77 << 77;
    QTest::newRow("glottal stop") << KeySet::NewIthkuil2023 << 104 << 104;
    // An empty place: the key one step off, up rather than farther.
    QTest::newRow("below m") << KeySet::Ithkuil2004 << 4 << 3;
    QTest::newRow("two below m") << KeySet::Ithkuil2004 << 5 << 3;
    // As near on two sides: the first in key order.
    QTest::newRow("macron, û rather than the glottal stop") << KeySet::Ithkuil2004 << 103 << 98;
    QTest::newRow("between l and a") << KeySet::Ithkuil2004 << 66 << 56;
    QTest::newRow("next to a") << KeySet::Ithkuil2004 << 71 << 76;
}

// Where the focus goes when the keys change sets under it.
void TestKeyGrid::nearestKeyOfTheOtherSet()
{
    QFETCH(KeySet, from);
    QFETCH(int, number);
    QFETCH(int, to);
    const KeySet other = otherSet(from);
    const Key *nearest = KeyGrid::nearest(other, tableKey(number, from));
    QVERIFY(nearest);
    QCOMPARE(nearest->number, to);
    QVERIFY(ExpectedKey::all(other).at(to - 1).visible);
}

QTEST_GUILESS_MAIN(TestKeyGrid)
#include "tst_keygrid.moc"
