// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stressplacer.h"

#include "vowelforms.h"

#include <QCoreApplication>

namespace Keyboard {

namespace {

bool isDiphthong(char16_t first, char16_t second)
{
    // The sounds come from two separate letters, so they are laid side by side here; the view
    // passed on is valid only while this array lives.
    const QChar pair[] = {QChar(first), QChar(second)};
    return VowelForms::isDiphthong(QStringView(pair, 2));
}

} // namespace

QList<qsizetype> StressPlacer::syllableVowels(const QList<IthkuilLetter> &letters)
{
    QList<qsizetype> vowels;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (!IthkuilLetters::isVowel(letters.at(i).sound))
            continue;
        // The second vowel of a diphthong starts no syllable, but only where exactly two vowels
        // stand together: "ai" gives index 0 alone, "ia" gives 0 and 1, and in "aia" each vowel
        // counts.
        const bool diphthongEnd = i > 0 && IthkuilLetters::isVowel(letters.at(i - 1).sound)
            && (i < 2 || !IthkuilLetters::isVowel(letters.at(i - 2).sound))
            && (i + 1 >= letters.size() || !IthkuilLetters::isVowel(letters.at(i + 1).sound))
            && isDiphthong(letters.at(i - 1).sound, letters.at(i).sound);
        if (!diphthongEnd)
            vowels.append(i);
    }
    return vowels;
}

// One unknown letter voids the whole count; a word of consonants alone gives 0.
int StressPlacer::syllables(QStringView word)
{
    const QList<IthkuilLetter> letters = IthkuilLetters::read(word);
    for (const IthkuilLetter &letter : letters) {
        if (letter.sound == 0)
            return -1;
    }
    return int(syllableVowels(letters).size());
}

StressPlacer::Result StressPlacer::place(QStringView word, Syllable syllable)
{
    const QList<IthkuilLetter> letters = IthkuilLetters::read(word);
    for (const IthkuilLetter &letter : letters) {
        if (letter.sound == 0)
            return {{}, QT_TRANSLATE_NOOP("WordChecker", "‘%1’ holds a letter that New Ithkuil does not have.")};
    }
    const QList<qsizetype> vowels = syllableVowels(letters);
    const qsizetype fromEnd = qsizetype(syllable);
    // Tested before the syllable count, which an empty list would fail too, so that a word without
    // vowels gets its own message.
    if (vowels.isEmpty())
        return {{}, QT_TRANSLATE_NOOP("WordChecker", "‘%1’ has no vowel to stress.")};
    // A word of one syllable has its stress there without a mark.
    if (vowels.size() < fromEnd && !(vowels.size() == 1 && syllable == Syllable::Last))
        return {{}, QT_TRANSLATE_NOOP("WordChecker", "‘%1’ has too few syllables for that stress.")};
    // -1 matches no letter, so the loop below only takes marks off. Otherwise the enum's value
    // counts back from the end: with vowels at 1, 3 and 5, ThirdFromLast gives at(3 - 3), letter
    // 1.
    const qsizetype target = syllable == Syllable::NextToLast || vowels.size() == 1 ? -1 : vowels.at(vowels.size() - fromEnd);

    QString placed;
    placed.reserve(word.size() + 1);
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const IthkuilLetter &letter = letters.at(i);
        const bool marked = letter.mark == IthkuilLetter::Mark::Stress || letter.mark == IthkuilLetter::Mark::WrongStress;
        // Untouched letters are copied from the word as spelled, not rebuilt from their sounds.
        if (i != target && !marked) {
            placed += word.sliced(letter.position, letter.length);
            continue;
        }
        // Built from the bare sound, so an old mark is dropped or replaced; the capital is put
        // back afterwards.
        const QChar vowel(i == target ? IthkuilLetters::stressed(letter.sound) : letter.sound);
        placed += letter.capital ? vowel.toUpper() : vowel;
    }
    return {placed, nullptr};
}

} // namespace Keyboard
