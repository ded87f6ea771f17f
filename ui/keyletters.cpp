// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyletters.h"

void KeyLetters::record(const std::optional<Letter> &letter)
{
    m_before.push_back(m_current);
    if (m_before.size() > MostSteps)
        m_before.pop_front();
    m_undone.clear();
    m_current = letter;
}

void KeyLetters::undone()
{
    step(m_before, m_undone);
}

void KeyLetters::redone()
{
    step(m_undone, m_before);
}

void KeyLetters::step(Letters &from, Letters &to)
{
    to.push_back(m_current);
    if (from.empty()) {
        m_current.reset();
        return;
    }
    m_current = from.back();
    from.pop_back();
}
