// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

namespace Keyboard {

// What is wrong with a consonant cluster: the rule it breaks, by its number
// in the phonotactics document, and a sentence to translate in the
// WordChecker context, where %1 is the cluster.
struct ClusterBreach {
    const char *rule;
    const char *message;
};

// The consonant clusters New Ithkuil allows at the start of a word, between
// vowels and at the end: the general bans, the rules of each place, and the
// tables of the phonotactics document, which are compiled in and read at
// the first check.
class ConsonantClusters
{
public:
    enum class Place { Initial, Medial, Final };

    static const ConsonantClusters &instance();

    // The first rule the cluster breaks in that place, if any. The glottal
    // stop counts as a consonant; at a medial or final cluster's start it
    // closes the syllable before, and the rest is judged on its own.
    std::optional<ClusterBreach> check(QStringView cluster, Place place) const;

    // The general bans on two consonants side by side, wherever they stand
    // (the document's section 2), by rule number; null where none applies.
    static const char *bannedPair(char16_t first, char16_t second);

private:
    ConsonantClusters();

    std::optional<ClusterBreach> general(QStringView cluster) const;
    bool initialAllowed(QStringView cluster) const;
    bool initialTriple(char16_t a, char16_t b, char16_t c) const;
    bool medialAllowed(QStringView cluster) const;
    bool finalAllowed(QStringView cluster) const;

    QSet<QString> m_final3;
    QSet<QString> m_final4;
    QSet<QString> m_medial3;
    QSet<QString> m_medial4;
    QSet<QString> m_medial5;
};

} // namespace Keyboard
