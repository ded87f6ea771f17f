// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "undorequests.h"

#include <QContextMenuEvent>
#include <QMenu>

// A pane's menu: the toolkit's own editing entries, Undo and Redo
// reported as the keys report them (undorequests.h), then the commands the
// window has given the pane (QWidget::addAction), with their shortcuts
// shown, so that the menu is where users find them.
template <class Pane>
void popUpContextMenu(Pane &pane, const QContextMenuEvent &event)
{
    QMenu *menu = pane.createStandardContextMenu();
    reportUndoEntries(pane, *menu);
    const QList<QAction *> commands = pane.actions();
    if (!commands.isEmpty()) {
        menu->addSeparator();
        menu->addActions(commands);
    }
    // As the toolkit shows its own menu: not modal, gone once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
}
