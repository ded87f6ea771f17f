// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordchecker.h"

#include "consonantclusters.h"
#include "stressplacer.h"
#include "vowelforms.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Keyboard {

namespace {

constexpr char16_t Glottal = IthkuilLetters::GlottalStop;

// A run of vowels or of consonants, as indexes into the letters.
struct Run {
    qsizetype start;
    qsizetype end;
    bool vowels;
};

QList<Run> runsOf(QStringView sounds)
{
    QList<Run> runs;
    for (qsizetype i = 0; i < sounds.size();) {
        const bool vowels = IthkuilLetters::isVowel(sounds.at(i).unicode());
        qsizetype j = i + 1;
        while (j < sounds.size() && IthkuilLetters::isVowel(sounds.at(j).unicode()) == vowels)
            ++j;
        runs.append({i, j, vowels});
        i = j;
    }
    return runs;
}

WordFinding finding(const char *rule, const char *message, const QString &detail = {})
{
    WordFinding f;
    f.rule = QString::fromLatin1(rule);
    f.message = message;
    f.detail = detail;
    return f;
}

const char *const StressSection = "grammar 1.3.1";

void checkStress(const QList<IthkuilLetter> &letters, QList<WordFinding> &findings)
{
    using Mark = IthkuilLetter::Mark;
    // Which syllable carries a mark, and whether a mark is on the second
    // vowel of a diphthong, which starts no syllable.
    const QList<qsizetype> syllables = StressPlacer::syllableVowels(letters);
    qsizetype marks = 0;
    qsizetype stressed = -1;
    bool onSecond = false;
    qsizetype syllable = -1;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (!IthkuilLetters::isVowel(letters.at(i).sound))
            continue;
        const bool startsSyllable = syllable + 1 < syllables.size() && syllables.at(syllable + 1) == i;
        if (startsSyllable)
            ++syllable;
        if (letters.at(i).mark == Mark::Stress || letters.at(i).mark == Mark::WrongStress) {
            ++marks;
            stressed = syllable;
            onSecond = onSecond || !startsSyllable;
        }
        if (letters.at(i).mark == Mark::WrongStress)
            findings.append(finding(StressSection, QT_TRANSLATE_NOOP("WordChecker", "Ä, ë, ö and ü take the circumflex for stress, the other vowels the acute.")));
    }
    if (marks > 1) {
        findings.append(finding(StressSection, QT_TRANSLATE_NOOP("WordChecker", "A word takes at most one stress mark.")));
        return;
    }
    if (marks == 0)
        return;
    if (onSecond)
        findings.append(finding(StressSection, QT_TRANSLATE_NOOP("WordChecker", "The stress mark belongs on the first vowel of a diphthong.")));
    const qsizetype fromEnd = syllables.size() - stressed;
    if (fromEnd > 3)
        findings.append(finding(StressSection, QT_TRANSLATE_NOOP("WordChecker", "The stress falls only on one of the last three syllables.")));
    else if (fromEnd == 2)
        findings.append(finding(StressSection, QT_TRANSLATE_NOOP("WordChecker", "Stress on the next-to-last syllable is left unmarked.")));
}

// The index of the first word after the foreign text of the carrier at
// `carrier`: the next word alone, or every word up to the register adjunct
// hü that ends it, if one comes in time.
qsizetype foreignTextEnd(QStringView text, const QList<WordChecker::Span> &spans, qsizetype carrier)
{
    const qsizetype next = carrier + 1;
    const qsizetype carrierEnd = spans.at(carrier).position + spans.at(carrier).length;
    if (next < spans.size() && spans.at(next).position - carrierEnd > WordChecker::LongestForeignText)
        return next;
    for (qsizetype w = next; w < spans.size(); ++w) {
        const qsizetype gapStart = spans.at(w - 1).position + spans.at(w - 1).length;
        const QStringView gap = text.sliced(gapStart, spans.at(w).position - gapStart);
        // A sentence's end, or the limit, closes the phrase; the word right
        // after the carrier is its name whatever comes between.
        if (std::any_of(gap.cbegin(), gap.cend(), WordChecker::endsSentence)
            || spans.at(w).position - carrierEnd > WordChecker::LongestForeignText)
            break;
        if (w > next && WordChecker::isCarrierEnd(text.sliced(spans.at(w).position, spans.at(w).length)))
            return w;
    }
    return next + 1;
}

} // namespace

QList<WordChecker::Span> WordChecker::words(QStringView text)
{
    QList<Span> spans;
    qsizetype i = 0;
    while (i < text.size()) {
        // A word begins with a letter: an apostrophe before it is a quote.
        if (!text.at(i).isLetter()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size()) {
            const QChar c = text.at(i);
            if (IthkuilLetters::isWordCharacter(c))
                ++i;
            else if (c == u'-' && i + 1 < text.size() && text.at(i + 1).isLetter())
                ++i;
            else
                break;
        }
        spans.append({start, i - start});
    }
    // The words a carrier before them makes foreign: those of a later
    // carrier among them as well, which ends no sooner.
    qsizetype foreignUntil = 0;
    for (qsizetype w = 0; w < spans.size(); ++w) {
        Span &span = spans[w];
        span.foreign = w < foreignUntil;
        span.carrier = isCarrier(text.sliced(span.position, span.length));
        if (span.carrier)
            foreignUntil = std::max(foreignUntil, foreignTextEnd(text, spans, w));
    }
    return spans;
}

bool WordChecker::isCarrier(QStringView word)
{
    // A formative of the carrier root -s- with the default Ca -l- (esal,
    // usal, sala), or the carrier adjunct hl-. Without its -l-, sa or sei
    // may be any short word.
    static const QRegularExpression carrier(u"^[aäeëioöuü]*s[aäeëioöuü’]+l[aäeëioöuü’]*$|^hl[aäeëioöuü’]+$"_s);
    // Most words are longer, or have no s: they are not read twice.
    if (word.size() > 8 || !(word.contains(u's', Qt::CaseInsensitive) || word.startsWith(u"hl", Qt::CaseInsensitive)))
        return false;
    QString sounds;
    for (const IthkuilLetter &letter : IthkuilLetters::read(word)) {
        if (letter.sound == 0)
            return false;
        sounds.append(QChar(letter.sound));
    }
    return carrier.match(sounds).hasMatch();
}

bool WordChecker::isCarrierEnd(QStringView word)
{
    if (word.size() > 3 || !word.startsWith(u'h', Qt::CaseInsensitive))
        return false;
    const QList<IthkuilLetter> letters = IthkuilLetters::read(word);
    return letters.size() == 2 && letters.at(0).sound == u'h' && letters.at(1).sound == u'ü';
}

bool WordChecker::endsSentence(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u'\n' || c == QChar::ParagraphSeparator
        || c == QChar::LineSeparator;
}

QList<WordFinding> WordChecker::checkText(QStringView text)
{
    return checkText(text, 0, text.size());
}

QList<WordFinding> WordChecker::checkText(QStringView text, qsizetype from, qsizetype to)
{
    QList<WordFinding> findings;
    for (const Span &span : words(text)) {
        // A name or a foreign phrase after a carrier keeps its own shape.
        if (!span.foreign && span.position >= from && span.position < to)
            findings.append(checkWord(text.sliced(span.position, span.length), span.position));
    }
    return findings;
}

QList<WordFinding> WordChecker::checkWord(QStringView word, qsizetype position)
{
    QList<WordFinding> findings;
    qsizetype start = 0;
    // Hyphens join words that are judged each on its own.
    while (start <= word.size()) {
        qsizetype end = word.indexOf(u'-', start);
        if (end < 0)
            end = word.size();
        if (end > start)
            findings.append(checkPart(word.sliced(start, end - start), position + start));
        start = end + 1;
    }
    return findings;
}

QList<WordFinding> WordChecker::checkPart(QStringView part, qsizetype position)
{
    const QList<IthkuilLetter> letters = IthkuilLetters::read(part);
    QList<WordFinding> findings;
    for (const IthkuilLetter &letter : letters) {
        if (letter.sound == 0) {
            findings.append(finding("grammar 1.1", QT_TRANSLATE_NOOP("WordChecker", "‘%1’ is not a letter of New Ithkuil."),
                                    part.sliced(letter.position, letter.length).toString()));
            break;
        }
    }
    if (findings.isEmpty()) {
        findings = checkLetters(letters);
        // The sentence prefix goes before a word that is whole without it:
        // çë- before any, ç- before a vowel, w- or ç- (çw-, çç-).
        if (!findings.isEmpty() && letters.first().sound == u'ç' && letters.size() > 1) {
            const char16_t next = letters.at(1).sound;
            const qsizetype prefix = next == u'ë' ? 2 : 1;
            const QList<IthkuilLetter> rest = letters.mid(prefix);
            const bool fits = prefix == 2 || IthkuilLetters::isVowel(next) || next == u'w' || next == u'ç';
            const bool restHasVowel = std::any_of(rest.cbegin(), rest.cend(), [](const IthkuilLetter &l) {
                return IthkuilLetters::isVowel(l.sound);
            });
            if (fits && restHasVowel && checkLetters(rest).isEmpty())
                findings.clear();
        }
    }
    for (WordFinding &f : findings) {
        f.position = position;
        f.length = part.size();
        f.word = part.toString();
    }
    return findings;
}

QList<WordFinding> WordChecker::checkLetters(const QList<IthkuilLetter> &letters)
{
    QString sounds;
    sounds.reserve(letters.size());
    for (const IthkuilLetter &letter : letters)
        sounds.append(QChar(letter.sound));

    QList<WordFinding> findings;
    const QList<Run> runs = runsOf(sounds);
    // A bias adjunct is consonants alone.
    if (std::none_of(runs.cbegin(), runs.cend(), [](const Run &r) { return r.vowels; }))
        return findings;
    // The parsing adjunct: a vowel and a glottal stop, written ’V’ or V’.
    const QStringView adjunct = sounds.startsWith(QChar(Glottal)) ? QStringView(sounds).sliced(1) : QStringView(sounds);
    if (adjunct.size() == 2 && IthkuilLetters::isVowel(adjunct.at(0).unicode()) && adjunct.at(1) == QChar(Glottal))
        return findings;

    const ConsonantClusters &clusters = ConsonantClusters::instance();
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const Run &run = runs.at(r);
        const QStringView form = QStringView(sounds).sliced(run.start, run.end - run.start);
        if (!run.vowels) {
            const auto place = r == 0 ? ConsonantClusters::Place::Initial
                : r == runs.size() - 1 ? ConsonantClusters::Place::Final
                                       : ConsonantClusters::Place::Medial;
            if (const auto breach = clusters.check(form, place))
                findings.append(finding(breach->rule, breach->message, form.toString()));
            continue;
        }
        if (form.size() > 2) {
            bool diphthong = false;
            for (qsizetype i = 1; i < form.size(); ++i)
                diphthong = diphthong || VowelForms::isDiphthong(form.sliced(i - 1, 2));
            findings.append(diphthong
                                ? finding("1.3", QT_TRANSLATE_NOOP("WordChecker", "A diphthong cannot stand next to another vowel."))
                                : finding("1.4", QT_TRANSLATE_NOOP("WordChecker", "No more than two vowels may stand together.")));
            continue;
        }
        if (!VowelForms::isForm(form)) {
            findings.append(finding("grammar 2.1", QT_TRANSLATE_NOOP("WordChecker", "‘%1’ is not a vowel-form of New Ithkuil."),
                                    form.toString()));
            continue;
        }
        if (run.start > 0) {
            const QChar before = sounds.at(run.start - 1);
            const QStringView alternate = VowelForms::alternateAfter(before.unicode(), form);
            if (!alternate.isEmpty())
                findings.append(finding("grammar 2.1",
                                        QT_TRANSLATE_NOOP("WordChecker", "After y- and w-, this vowel-form is written as in ‘%1’."),
                                        before + alternate.toString()));
        }
    }
    checkStress(letters, findings);
    return findings;
}

} // namespace Keyboard
