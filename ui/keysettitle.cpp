// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keysettitle.h"

#include <QCoreApplication>

QString keySetTitle(Keyboard::KeySet set)
{
    // The description marks its title for translation in this context.
    return QCoreApplication::translate("KeySet", Keyboard::describe(set).title);
}
