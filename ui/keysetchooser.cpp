// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keysetchooser.h"

#include "keypanel.h"
#include "keysettitle.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

// The set of keys last chosen in a window, in the settings under the name
// --keys takes it by.
const QString KeySetSetting = u"keys"_s;
// Whether marks typed after letters were on when last chosen in a window.
const QString TypeMarksSetting = u"typeMarks"_s;

Keyboard::KeySet rememberedKeySet()
{
    return Keyboard::keySetNamed(QSettings().value(KeySetSetting).toString()).value_or(Keyboard::DefaultKeySet);
}

} // namespace

KeySetChooser::KeySetChooser(std::optional<Keyboard::KeySet> keys, QWidget *parent)
    : QWidget(parent)
    , m_set(keys.value_or(rememberedKeySet()))
    , m_typeMarks(new QAction(this))
    , m_separator(new QAction(this))
    , m_keySetActions(new QActionGroup(this))
    , m_keySetButtons(new QButtonGroup(this))
    , m_typeMarksBox(new QCheckBox)
{
    setObjectName(u"strip"_s);
    m_typeMarks->setObjectName(u"typeMarks"_s);
    //: The command that turns on and off typing marks after letters ("c^" gives č).
    m_typeMarks->setText(tr("Type Marks After Letters"));
    m_typeMarks->setCheckable(true);
    m_typeMarks->setChecked(QSettings().value(TypeMarksSetting, true).toBool());
    m_typeMarks->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    m_typeMarks->setShortcutContext(Qt::WindowShortcut);
    connect(m_typeMarks, &QAction::toggled, this, &KeySetChooser::typesMarksChanged);
    // Remembered for the next start, as the keys chosen are.
    connect(m_typeMarks, &QAction::toggled, this, [](bool on) { QSettings().setValue(TypeMarksSetting, on); });
    m_separator->setSeparator(true);
    addKeySetActions();

    auto *row = new QHBoxLayout(this);
    // In line with the keys' outer edges, the choices a few letters apart.
    row->setContentsMargins(KeyPanel::GridMargin, 0, KeyPanel::GridMargin, 0);
    row->setSpacing(2 * QFontMetrics(font()).averageCharWidth());
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        auto *choice = new QRadioButton(keySetTitle(set));
        choice->setObjectName(u"keys%1"_s.arg(Keyboard::keySetName(set)));
        m_keySetButtons->addButton(choice, int(set));
        row->addWidget(choice);
    }
    connect(m_keySetButtons, &QButtonGroup::idClicked, this, [this](int set) { choose(Keyboard::KeySet(set)); });
    row->addStretch(1);
    m_typeMarksBox->setObjectName(u"typeMarksBox"_s);
    // Reached with Tab, but a click leaves the focus where the typing
    // goes, as on the keys.
    m_typeMarksBox->setFocusPolicy(Qt::TabFocus);
    m_typeMarksBox->setText(m_typeMarks->text());
    m_typeMarksBox->setToolTip(m_typeMarks->shortcut().toString(QKeySequence::NativeText));
    m_typeMarksBox->setChecked(m_typeMarks->isChecked());
    connect(m_typeMarksBox, &QCheckBox::toggled, m_typeMarks, &QAction::setChecked);
    connect(m_typeMarks, &QAction::toggled, m_typeMarksBox, &QCheckBox::setChecked);
    row->addWidget(m_typeMarksBox);
    showChoice();
}

bool KeySetChooser::typesMarks() const
{
    return m_typeMarks->isChecked();
}

void KeySetChooser::addKeySetActions()
{
    m_keySetActions->setExclusive(true);
    for (const Keyboard::KeySet set : Keyboard::KeySets) {
        auto *choice = new QAction(keySetTitle(set), m_keySetActions);
        choice->setObjectName(u"keySet%1"_s.arg(Keyboard::keySetName(set)));
        choice->setCheckable(true);
        choice->setData(int(set));
        // Triggered by the user alone; showing a set only checks it.
        connect(choice, &QAction::triggered, this, [this, set] { choose(set); });
    }
}

QList<QAction *> KeySetChooser::keySetActions() const
{
    return QList<QAction *>{m_separator} + m_keySetActions->actions();
}

QWidget *KeySetChooser::chainTabOrder(QWidget *previous)
{
    for (QAbstractButton *choice : m_keySetButtons->buttons()) {
        setTabOrder(previous, choice);
        previous = choice;
    }
    setTabOrder(previous, m_typeMarksBox);
    return m_typeMarksBox;
}

void KeySetChooser::showKeySet(Keyboard::KeySet set)
{
    m_set = set;
    showChoice();
}

void KeySetChooser::choose(Keyboard::KeySet set)
{
    m_set = set;
    showChoice();
    QSettings().setValue(KeySetSetting, Keyboard::keySetName(set).toString());
    emit keySetChosen(set);
}

void KeySetChooser::showChoice()
{
    for (QAction *choice : m_keySetActions->actions())
        choice->setChecked(choice->data().toInt() == int(m_set));
    // Tab reaches the choice shown, and the arrows the other, as in any
    // group of radio buttons; Qt sees to that only once one has had the
    // focus.
    for (QAbstractButton *choice : m_keySetButtons->buttons()) {
        const bool shown = m_keySetButtons->id(choice) == int(m_set);
        choice->setChecked(shown);
        choice->setFocusPolicy(shown ? Qt::TabFocus : Qt::NoFocus);
    }
}
