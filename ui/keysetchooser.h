// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keyset.h"

#include <QList>
#include <QWidget>

#include <optional>

class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;

// The strip under the keys, and the one place that says which set of keys
// is shown and whether marks typed after letters convert them: its radio
// buttons and check box, and the entries it gives the panes' menus, all
// show the same choice, and both choices are remembered for the next
// start.
class KeySetChooser : public QWidget
{
    Q_OBJECT

public:
    // Shows `keys`, or else the set last chosen, Keyboard::DefaultKeySet
    // at the first start. `parent` is the window, from the start: Qt
    // ignores a Tab order between widgets of different windows.
    KeySetChooser(std::optional<Keyboard::KeySet> keys, QWidget *parent);

    Keyboard::KeySet keySet() const { return m_set; }
    // Shows `set` as --keys does, for this run: not remembered, and not
    // said as a choice of the user's.
    void showKeySet(Keyboard::KeySet set);
    bool typesMarks() const;

    // For the panes' menus: Ctrl+Shift+M, marks typed after letters on and
    // off; and the sets, after a separator.
    QAction *typeMarksAction() const { return m_typeMarks; }
    QList<QAction *> keySetActions() const;

    // Tab goes from `previous` to the set shown, then to the marks' box;
    // the box, which Tab leaves for whatever comes next.
    QWidget *chainTabOrder(QWidget *previous);

signals:
    // The user chose another set, in the strip or in a menu.
    void keySetChosen(Keyboard::KeySet set);
    void typesMarksChanged(bool on);

private:
    void addKeySetActions();
    void choose(Keyboard::KeySet set);
    // The strip and the menus show `m_set`.
    void showChoice();

    Keyboard::KeySet m_set;
    QAction *m_typeMarks;
    QAction *m_separator;
    QActionGroup *m_keySetActions;
    QButtonGroup *m_keySetButtons;
    QCheckBox *m_typeMarksBox;
};
