// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keyset.h"

#include <QList>
#include <QPoint>
#include <QString>

// The keyboard as its users know it, read from keys.tsv (and for the New
// Ithkuil keys from newithkuilkeys.tsv), and where each key was drawn: the
// oracle the tests hold the program's own tables and key panel to. The
// end-to-end scripts share the files.
struct ExpectedKey {
    int number = 0;
    QPoint place; // top-left corner in the key panel, as drawn
    bool visible = false;
    QString caption;
    QString code;

    // Every key of the set in key order; empty, with a warning, if its file
    // is unreadable.
    static const QList<ExpectedKey> &all(Keyboard::KeySet set = Keyboard::KeySet::Ithkuil2004);
};
