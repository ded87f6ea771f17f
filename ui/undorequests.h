// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include <utility>

// Undo and redo, asked for in a pane or on a key, are reported rather than
// done: a key press is a step in both panes, and only the window knows
// whether the step to take back is one. `Widget` has the signals
// undoRequested() and redoRequested().

// Whether the event was Undo or Redo, which is then reported.
template <class Widget>
bool reportUndoKey(Widget &widget, const QKeyEvent &event)
{
    if (event.matches(QKeySequence::Undo)) {
        emit widget.undoRequested();
        return true;
    }
    if (event.matches(QKeySequence::Redo)) {
        emit widget.redoRequested();
        return true;
    }
    return false;
}

// The toolkit's Undo and Redo entries of a pane's menu undo the pane
// alone: each gives way to an entry that looks the same and reports.
template <class Pane>
void reportUndoEntries(Pane &pane, QMenu &menu)
{
    using namespace Qt::StringLiterals;
    const std::pair<QString, void (Pane::*)()> entries[] = {
        {u"edit-undo"_s, &Pane::undoRequested},
        {u"edit-redo"_s, &Pane::redoRequested},
    };
    for (const auto &[name, request] : entries) {
        QAction *own = menu.findChild<QAction *>(name);
        if (!own)
            continue;
        auto *entry = new QAction(own->icon(), own->text(), &menu);
        entry->setEnabled(own->isEnabled());
        entry->setObjectName(name);
        QObject::connect(entry, &QAction::triggered, &pane, request);
        menu.insertAction(own, entry);
        delete own;
    }
}
