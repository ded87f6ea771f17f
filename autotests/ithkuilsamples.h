// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

using namespace Qt::StringLiterals;

// Ithkuil as it is written, with its marks, capitals and sentence
// punctuation, each letter in the form of its key (key 45's ḑ is d with a
// combining cedilla).
inline const QStringList SampleSentences {
    u"Tram-mļöi hhâsmařpţuktôx."_s,
    u"Çmaléi (si)? Mřřal li. Weksk li. Weňv li."_s,
    u"Melëižéu sa\u2019i wusad\u0327cä iňland?"_s,
    u"Melëižôr la\u2019i malëuţřaitä."_s,
    u"Ešřäléi la mmi\u2019a?"_s,
    u"Adniléi (sei) mma? Adnilá (sei) esal X."_s,
    u"Ttaláu! Wattáu! Wuvlôr li. Wunnái! Křalá ři! Učrilá bi!"_s,
    u"Oumpeá äx\u02BCääļuktëx."_s,
    u"iolmawóţ êļneilüükt, tram-mļöi."_s,
    u"Tasedhu tu éijvaisente apšařteldhú uţcaetöát."_s,
    u"Ôndasaldhóňg ôčnoezgêêçt hwúp\u02BCai\u2019seza ôxaelöat."_s,
    u"Iùřţ ork airîxhalúi tu erdh epšasořk ta ëitmalòptûňň embatumxe öň ekoltatâlgârçê."_s,
    u"Aič\u02B0alûc\u02BC tu draptróq\u02BC ate\u2019s tçi\u2019adhuaňž uţcotuafföňé slötöwa idras te żâ\u2019ôsuams."_s,
};
