// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keyset.h"

#include <QByteArray>
#include <QTest>

#include <array>

Q_DECLARE_METATYPE(Keyboard::KeySet)

// The set's name, for the names of rows.
inline const char *setName(Keyboard::KeySet set)
{
    static const auto names = [] {
        std::array<QByteArray, std::size(Keyboard::KeySets)> n;
        for (const Keyboard::KeySet s : Keyboard::KeySets)
            n[static_cast<std::size_t>(s)] = Keyboard::keySetName(s).toLatin1();
        return n;
    }();
    return names[static_cast<std::size_t>(set)].constData();
}

// Another set than `set`, to switch from: the next one the strip offers.
inline Keyboard::KeySet otherSet(Keyboard::KeySet set)
{
    return Keyboard::KeySets[(static_cast<std::size_t>(set) + 1) % Keyboard::KeySets.size()];
}

// For a test's _data function: the column "set" and a row for each set of
// keys, named by its year.
inline void addKeySetRows()
{
    QTest::addColumn<Keyboard::KeySet>("set");
    for (const Keyboard::KeySet set : Keyboard::KeySets)
        QTest::newRow(setName(set)) << set;
}
