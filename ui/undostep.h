// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextDocument>

// Keeps what is typed next out of the undo step just made. Qt lets a typed
// character join an edit block that ended in an insertion, so one undo
// would take back a click or a paste together with what followed it; it
// never joins while the document counts as unmodified. Nothing here reads
// that flag otherwise: nothing is ever saved.
inline void closeUndoStep(QTextDocument &document)
{
    document.setModified(false);
}
