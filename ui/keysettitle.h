// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keyset.h"

#include <QString>

// What the keys, the menus and the help call a set, in the user's language.
QString keySetTitle(Keyboard::KeySet set);
