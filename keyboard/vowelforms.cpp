// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vowelforms.h"

#include <algorithm>
#include <iterator>

namespace Keyboard {

namespace {

constexpr QStringView Diphthongs[] = {u"ai", u"ei", u"ëi", u"oi", u"ui", u"au", u"eu", u"ëu", u"ou", u"iu"};

// The two-syllable forms of Series 3 and 4, with Series 3's alternates,
// and those of degree 0 (and -üö-, which stacks a Ca complex).
constexpr QStringView Conjuncts[] = {
    u"ia", u"uä", u"ie", u"uë", u"io", u"üä", u"iö", u"üë", u"eë", u"uö", u"öë", u"uo", u"öä", u"ue", u"ië",
    u"ua", u"iä", u"ao", u"aö", u"eo", u"eö", u"oë", u"öe", u"oe", u"öa", u"oa", u"ae", u"ea", u"üo", u"üö",
};

// Series 3, form by form: what is written, what after y- or w- it becomes.
struct Alternate {
    QStringView form;
    char16_t after;
    QStringView alternate;
};
constexpr Alternate Alternates[] = {
    {u"ia", u'y', u"uä"}, {u"ie", u'y', u"uë"}, {u"io", u'y', u"üä"}, {u"iö", u'y', u"üë"},
    {u"uö", u'w', u"öë"}, {u"uo", u'w', u"öä"}, {u"ue", u'w', u"ië"}, {u"ua", u'w', u"iä"},
};

template <typename List>
bool contains(const List &list, QStringView vowels)
{
    return std::find(std::begin(list), std::end(list), vowels) != std::end(list);
}

} // namespace

bool VowelForms::isDiphthong(QStringView vowels)
{
    return contains(Diphthongs, vowels);
}

bool VowelForms::isForm(QStringView vowels)
{
    return vowels.size() == 1 || isDiphthong(vowels) || contains(Conjuncts, vowels);
}

QStringView VowelForms::alternateAfter(char16_t consonant, QStringView vowels)
{
    for (const Alternate &a : Alternates) {
        if (a.after == consonant && a.form == vowels)
            return a.alternate;
    }
    return {};
}

int VowelForms::syllables(QStringView vowels)
{
    return isDiphthong(vowels) ? 1 : int(vowels.size());
}

} // namespace Keyboard
