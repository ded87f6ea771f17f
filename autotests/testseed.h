// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRandomGenerator>
#include <QString>

// The seed of a random test: MORVADEL_SEED when set, so that a printed
// seed repeats its run, else a new one. Said either way.
inline quint32 testSeed()
{
    bool given = false;
    // As unsigned: a seed above INT_MAX must repeat too.
    quint32 seed = qEnvironmentVariable("MORVADEL_SEED").toUInt(&given);
    if (!given)
        seed = QRandomGenerator::system()->generate();
    qInfo("seed %u (MORVADEL_SEED=%u repeats this run)", seed, seed);
    return seed;
}
