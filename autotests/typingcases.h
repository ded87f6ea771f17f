// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keyset.h"

#include <QList>
#include <QString>

using namespace Qt::StringLiterals;

// Typing marks after letters, one table for every test that types: what the
// keys give with each set shown, in the symbol pane's engine and through
// libm17n alike.
struct TypingCase {
    const char *name;
    QString keys;
    QString in2004; // what comes out with the 2004 keys shown
    QString inNew;  // with the New Ithkuil keys shown

    TypingCase(const char *n, const QString &k, const QString &both) : name(n), keys(k), in2004(both), inNew(both) {}
    TypingCase(const char *n, const QString &k, const QString &a, const QString &b)
        : name(n), keys(k), in2004(a), inNew(b)
    {
    }

    // A set added to the program without its column here fails to build.
    const QString &in(Keyboard::KeySet set) const
    {
        switch (set) {
        case Keyboard::KeySet::Ithkuil2004:
            return in2004;
        case Keyboard::KeySet::NewIthkuil2023:
            return inNew;
        }
        Q_UNREACHABLE();
        return in2004;
    }
};

// clang-format off
inline const QList<TypingCase> TypingCases {
    // The marks, and a key's letter as the shown set writes it.
    {"c<", u"c<"_s, u"ç"_s},
    {"c<'", u"c<'"_s, u"c\u0327\u02BC"_s, u"ç’"_s},
    {"t<", u"t<"_s, u"ţ"_s},
    {"l<", u"l<"_s, u"ļ"_s},
    {"d<", u"d<"_s, u"d\u0327"_s, u"\u1E11"_s},
    {"h<", u"h<"_s, u"h\u0327"_s, u"h<"_s},
    {"z< is the mark below", u"z<"_s, u"\u1E93"_s},
    {"r</", u"r</"_s, u"\u0157\u0301"_s, u"r</"_s},
    {"z>", u"z>"_s, u"ż"_s, u"z>"_s},
    {"c>h", u"c>h"_s, u"ċ\u02B0"_s, u"c>h"_s},
    {"c^", u"c^"_s, u"č"_s},
    {"c^'", u"c^'"_s, u"č\u02BC"_s, u"č’"_s},
    {"c^h", u"c^h"_s, u"č\u02B0"_s, u"čh"_s},
    {"n^", u"n^"_s, u"ň"_s},
    {"a^", u"a^"_s, u"â"_s},
    {"a=", u"a="_s, u"ä"_s},
    {"y=", u"y="_s, u"ÿ"_s, u"y="_s},
    {"l$", u"l$"_s, u"ł"_s, u"l$"_s},
    {"l$/", u"l$/"_s, u"ł\u0301"_s, u"l$/"_s},
    {"z$", u"z$"_s, u"ƶ"_s, u"z$"_s},
    {"o$", u"o$"_s, u"ø"_s, u"o$"_s},
    {"g~", u"g~"_s, u"ğ"_s, u"g~"_s},
    {"I/", u"I/"_s, u"Í"_s},
    {"m/", u"m/"_s, u"m\u0301"_s, u"m/"_s},
    {"n\\", u"n\\"_s, u"n\u0300"_s, u"n\\"_s},
    {"i\\", u"i\\"_s, u"ì"_s},
    {"u\\", u"u\\"_s, u"ù"_s},
    {"-^", u"-^"_s, u"¯"_s, u"-^"_s},
    {"a'", u"a'"_s, u"a’"_s},
    {"k'", u"k'"_s, u"k\u02BC"_s, u"k’"_s},
    {"t' in a word", u"it's"_s, u"it\u02BCs"_s, u"it’s"_s},
    {"th", u"th"_s, u"t\u02B0"_s, u"th"_s},
    // Stress on a vowel with a diaeresis, as New Ithkuil writes it.
    {"a=/", u"a=/"_s, u"ä/"_s, u"â"_s},
    {"u=/", u"u=/"_s, u"ü/"_s, u"û"_s},
    {"a=//", u"a=//"_s, u"ä//"_s, u"ä/"_s},
    {"a^/", u"a^/"_s, u"â/"_s, u"ä/"_s},

    // Escapes.
    {"t<<", u"t<<"_s, u"t<"_s},
    {"z<<", u"z<<"_s, u"z<"_s},
    {"a//", u"a//"_s, u"a/"_s},
    {"c^^", u"c^^"_s, u"c^"_s},
    {"a^^", u"a^^"_s, u"a^"_s},
    {"l$$", u"l$$"_s, u"l$"_s, u"l$$"_s},
    {"a==", u"a=="_s, u"a="_s},
    {"g~~", u"g~~"_s, u"g~"_s, u"g~~"_s},
    {"z>>", u"z>>"_s, u"z>"_s, u"z>>"_s},
    {"a\\\\", u"a\\\\"_s, u"a\\"_s, u"a\\\\"_s},
    {"r<// keeps the cedilla", u"r<//"_s, u"ŗ/"_s, u"r<//"_s},
    {"r</< makes no letter", u"r</<"_s, u"\u0157\u0301<"_s, u"r</<"_s},
    {"-^^", u"-^^"_s, u"-^"_s, u"-^^"_s},
    {"thh", u"thh"_s, u"th"_s, u"thh"_s},
    {"thh<", u"thh<"_s, u"th\u0327"_s, u"thh<"_s},
    {"thhh", u"thhh"_s, u"thh"_s, u"thhh"_s},
    {"k<hh", u"k<hh"_s, u"ķh"_s, u"k<hh"_s},
    {"k''", u"k''"_s, u"k’"_s, u"k'"_s},
    {"k'''", u"k'''"_s, u"k'"_s, u"k''"_s},
    {"c<''", u"c<''"_s, u"ç’"_s, u"ç'"_s},
    {"c<'''", u"c<'''"_s, u"ç'"_s, u"ç''"_s},
    {"a''", u"a''"_s, u"a'"_s},
    {"kh'", u"kh'"_s, u"k\u02B0’"_s, u"kh’"_s},

    // Marks at a word's start and after spaces stay as typed.
    {"' at a word's start", u"'"_s, u"'"_s},
    {"' after a space", u"la 'a"_s, u"la 'a"_s},
    {"quoted", u"la 'ma' li"_s, u"la 'ma’ li"_s},
    {"marks alone", u"< > ^ = $ ~ / \\ ' , . : -"_s, u"< > ^ = $ ~ / \\ ' , . : -"_s},
    {"marks twice", u"// << ^^ '' ,,"_s, u"// << ^^ '' ,,"_s},
    {"a mark at a word's start", u"a /xx b"_s, u"a /xx b"_s},
    {"marks between words", u"/x/q"_s, u"/x/q"_s},
    {"h after a letter without an aspirated key", u"ahsh"_s, u"ahsh"_s},

    // Sentence punctuation stays itself.
    {"punctuation", u"Mr^r^al li. Weksk li, wen^v li: li; li? li! li-"_s,
                    u"Mřřal li. Weksk li, weňv li: li; li? li! li-"_s},
    {"Tram-mļöi", u"Tram-ml<o=i"_s, u"Tram-mļöi"_s},
    {"punctuation after ţ", u"t<. t<, t<: t<; t<? t<! t<-"_s, u"ţ. ţ, ţ: ţ; ţ? ţ! ţ-"_s},
    {"no space after a full stop", u"li.Weksk"_s, u"li.Weksk"_s},

    // The community's marks inside a word.
    {"iolmawo/t, ", u"iolmawo/t, "_s, u"iolmawót, "_s},
    {"e^l,neilu:u:kt", u"e^l,neilu:u:kt"_s, u"êļneilüükt"_s},
    {"c,a", u"c,a"_s, u"ça"_s},
    {"z,a", u"z,a"_s, u"\u1E93a"_s},
    {"z.a", u"z.a"_s, u"ża"_s, u"z.a"_s},
    {"c.h", u"c.h"_s, u"ċ\u02B0"_s, u"c.h"_s},
    {"c,'", u"c,'"_s, u"c\u0327\u02BC"_s, u"ç’"_s},
    {"r,/", u"r,/"_s, u"\u0157\u0301"_s, u"r,/"_s},
    {"n/,a", u"n/,a"_s, u"\u0146\u0301a"_s, u"n/,a"_s},
    {"t,ha", u"t,ha"_s, u"ţha"_s},
    {"a,b: no letter", u"a,b"_s, u"a,b"_s},
    {"L,N", u"L,N"_s, u"ĻN"_s},

    // Capitals.
    {"C^", u"C^"_s, u"Č"_s},
    {"A=", u"A="_s, u"Ä"_s},
    {"T<", u"T<"_s, u"Ţ"_s},
    {"D<", u"D<"_s, u"\u1E10"_s},
    {"Z<", u"Z<"_s, u"\u1E92"_s},
    {"N^", u"N^"_s, u"Ň"_s},
    {"K'", u"K'"_s, u"K\u02BC"_s, u"K’"_s},
    {"T<'", u"T<'"_s, u"Ţ’"_s},
    {"L$", u"L$"_s, u"Ł"_s, u"L$"_s},
    {"E^", u"E^"_s, u"Ê"_s},
    {"O=/", u"O=/"_s, u"Ö/"_s, u"Ô"_s},

    // No letter of either set: as typed.
    {"O$/", u"O$/"_s, u"Ø/"_s, u"O$/"_s},
    {"a~", u"a~"_s, u"a~"_s},
    {"e>", u"e>"_s, u"e>"_s},
    {"w^", u"w^"_s, u"w^"_s},
    {"d$", u"d$"_s, u"d$"_s},
    {"a$", u"a$"_s, u"a$"_s},
    {"d/ t/ p\\ x^ b>", u"d/ t/ p\\ x^ b>"_s, u"d/ t/ p\\ x^ b>"_s},

    // Other languages' words.
    {"and/or", u"and/or"_s, u"and/or"_s},
    {"a path", u"C:\\temp\\x"_s, u"C:\\temp\\x"_s},
    {"an address", u"../texts.html"_s, u"../texts.html"_s},
    {"a power", u"x^2"_s, u"x^2"_s},
    {"markup", u"<b>"_s, u"<b>"_s},
    // English among New Ithkuil: no letter of the 2004 keys comes of it.
    {"him/her", u"him/her"_s, u"him\u0301her"_s, u"him/her"_s},
    {"x<y", u"x<y"_s, u"x\u0327y"_s, u"x<y"_s},
    {"abc.def", u"abc.def"_s, u"ab\u010Bdef"_s, u"abc.def"_s},
    {"a\\b", u"a\\b"_s, u"\u00E0b"_s, u"a\\b"_s},
    {"i=", u"i="_s, u"\u00EF"_s, u"i="_s},
    {"English", u"Ithkuil and/or it's"_s, u"It\u02B0kuil and/or it\u02BCs"_s, u"Ithkuil and/or it’s"_s},
    {"no rule", u"Hello, world! 1 + 2 = 3; (x) [y] _ * # % @ ? & - ok. < > ^ / $ ~"_s,
                u"Hello, world! 1 + 2 = 3; (x) [y] _ * # % @ ? & - ok. < > ^ / $ ~"_s},
    {"digits", u"1^ 2/ 3< 4= 5' 6h 7,a"_s, u"1^ 2/ 3< 4= 5' 6h 7,a"_s},
};
// clang-format on

// Published Ithkuil, typed as its writers would type it, and what must come
// out: each letter in the form of the set's keys.
struct SampleSentence {
    Keyboard::KeySet set;
    QString keys;
    QString text;
};

// clang-format off
inline const QList<SampleSentence> SampleSentences {
    // Ithkuil (2004): the grammar's own example, and phrases as the Ithkuil
    // community has written them with the 2004 letters.
    {Keyboard::KeySet::Ithkuil2004, u"Tram-ml<o=i hha^smar^pt<ukto^x."_s, u"Tram-mļöi hhâsmařpţuktôx."_s},
    {Keyboard::KeySet::Ithkuil2004, u"C<male/i (si)? Mr^r^al li. Weksk li. Wen^v li."_s,
                                    u"Çmaléi (si)? Mřřal li. Weksk li. Weňv li."_s},
    {Keyboard::KeySet::Ithkuil2004, u"Mele=iz^e/u sa'i wusad<ca= in^land?"_s, u"Melëižéu sa\u2019i wusad\u0327cä iňland?"_s},
    {Keyboard::KeySet::Ithkuil2004, u"Mele=iz^o^r la'i male=ut<r^aita=."_s, u"Melëižôr la\u2019i malëuţřaitä."_s},
    {Keyboard::KeySet::Ithkuil2004, u"Es^r^a=le/i la mmi'a?"_s, u"Ešřäléi la mmi\u2019a?"_s},
    {Keyboard::KeySet::Ithkuil2004, u"Adnile/i (sei) mma? Adnila/ (sei) esal X."_s,
                                    u"Adniléi (sei) mma? Adnilá (sei) esal X."_s},
    {Keyboard::KeySet::Ithkuil2004, u"Ttala/u! Watta/u! Wuvlo^r li. Wunna/i! Kr^ala/ r^i! Uc^rila/ bi!"_s,
                                    u"Ttaláu! Wattáu! Wuvlôr li. Wunnái! Křalá ři! Učrilá bi!"_s},
    {Keyboard::KeySet::Ithkuil2004, u"Oumpea/ a=x'a=a=l<ukte=x."_s, u"Oumpeá äx\u02BCääļuktëx."_s},
    {Keyboard::KeySet::Ithkuil2004, u"iolmawo/t< e^l,neilu:u:kt, tram-ml,o:i."_s, u"iolmawóţ êļneilüükt, tram-mļöi."_s},
    {Keyboard::KeySet::Ithkuil2004, u"Tasedhu tu e/ijvaisente aps^ar^teldhu/ ut<caeto=a/t."_s,
                                    u"Tasedhu tu éijvaisente apšařteldhú uţcaetöát."_s},
    {Keyboard::KeySet::Ithkuil2004, u"O^ndasaldho/n^g o^c^noezge^e^c<t hwu/p'ai'seza o^xaelo=at."_s,
                                    u"Ôndasaldhóňg ôčnoezgêêçt hwúp\u02BCai\u2019seza ôxaelöat."_s},
    {Keyboard::KeySet::Ithkuil2004,
     u"Iu\\r^t< ork airi^xhalu/i tu erdh eps^asor^k ta e=itmalo\\ptu^n^n^ embatumxe o=n^ ekoltata^lga^rc<e^."_s,
     u"Iùřţ ork airîxhalúi tu erdh epšasořk ta ëitmalòptûňň embatumxe öň ekoltatâlgârçê."_s},
    {Keyboard::KeySet::Ithkuil2004,
     u"Aic^halu^c' tu draptro/q' ate's tc<i'adhuan^z^ ut<cotuaffo=n^e/ slo=to=wa idras te z>a^'o^suams."_s,
     u"Aič\u02B0alûc\u02BC tu draptróq\u02BC ate\u2019s tçi\u2019adhuaňž uţcotuafföňé slötöwa idras te żâ\u2019ôsuams."_s},

    // New Ithkuil. The phrasebook "Ithkuil Translations" (mocha2007.github.io,
    // odd/ithkuil.html), which writes the glottal stop as an ASCII
    // apostrophe where the grammar writes ’:
    {Keyboard::KeySet::NewIthkuil2023, u"Ttala/u! Watta/u!"_s, u"Ttaláu! Wattáu!"_s},
    {Keyboard::KeySet::NewIthkuil2023, u"Adnile/i (sei) mma? Adnila/ (sei) esal X."_s,
                                       u"Adniléi (sei) mma? Adnilá (sei) esal X."_s},
    {Keyboard::KeySet::NewIthkuil2023, u"Amtile/i? Amtila/ stala=rsa warnui."_s, u"Amtiléi? Amtilá stalärsa warnui."_s},
    {Keyboard::KeySet::NewIthkuil2023, u"C,male/i (si)? Mr^r^al li. Weksk li. Wen^v li."_s,
                                       u"Çmaléi (si)? Mřřal li. Weksk li. Weňv li."_s},
    {Keyboard::KeySet::NewIthkuil2023, u"Mele=iz^e/u sa'i wusad<ca= in^land?"_s, u"Melëižéu sa’i wusaḑcä iňland?"_s},
    {Keyboard::KeySet::NewIthkuil2023, u"Mele:iz^o=/r la'i male=ut<r^aita=."_s, u"Melëižôr la’i malëuţřaitä."_s},
    {Keyboard::KeySet::NewIthkuil2023, u"Wuvlo=/r li."_s, u"Wuvlôr li."_s},
    {Keyboard::KeySet::NewIthkuil2023, u"Mele/i mmao wampr^at?"_s, u"Meléi mmao wampřat?"_s},
    {Keyboard::KeySet::NewIthkuil2023, u"Ardvile/i? Wunna/i! Kr^ala/ r^i! Uc^rila/ bi!"_s,
                                       u"Ardviléi? Wunnái! Křalá ři! Učrilá bi!"_s},
    {Keyboard::KeySet::NewIthkuil2023, u"Es^r^a=le/i la mmi'a?"_s, u"Ešřäléi la mmi’a?"_s},
    // The greeting of the blog that translates Tumblr posts into New
    // Ithkuil (tagged "malëuţřait"):
    {Keyboard::KeySet::NewIthkuil2023, u"Wattunka/u ruwu=n!"_s, u"Wattunkáu ruwün!"_s},
    // The grammar's example of a relative clause (its section 5.4), word
    // for word:
    {Keyboard::KeySet::NewIthkuil2023, u"Wen^aya/ ks^ilo a=pc<o/lo=wa lu en^tyarkena thaxac^ li."_s,
                                       u"Weňayá kšilo äpçólöwa lu eňtyarkena thaxač li."_s},
};
// clang-format on
