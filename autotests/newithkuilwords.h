// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

using namespace Qt::StringLiterals;

// New Ithkuil words for the checker of their shape, each with the rule of
// the phonotactics document (or "grammar" and the grammar's section) that
// decides it, and what the community's parser of New Ithkuil makes of it:
// where the parser reads a word the rules reject, or rejects one they
// allow, the rule named is the one that decides.
struct WordCase {
    QString word;
    QString rule;
    bool parserReads;
};

// clang-format off
// One or two words breaking each rule: the first rule the checker names.
// The parser reads most of them: it reads a word's slots, not these rules.
inline const QList<WordCase> WordsBreakingRules {
    {u"kaea"_s, u"1.4"_s, false}, {u"malëuia"_s, u"1.3"_s, false}, {u"kaiá"_s, u"1.3"_s, false},
    {u"kala’"_s, u"1.5"_s, true}, {u"ka’’a"_s, u"1.7"_s, true}, {u"awwa"_s, u"1.7"_s, false},
    {u"ammma"_s, u"1.7"_s, true}, {u"kal’a"_s, u"2.1"_s, true}, {u"atsa"_s, u"2.2"_s, true},
    {u"adḑa"_s, u"2.2"_s, true}, {u"agxa"_s, u"2.3"_s, true}, {u"akňa"_s, u"2.3"_s, true},
    {u"apba"_s, u"2.4"_s, true}, {u"agka"_s, u"2.4"_s, true}, {u"afva"_s, u"2.5"_s, true},
    {u"ačca"_s, u"2.5"_s, true}, {u"ašca"_s, u"2.6"_s, true}, {u"asẓa"_s, u"2.7"_s, true},
    {u"asza"_s, u"2.8"_s, true}, {u"ačsa"_s, u"2.9"_s, true}, {u"açsa"_s, u"2.10"_s, true},
    {u"axça"_s, u"2.10"_s, true}, {u"anca"_s, u"2.11"_s, true}, {u"ampta"_s, u"2.12"_s, true},
    {u"angḑa"_s, u"2.12"_s, true}, {u"ampsa"_s, u"2.13"_s, true}, {u"ankša"_s, u"2.13"_s, true},
    {u"anpa"_s, u"2.14"_s, true}, {u"anfka"_s, u"2.15"_s, true}, {u"aňka"_s, u"2.16"_s, true},
    {u"aňya"_s, u"2.16"_s, true}, {u"axsa"_s, u"2.17"_s, true}, {u"axřa"_s, u"2.17"_s, true},
    {u"abļa"_s, u"2.18"_s, true}, {u"aļsa"_s, u"2.18"_s, true}, {u"ahřa"_s, u"2.20"_s, false},
    {u"arřa"_s, u"2.20"_s, true}, {u"ařra"_s, u"2.21"_s, true}, {u"awka"_s, u"2.22"_s, false},
    {u"aḑsa"_s, u"2.23"_s, true}, {u"anňa"_s, u"2.23"_s, true}, {u"aççal"_s, u"2.24"_s, true},
    {u"aļļa"_s, u"2.24"_s, true}, {u"ļal"_s, u"3.1"_s, true}, {u"ktal"_s, u"3.2"_s, true},
    {u"pmal"_s, u"3.2"_s, true}, {u"kļal"_s, u"3.2"_s, true}, {u"řwal"_s, u"3.2"_s, true}, 
    {u"trmal"_s, u"3.3"_s, true}, {u"dsal"_s, u"2.2"_s, true}, {u"pfral"_s, u"3.3"_s, true},
    {u"pstkwal"_s, u"3"_s, true}, {u"pstmal"_s, u"3.4"_s, true}, {u"kaw"_s, u"4.1"_s, false},
    {u"kay"_s, u"4.1"_s, false}, {u"kapm"_s, u"4.2.1"_s, false}, {u"kasf"_s, u"4.2.3"_s, false},
    // What may follow the first of two consonants, paragraph by paragraph.
    {u"sbal"_s, u"3.2.1"_s, true}, {u"čyal"_s, u"3.2.2"_s, true}, {u"xkal"_s, u"3.2.3"_s, true},
    {u"çfal"_s, u"3.2.4"_s, true}, {u"fgal"_s, u"3.2.5"_s, true}, {u"ļlal"_s, u"3.2.6"_s, true},
    {u"hkal"_s, u"3.2.7"_s, false}, {u"mkal"_s, u"3.2.8"_s, true}, {u"lkal"_s, u"3.2.9"_s, true},
    {u"kacp"_s, u"4.2.4"_s, true}, {u"kafp"_s, u"4.2.5"_s, true}, {u"kaţp"_s, u"4.2.6"_s, true},
    {u"kaxb"_s, u"4.2.7"_s, false}, {u"kamr"_s, u"4.2.8"_s, false}, {u"kaňp"_s, u"4.2.9"_s, false},
    {u"karw"_s, u"4.2.10"_s, true}, {u"kalr"_s, u"4.2.11"_s, true},
    {u"kalrk"_s, u"4.3"_s, false}, {u"kalpšp"_s, u"4.4"_s, true}, {u"kalpstk"_s, u"4.5"_s, false},
    {u"aļa"_s, u"5.1"_s, false}, {u"aptka"_s, u"5.3"_s, true}, {u"ampsla"_s, u"2.13"_s, true},
    {u"astrka"_s, u"5.4"_s, true}, {u"arstrka"_s, u"5.5"_s, true}, {u"annssa"_s, u"6.5"_s, true},
    {u"ttal"_s, u"6.2"_s, true}, {u"katt"_s, u"6.2"_s, false}, {u"qal"_s, u"grammar 1.1"_s, false},
    {u"kʰal"_s, u"grammar 1.1"_s, false}, {u"kàl"_s, u"grammar 1.1"_s, false}, {u"kïl"_s, u"grammar 1.1"_s, false},
    {u"kaawa"_s, u"grammar 2.1"_s, true}, {u"yial"_s, u"grammar 2.1"_s, true}, {u"wuala"_s, u"grammar 2.1"_s, true},
    {u"kálálá"_s, u"grammar 1.3.1"_s, false}, {u"kaláta"_s, u"grammar 1.3.1"_s, true},
    {u"kálalala"_s, u"grammar 1.3.1"_s, false}, {u"kaíl"_s, u"grammar 1.3.1"_s, true},
    {u"kä́la"_s, u"grammar 1.3.1"_s, false}, {u"kîla"_s, u"grammar 1.3.1"_s, false},
};

// Words that pass where a careless reading would reject them, each with
// the rule that lets it.
inline const QList<WordCase> WordsThatPass {
    // -h ends a word: the document's 1.6 is about the next word.
    {u"kalh"_s, u"4.1"_s, false},
    {u"ruwih"_s, u"4.1"_s, false},
    // Stops before liquids and approximants, ř and the semivowels among them, and before a fricative of their voicing.
    {u"rwal"_s, u"3.2.9"_s, true},
    {u"ryal"_s, u"3.2.9"_s, true},
    {u"pçal"_s, u"3.2"_s, true},
    {u"přal"_s, u"3.2"_s, true},
    {u"tļal"_s, u"3.2"_s, true},
    {u"kçal"_s, u"3.2"_s, true},
    {u"gḑal"_s, u"3.2"_s, true},
    {u"thaxač"_s, u"3.2"_s, true},
    // Clusters the general rules allow and the tables list.
    {u"ksfat"_s, u"3.3"_s, true},
    {u"pskwal"_s, u"3.4.1"_s, true},
    {u"skyal"_s, u"3.3.4"_s, true},
    {u"hlwal"_s, u"3.3.5"_s, false},
    {u"hmmal"_s, u"3.3.5"_s, false},
    {u"mřřal"_s, u"6.4.1"_s, true},
    {u"šmyal"_s, u"3.3.4"_s, true},
    {u"karst"_s, u"4.3"_s, true},
    {u"kalpt"_s, u"4.3"_s, true},
    {u"kalpst"_s, u"4.4"_s, true},
    {u"kalpstt"_s, u"4.5"_s, false},
    {u"weksk"_s, u"4.3"_s, true},
    {u"weňv"_s, u"4.2.9"_s, true},
    {u"arkšpa"_s, u"5.4"_s, true},
    {u"alksodëubzuöřcá"_s, u"5.3"_s, true},
    // A glottal stop between vowels, after a vowel before a consonant, and the parsing adjunct that ends in one.
    {u"sa’i"_s, u"1.5"_s, true},
    {u"ka’tal"_s, u"1.5"_s, true},
    {u"morui’ss"_s, u"1.5"_s, true},
    {u"a’"_s, u"1.5"_s, true},
    {u"’o’"_s, u"1.5"_s, true},
    // Ì and ù are i and u written long; the Series-3 forms after y- and w-.
    {u"karésìa"_s, u"grammar 1.3.1"_s, true},
    {u"ehùá"_s, u"grammar 1.3.1"_s, false},
    {u"yuäl"_s, u"grammar 2.1"_s, true},
    {u"wiäl"_s, u"grammar 2.1"_s, true},
    {u"malëuţřaitä"_s, u"1.3"_s, true},
    // Bias adjuncts, the sentence prefix, hyphenated words, capitals.
    {u"ňňš"_s, u"grammar 8.5"_s, false},
    {u"çëtal"_s, u"grammar 11.8"_s, false},
    {u"çatal"_s, u"grammar 11.8"_s, true},
    {u"çwala"_s, u"grammar 11.8"_s, true},
    {u"wala-kšilo"_s, u"grammar 10.1.4"_s, false},
    {u"Wattunkáu"_s, u"grammar 1.3.1"_s, true},
    // Stress on the last and third from last syllable, and on a diphthong.
    {u"kalá"_s, u"grammar 1.3.1"_s, true},
    {u"kálala"_s, u"grammar 1.3.1"_s, true},
    {u"kaláinuna"_s, u"grammar 1.3.1"_s, true},
    {u"Melëižôr"_s, u"grammar 1.3.1"_s, true},
};

// The words of the New Ithkuil sample sentences that break a rule: published
// texts have slips. The parser reads them all.
inline const QList<WordCase> SampleSlips {
    // A doubled stop at a word's start (the grammar's 1.4 as well).
    {u"Ttaláu"_s, u"6.2"_s, true},
};
// clang-format on
