// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keysetdescription.h"
#include "keytable.h"
#include "newithkuilkeytable.h"

#include <QtGlobal>

#include <optional>

namespace Keyboard {

// The orthographies the keys can show: Ithkuil's of 2004, what the program
// has always shown, and New Ithkuil's of 2023. Between them their keys hold
// every letter that either writes.
enum class KeySet {
    Ithkuil2004,
    NewIthkuil2023,
};

// Every set, in the order the strip and the menus offer them.
inline constexpr KeySetDescription KeySetDescriptions[] {
    {
        .set = KeySet::Ithkuil2004,
        .name = u"2004",
        .year = 2004,
        //: The keys of Ithkuil's letters of 2004, the program's first.
        .title = QT_TRANSLATE_NOOP("KeySet", "Ithkuil (2004)"),
        .keys = KeyTable,
        .stressOnDiaeresisIsCircumflex = false,
        .marksMakeOtherSetsLetters = true,
        .firstVowelColumn = 15,
        .inputMethod = {
            .m17nName = u"ithkuil",
            .icon = u"48.png",
            .keymanId = u"morvadel_ithkuil",
        },
    },
    {
        .set = KeySet::NewIthkuil2023,
        .name = u"2023",
        .year = 2023,
        //: The keys of New Ithkuil's letters, as the grammar of 2023 writes them.
        .title = QT_TRANSLATE_NOOP("KeySet", "New Ithkuil (2023)"),
        .keys = NewIthkuilKeyTable,
        .stressOnDiaeresisIsCircumflex = true,
        .marksMakeOtherSetsLetters = false,
        .firstVowelColumn = 15,
        .inputMethod = {
            .m17nName = u"ithkuil-2023",
            .icon = u"new-ithkuil-48.png",
            .keymanId = u"morvadel_new_ithkuil",
        },
    },
};

// The description of `Set`, which the build requires to be in the list.
template<KeySet Set>
constexpr const KeySetDescription &described()
{
    static_assert(static_cast<std::size_t>(Set) < std::size(KeySetDescriptions), "a set without a description");
    return KeySetDescriptions[static_cast<std::size_t>(Set)];
}

// Each set's description. With no default, a set added to the enumeration
// alone fails to build (-Werror=switch), and so does a set added here
// without its description.
constexpr const KeySetDescription &describe(KeySet set)
{
    switch (set) {
    case KeySet::Ithkuil2004:
        return described<KeySet::Ithkuil2004>();
    case KeySet::NewIthkuil2023:
        return described<KeySet::NewIthkuil2023>();
    }
    return KeySetDescriptions[0]; // not reached: every set is a case
}

// Every set, for the loops that go over them.
inline constexpr auto KeySets = [] {
    std::array<KeySet, std::size(KeySetDescriptions)> sets{};
    for (std::size_t i = 0; i < sets.size(); ++i)
        sets[i] = KeySetDescriptions[i].set;
    return sets;
}();

// What a first start shows, and --list-keys without --keys.
inline constexpr KeySet DefaultKeySet = KeySet::Ithkuil2004;

// The column of the table's first vowel key: the first whose top key is
// a plain vowel.
constexpr int firstVowelColumn(const std::array<Key, KeyCount> &keys)
{
    constexpr QStringView vowels = u"aeiou";
    for (const Key &k : keys) {
        for (qsizetype v = 0; k.row == 0 && k.caption.size() == 1 && v < vowels.size(); ++v) {
            if (k.caption[0] == vowels[v])
                return k.column;
        }
    }
    return -1;
}

// QStringView compares at run time only.
constexpr bool sameText(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Whether two tables hold the same keys. The tables' addresses would say
// it more briefly, but GCC does not take a comparison of two objects'
// addresses as constant under AddressSanitizer.
constexpr bool sameKeys(const std::array<Key, KeyCount> &a, const std::array<Key, KeyCount> &b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].visible != b[i].visible || !sameText(a[i].caption, b[i].caption) || !sameText(a[i].code, b[i].code))
            return false;
    }
    return true;
}

// The list holds each set once, in the enumeration's order, named by its
// year, each with a table laid out on the grid and its vowels where the
// description says; no two sets share a name, a table or an input method,
// which would leave one of them out of reach.
static_assert([] {
    for (std::size_t i = 0; i < std::size(KeySetDescriptions); ++i) {
        const KeySetDescription &d = KeySetDescriptions[i];
        if (static_cast<std::size_t>(d.set) != i || !isLaidOut(d.keys)
            || firstVowelColumn(d.keys) != d.firstVowelColumn)
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            const KeySetDescription &e = KeySetDescriptions[j];
            if (sameText(d.name, e.name) || sameKeys(d.keys, e.keys)
                || sameText(d.inputMethod.m17nName, e.inputMethod.m17nName)
                || sameText(d.inputMethod.keymanId, e.inputMethod.keymanId))
                return false;
        }
        int year = 0;
        for (qsizetype j = 0; j < d.name.size(); ++j) {
            const char16_t digit = d.name[j].unicode();
            if (digit < u'0' || digit > u'9')
                return false;
            year = year * 10 + (digit - u'0');
        }
        if (year != d.year)
            return false;
    }
    return true;
}());

// The set's keys in key-number order, on the same grid of KeyCount places.
constexpr const std::array<Key, KeyCount> &keyTable(KeySet set)
{
    return describe(set).keys;
}

// The name that the set is chosen by ("2004", "2023"), and the set a name
// stands for.
constexpr QStringView keySetName(KeySet set)
{
    return describe(set).name;
}

constexpr std::optional<KeySet> keySetNamed(QStringView name)
{
    for (const KeySetDescription &d : KeySetDescriptions) {
        if (d.name == name)
            return d.set;
    }
    return std::nullopt;
}

} // namespace Keyboard
