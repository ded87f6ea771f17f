// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving about the keys without any window: which key each arrow, Home and
// End lead to.

#include "expectedkey.h"
#include "keygrid.h"
#include "keytable.h"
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
    void everyMoveStaysOnTheDrawnLine();
};

void TestKeyGrid::moves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("to");

    auto row = [](int from, Direction direction, int to) {
        QTest::addRow("%s from %d", directionName(direction), from) << from << direction << to;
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
}

void TestKeyGrid::moves()
{
    QFETCH(int, from);
    QFETCH(Direction, direction);
    QFETCH(int, to);
    QCOMPARE(KeyGrid::neighbour(tableKey(from), direction).number, to);
}

// Held to the keys' drawn places from the tests' own key file: from any
// visible key, every move ends on a visible key, on the same row of keys as
// drawn (or column, for Up and Down), and a step there and back returns.
void TestKeyGrid::everyMoveStaysOnTheDrawnLine()
{
    const QList<ExpectedKey> &expected = ExpectedKey::all();
    QCOMPARE(expected.size(), KeyCount);
    for (const ExpectedKey &e : expected) {
        if (!e.visible)
            continue;
        for (const Direction direction : AllDirections) {
            const int to = KeyGrid::neighbour(tableKey(e.number), direction).number;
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
                QVERIFY2(KeyGrid::neighbour(tableKey(to), *back).number == e.number, where.constData());
        }
    }
}

QTEST_GUILESS_MAIN(TestKeyGrid)
#include "tst_keygrid.moc"
