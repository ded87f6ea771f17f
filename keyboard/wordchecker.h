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
// adjunct V’, the sentence prefix ç-, and a name or foreign text after a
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
    // The findings of the words that begin between `from` and `to`, with
    // the rest of the text read for the carriers around them, which may
    // make them foreign.
    static QList<WordFinding> checkText(QStringView text, qsizetype from, qsizetype to);

    // Where the words of a text are: the start and length of each, whether
    // it is a carrier, and whether it is a carrier's foreign text, left
    // unchecked.
    struct Span {
        qsizetype position;
        qsizetype length;
        bool carrier = false;
        bool foreign = false;
    };
    static QList<Span> words(QStringView text);

    // Whether the word is a carrier, after which comes a name or a foreign
    // word or phrase (the grammar's 10.2): a stem of the carrier root -s-
    // with the default Ca, or the carrier adjunct hl-.
    static bool isCarrier(QStringView word);
    // Whether the word is the register adjunct hü, which ends a carrier's
    // foreign phrase.
    static bool isCarrierEnd(QStringView word);

    // A carrier's foreign text is the word after it, or all the words up
    // to a hü that comes in the same sentence, each beginning within this
    // many characters of the carrier's end. The grammar sets no limit; this one
    // lets a change be judged again within a stretch of text around it.
    static constexpr qsizetype LongestForeignText = 256;
    // Whether the character ends a sentence, and so a foreign phrase.
    static bool endsSentence(QChar c);

private:
    static QList<WordFinding> checkPart(QStringView part, qsizetype position);
    static QList<WordFinding> checkLetters(const QList<IthkuilLetter> &letters);
};

} // namespace Keyboard
