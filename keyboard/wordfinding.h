// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace Keyboard {

// A word that breaks a rule of New Ithkuil's shape: where it stands, the
// rule by its number (the phonotactics document's, or "grammar" and the
// grammar's section), and what is wrong, to be translated.
struct WordFinding {
    qsizetype position = 0; // of the word, in the text checked
    qsizetype length = 0;
    QString word;
    QString rule;
    const char *message = nullptr; // in the WordChecker context; %1 is the detail
    QString detail;

    // What is wrong, in a short sentence of the program's language.
    QString text() const
    {
        const QString sentence = QCoreApplication::translate("WordChecker", message);
        return sentence.contains(u"%1") ? sentence.arg(detail) : sentence;
    }
};

} // namespace Keyboard
