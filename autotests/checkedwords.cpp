// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// checkedwords: the New Ithkuil words of the tests, one a line, for the
// community's parser to read beside the checker: the word, what the
// checker says ("passes" or the first rule it names), what the fixture
// expects of the parser ("reads" or "rejects") and the rule that decides,
// separated by tabs.

#include "newithkuilwords.h"
#include "typingcases.h"
#include "wordchecker.h"

#include <cstdio>

namespace {

void print(const QString &word, const QString &rule, bool parserReads)
{
    const QList<Keyboard::WordFinding> findings = Keyboard::WordChecker::checkWord(word);
    const QString verdict = findings.isEmpty() ? u"passes"_s : findings.first().rule;
    std::printf("%s\t%s\t%s\t%s\n", word.toUtf8().constData(), verdict.toUtf8().constData(),
                parserReads ? "reads" : "rejects", rule.toUtf8().constData());
}

} // namespace

int main()
{
    for (const WordCase &c : WordsBreakingRules)
        print(c.word, c.rule, c.parserReads);
    for (const WordCase &c : WordsThatPass)
        print(c.word, c.rule, c.parserReads);
    // The published sentences' words, which the parser reads, slips and all.
    QSet<QString> seen;
    for (const SampleSentence &sample : SampleSentences) {
        if (sample.set != Keyboard::KeySet::NewIthkuil2023)
            continue;
        for (const Keyboard::WordChecker::Span &span : Keyboard::WordChecker::words(sample.text)) {
            const QString word = sample.text.mid(span.position, span.length);
            // A name after a carrier is no New Ithkuil word, to either.
            if (span.foreign || seen.contains(word))
                continue;
            seen.insert(word);
            QString rule = u"-"_s;
            for (const WordCase &slip : SampleSlips) {
                if (slip.word == word)
                    rule = slip.rule;
            }
            print(word, rule, true);
        }
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
