// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Following edits through a text: what may have lost the face must stay
// covered however later edits move, cut or join it.

#include "unfacedranges.h"

#include <QTest>

#include <tuple>
#include <vector>

using Change = std::tuple<int, int, int>; // position, removed, added
using Ranges = std::vector<UnfacedRanges::Range>;
Q_DECLARE_METATYPE(std::vector<Change>)
Q_DECLARE_METATYPE(Ranges)

class TestUnfacedRanges : public QObject
{
    Q_OBJECT

private slots:
    void follows_data();
    void follows();
};

void TestUnfacedRanges::follows_data()
{
    QTest::addColumn<std::vector<Change>>("changes");
    QTest::addColumn<Ranges>("expected");

    QTest::newRow("typing") << std::vector<Change>{{0, 0, 3}} << Ranges{{0, 3}};
    QTest::newRow("a format change only") << std::vector<Change>{{4, 2, 2}} << Ranges{{4, 6}};
    QTest::newRow("typing before shifts") << std::vector<Change>{{10, 0, 2}, {0, 0, 5}} << Ranges{{0, 5}, {15, 17}};
    QTest::newRow("deleting before shifts") << std::vector<Change>{{10, 0, 2}, {0, 4, 0}} << Ranges{{6, 8}};
    QTest::newRow("touching edits join") << std::vector<Change>{{2, 0, 2}, {4, 0, 1}} << Ranges{{2, 5}};
    QTest::newRow("an edit inside grows") << std::vector<Change>{{2, 0, 4}, {3, 1, 3}} << Ranges{{2, 8}};
    QTest::newRow("an edit bridging two") << std::vector<Change>{{2, 0, 2}, {8, 0, 2}, {3, 6, 1}}
                                          << Ranges{{2, 5}};
    QTest::newRow("deleting all of one") << std::vector<Change>{{5, 0, 3}, {4, 5, 0}} << Ranges{};
    QTest::newRow("deleting part of one") << std::vector<Change>{{5, 0, 5}, {7, 5, 0}} << Ranges{{5, 7}};
    QTest::newRow("deleting the join keeps both sides") << std::vector<Change>{{5, 0, 5}, {3, 4, 0}} << Ranges{{3, 6}};
    QTest::newRow("out of order") << std::vector<Change>{{20, 0, 1}, {5, 0, 1}, {12, 0, 1}}
                                  << Ranges{{5, 6}, {12, 13}, {22, 23}};
    QTest::newRow("deleting just after one") << std::vector<Change>{{30, 0, 1}, {4, 2, 0}, {1, 0, 1}, {30, 10, 0}}
                                              << Ranges{{1, 2}, {29, 30}};
}

void TestUnfacedRanges::follows()
{
    QFETCH(std::vector<Change>, changes);
    QFETCH(Ranges, expected);
    UnfacedRanges ranges;
    for (const auto &[position, removed, added] : changes)
        ranges.change(position, removed, added);
    QCOMPARE(ranges.ranges().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(ranges.ranges()[i].begin, expected[i].begin);
        QCOMPARE(ranges.ranges()[i].end, expected[i].end);
    }
}

QTEST_APPLESS_MAIN(TestUnfacedRanges)
#include "tst_unfacedranges.moc"
