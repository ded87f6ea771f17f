// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codepane.h"

#include <QPlainTextEdit>

// The lower pane: the HTML of what the keys typed, as plain text.
class CodeEdit : public QPlainTextEdit, public Keyboard::CodePane
{
    Q_OBJECT

public:
    explicit CodeEdit(QWidget *parent = nullptr);

    void replaceSelection(std::u16string_view text) override;
};
