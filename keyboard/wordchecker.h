// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ithkuilletters.h"
#include "wordfinding.h"

#include <QList>
#include <QStringView>

namespace Keyboard {

// Whether the words of a text have the shape New Ithkuil allows: letters,
// vowel-forms, glottal stops, consonant clusters and the stress mark. The
// grammar's exceptions pass: bias adjuncts (consonants alone), the parsing
// adjunct V’, the sentence prefix ç-, and a name or foreign word after a
// carrier, which is not checked; words joined by hyphens are judged part
// by part.
class WordChecker
{
public:
    // The findings of one word, the first for each part of it that breaks
    // a rule; `position` is added to each finding's.
    static QList<WordFinding> checkWord(QStringView word, qsizetype position = 0);
    // The findings of every word of a text, in order.
    static QList<WordFinding> checkText(QStringView text);

    // Where the words of a text are: the start and length of each.
    struct Span {
        qsizetype position;
        qsizetype length;
    };
    static QList<Span> words(QStringView text);

    // Whether the word is a carrier, after which comes a name or a foreign
    // word (the grammar's 10.2): a stem of the carrier root -s- with the
    // default Ca, or the carrier adjunct hl-.
    static bool isCarrier(QStringView word);

private:
    static QList<WordFinding> checkPart(QStringView part, qsizetype position);
    static QList<WordFinding> checkLetters(const QList<IthkuilLetter> &letters);
};

} // namespace Keyboard
