// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "symboldocument.h"

#include <QVariant>

SymbolDocument::SymbolDocument(QObject *parent)
    : QTextDocument(parent)
{
}

QVariant SymbolDocument::loadResource(int type, const QUrl &name)
{
    Q_UNUSED(type)
    Q_UNUSED(name)
    return {};
}
