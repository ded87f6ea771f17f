// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ithkuilletters.h"

#include <array>

namespace Keyboard {

namespace {

// The combining marks that make New Ithkuil's letters, or their
// allographs, as bits; any other mark makes a letter the language lacks.
enum MarkBit : quint16 {
    Acute = 1 << 0,
    Circumflex = 1 << 1,
    Diaeresis = 1 << 2,
    Grave = 1 << 3,
    Cedilla = 1 << 4,
    DotBelow = 1 << 5,
    DotAbove = 1 << 6,
    Caron = 1 << 7,
    Arrowhead = 1 << 8, // U+0355, with which the grammar writes ḑ, ļ, ň and ř in places
    OtherMark = 1 << 9,
};

quint16 markBit(char16_t c)
{
    switch (c) {
    case u'\u0301': return Acute;
    case u'\u0302': return Circumflex;
    case u'\u0308': return Diaeresis;
    case u'\u0300': return Grave;
    case u'\u0327': return Cedilla;
    case u'\u0323': return DotBelow;
    case u'\u0307': return DotAbove;
    case u'\u030C': return Caron;
    case u'\u0355': return Arrowhead;
    default: return OtherMark;
    }
}

// A character taken apart: its base letter and its marks.
struct Parts {
    char16_t base = 0;
    quint16 marks = 0;
};

// The Latin letters with marks, taken apart once rather than normalised
// word by word: checking a long text would spend most of its time there.
class Decompositions
{
public:
    Decompositions()
    {
        for (char16_t c = 0; c < 0xC0; ++c)
            m_latin[c] = {c, 0};
        for (char16_t c = 0xC0; c < 0x250; ++c)
            add(c);
        for (char16_t c = 0x1E00; c < 0x1F00; ++c)
            add(c);
    }

    Parts of(char16_t c) const
    {
        if (c < 0x250)
            return m_latin[c];
        if (c >= 0x1E00 && c < 0x1F00)
            return m_extended[c - 0x1E00];
        return {c, 0};
    }

private:
    void add(char16_t c)
    {
        const QString parts = QString(QChar(c)).normalized(QString::NormalizationForm_D);
        Parts decomposed{parts.at(0).unicode(), 0};
        for (qsizetype i = 1; i < parts.size(); ++i)
            decomposed.marks |= markBit(parts.at(i).unicode());
        if (c < 0x250)
            m_latin[c] = decomposed;
        else
            m_extended[c - 0x1E00] = decomposed;
    }

    std::array<Parts, 0x250> m_latin{};
    std::array<Parts, 0x100> m_extended{};
};

const Decompositions &decompositions()
{
    static const Decompositions table;
    return table;
}

// The vowel a base letter with these marks writes, and how it is marked.
IthkuilLetter vowel(char16_t base, quint16 marks)
{
    using Mark = IthkuilLetter::Mark;
    const bool umlaut = marks & Diaeresis;
    const quint16 others = marks & ~Diaeresis;
    auto withUmlaut = [&](char16_t plain) -> char16_t {
        switch (plain) {
        case u'a': return u'ä';
        case u'e': return u'ë';
        case u'o': return u'ö';
        case u'u': return u'ü';
        default: return 0; // ï is no vowel of the language
        }
    };
    IthkuilLetter letter;
    if (others == 0) {
        letter.sound = umlaut ? withUmlaut(base) : base;
    } else if (others == Acute) {
        letter.sound = umlaut ? withUmlaut(base) : base;
        letter.mark = umlaut ? Mark::WrongStress : Mark::Stress;
    } else if (others == Circumflex && !umlaut) {
        letter.sound = base == u'i' ? base : withUmlaut(base);
        letter.mark = base == u'i' ? Mark::WrongStress : Mark::Stress;
    } else if (others == Grave && !umlaut && (base == u'i' || base == u'u')) {
        letter.sound = base;
        letter.mark = Mark::Long;
    }
    return letter;
}

char16_t consonant(char16_t base, quint16 marks)
{
    if (marks == 0) {
        switch (base) {
        case u'p': case u'b': case u't': case u'd': case u'k': case u'g': case u'f': case u'v':
        case u's': case u'z': case u'c': case u'j': case u'l': case u'r': case u'm': case u'n':
        case u'w': case u'y': case u'h': case u'x':
            return base;
        case u'\u0167': return u'ţ'; // ŧ
        case u'\u0111': return u'\u1E11'; // đ
        case u'\u0142': return u'ļ'; // ł
        default: return 0;
        }
    }
    // The grammar's allographs (its section 1.3) and the one letter each
    // stands for.
    switch (base) {
    case u't': return marks == Cedilla || marks == DotBelow ? u'ţ' : 0;
    case u'd': return marks == Cedilla || marks == DotBelow || marks == Arrowhead ? u'\u1E11' : 0;
    case u'c': return marks == Cedilla ? u'ç' : marks == Caron ? u'č' : 0;
    case u's': return marks == Caron ? u'š' : 0;
    case u'z': return marks == Caron ? u'ž' : marks == DotBelow || marks == DotAbove ? u'\u1E93' : 0;
    case u'n': return marks == Caron || marks == Cedilla || marks == DotBelow || marks == Arrowhead ? u'ň' : 0;
    case u'r': return marks == Caron || marks == Cedilla || marks == DotBelow || marks == Arrowhead ? u'ř' : 0;
    case u'l': return marks == Cedilla || marks == DotBelow || marks == Arrowhead ? u'ļ' : 0;
    default: return 0;
    }
}

IthkuilLetter letterOf(char16_t base, quint16 marks)
{
    switch (base) {
    case u'a': case u'e': case u'i': case u'o': case u'u':
        return vowel(base, marks);
    default:
        return {consonant(base, marks), IthkuilLetter::Mark::None, false, 0, 0};
    }
}

bool isCombining(QChar c)
{
    return c.category() == QChar::Mark_NonSpacing;
}

} // namespace

bool IthkuilLetters::isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'\u02BC';
}

bool IthkuilLetters::isWordCharacter(QChar c)
{
    return c.isLetter() || c.isMark() || isApostrophe(c);
}

QList<IthkuilLetter> IthkuilLetters::read(QStringView word)
{
    const Decompositions &table = decompositions();
    QList<IthkuilLetter> letters;
    letters.reserve(word.size());
    qsizetype i = 0;
    while (i < word.size()) {
        const qsizetype start = i;
        const QChar c = word.at(i++);
        if (isApostrophe(c)) {
            letters.append({GlottalStop, IthkuilLetter::Mark::None, false, start, 1});
            continue;
        }
        Parts parts = table.of(c.unicode());
        while (i < word.size() && isCombining(word.at(i)))
            parts.marks |= markBit(word.at(i++).unicode());
        const QChar base(parts.base);
        IthkuilLetter letter = letterOf(base.toLower().unicode(), parts.marks);
        letter.capital = base.isUpper();
        letter.position = start;
        letter.length = i - start;
        letters.append(letter);
    }
    return letters;
}

bool IthkuilLetters::isVowel(char16_t sound)
{
    switch (sound) {
    case u'a': case u'ä': case u'e': case u'ë': case u'i': case u'o': case u'ö': case u'u': case u'ü':
        return true;
    default:
        return false;
    }
}

bool IthkuilLetters::isConsonant(char16_t sound)
{
    return sound != 0 && !isVowel(sound);
}

char16_t IthkuilLetters::stressed(char16_t vowel)
{
    switch (vowel) {
    case u'a': return u'á';
    case u'e': return u'é';
    case u'i': return u'í';
    case u'o': return u'ó';
    case u'u': return u'ú';
    case u'ä': return u'â';
    case u'ë': return u'ê';
    case u'ö': return u'ô';
    case u'ü': return u'û';
    default: return vowel;
    }
}

} // namespace Keyboard
