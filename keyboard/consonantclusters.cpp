// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "consonantclusters.h"

#include "ithkuilletters.h"
#include "phonotacticstables.h"

#include <QCoreApplication>
#include <QList>

using namespace Qt::StringLiterals;

namespace Keyboard {

namespace {

constexpr char16_t Dh = u'\u1E11'; // ḑ
constexpr char16_t Dz = u'\u1E93'; // ẓ
constexpr char16_t Glottal = IthkuilLetters::GlottalStop;

bool in(char16_t c, QStringView set)
{
    return set.contains(QChar(c));
}

bool isStop(char16_t c) { return in(c, u"ptkbdg"); }
bool isSibilantFricative(char16_t c) { return in(c, u"szšž"); }
bool isAffricate(char16_t c) { return in(c, u"cčj\u1E93"); }
bool isSibilant(char16_t c) { return isSibilantFricative(c) || isAffricate(c); }
bool isNasal(char16_t c) { return in(c, u"mnň"); }
bool isFricative(char16_t c) { return isSibilantFricative(c) || in(c, u"fţçxhļv\u1E11"); }
bool isVoiceless(char16_t c) { return in(c, u"ptkfţçxhļsšcč"); }
bool isVoiced(char16_t c) { return in(c, u"bdgv\u1E11zžj\u1E93"); }
bool sameVoicing(char16_t a, char16_t b) { return (isVoiceless(a) && isVoiceless(b)) || (isVoiced(a) && isVoiced(b)); }

bool isPair(char16_t a, char16_t b, std::initializer_list<QStringView> pairs)
{
    for (QStringView pair : pairs) {
        if (pair.at(0) == QChar(a) && pair.at(1) == QChar(b))
            return true;
    }
    return false;
}

// Every cluster a table row makes: one consonant from each column.
void expandRows(const char *table, QSet<QString> &into)
{
    const QString text = QString::fromUtf8(table);
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QList<QStringView> columns = line.split(u'\t');
        if (!columns.isEmpty() && columns.constLast().front().isDigit())
            columns.removeLast(); // the printed total
        QList<QString> clusters{QString()};
        for (QStringView column : columns) {
            QList<QString> longer;
            for (const QString &start : std::as_const(clusters)) {
                for (QChar c : column)
                    longer.append(start + c);
            }
            clusters = longer;
        }
        for (const QString &cluster : std::as_const(clusters))
            into.insert(cluster);
    }
}

// A two-consonant cluster at a word's start (the document's 3.2 and 6.2),
// once the general bans are passed.
bool initialPair(char16_t a, char16_t b)
{
    if (a == b)
        return !isStop(a);
    if (isStop(a)) {
        if (in(b, u"rlřwy"))
            return true;
        if (in(a, u"pbkg") && isSibilantFricative(b))
            return sameVoicing(a, b);
        if (isFricative(b))
            return sameVoicing(a, b) && !(a == u'k' && b == u'ļ');
        return in(a, u"kg") && in(b, u"mn");
    }
    if (isSibilantFricative(a)) // 3.2.1
        return (sameVoicing(a, b) && !isSibilantFricative(b) && b != u'ļ' && b != u'h') || in(b, u"mnňlrwyřv");
    if (isAffricate(a)) // 3.2.2
        return in(b, u"lrmnňwv") || ((isStop(b) || (isFricative(b) && !isSibilantFricative(b) && b != u'ļ')) && sameVoicing(a, b));
    switch (a) {
    case u'x': return in(b, u"ptcčmnlrw"); // 3.2.3
    case u'ç': return in(b, u"ptcčkmnňlrřw"); // 3.2.4
    case u'f': case u'v': case u'ţ': case Dh: // 3.2.5
        return in(b, u"lrřwymnň") || ((isStop(b) || isAffricate(b)) && sameVoicing(a, b));
    case u'ļ': return in(b, u"ptkcčmnňwy"); // 3.2.6
    case u'h': return in(b, u"lrmnw"); // 3.2.7
    case u'm': case u'n': return in(b, u"lrwyř"); // 3.2.8
    case u'ň': return in(b, u"lrw");
    case u'l': case u'r': return in(b, u"wy"); // 3.2.9
    default: return false;
    }
}

// A two-consonant cluster at a word's end (4.2).
bool finalPair(char16_t a, char16_t b)
{
    if (a == b)
        return !isStop(a); // 4.2.12
    if (isStop(a))
        return (isFricative(b) && sameVoicing(a, b)) || (in(a, u"pbkg") && in(b, u"td") && sameVoicing(a, b));
    if ((isSibilantFricative(a) || a == u'ç') && isStop(b) && sameVoicing(a, b))
        return true;
    if (isAffricate(a) || a == u'ç')
        return in(b, u"tdkg") && sameVoicing(a, b);
    if (isSibilantFricative(a))
        return false;
    switch (a) {
    case u'f': case u'v': return (in(b, u"tdkg") || isSibilantFricative(b)) && sameVoicing(a, b);
    case u'ţ': case Dh: return in(b, u"tdkg") && sameVoicing(a, b);
    case u'ļ': case u'x': return in(b, u"ptk");
    case u'm': case u'n': return isStop(b) || isFricative(b);
    case u'ň': return in(b, u"td") || (isFricative(b) && b != u'x' && b != u'ļ');
    // The document's 4.2.10 names r alone; its tables give ř every ending
    // of r, and so does this.
    case u'r': case u'ř': return !in(b, u"’wy");
    case u'l': return !in(b, u"’wyrň");
    default: return false;
    }
}

// The paragraph of 3.2 or 4.2 that says what may follow the first of two
// consonants at a word's start or end.
const char *initialPairRule(char16_t a)
{
    if (isSibilantFricative(a))
        return "3.2.1";
    if (isAffricate(a))
        return "3.2.2";
    switch (a) {
    case u'x': return "3.2.3";
    case u'ç': return "3.2.4";
    case u'f': case u'v': case u'ţ': case Dh: return "3.2.5";
    case u'ļ': return "3.2.6";
    case u'h': return "3.2.7";
    case u'm': case u'n': case u'ň': return "3.2.8";
    case u'l': case u'r': return "3.2.9";
    default: return "3.2";
    }
}

const char *finalPairRule(char16_t a)
{
    if (isStop(a))
        return "4.2.1";
    if (isSibilantFricative(a) || a == u'ç')
        return "4.2.3";
    if (isAffricate(a))
        return "4.2.4";
    switch (a) {
    case u'f': case u'v': return "4.2.5";
    case u'ţ': case Dh: return "4.2.6";
    case u'ļ': case u'x': return "4.2.7";
    case u'm': case u'n': return "4.2.8";
    case u'ň': return "4.2.9";
    case u'r': case u'ř': return "4.2.10";
    case u'l': return "4.2.11";
    default: return "4.2";
    }
}

int geminatePairs(QStringView cluster)
{
    int pairs = 0;
    for (qsizetype i = 1; i < cluster.size(); ++i) {
        if (cluster.at(i) == cluster.at(i - 1))
            ++pairs;
    }
    return pairs;
}

// The cluster with one consonant of its doubled pair taken out.
QString withoutGeminate(QStringView cluster)
{
    for (qsizetype i = 1; i < cluster.size(); ++i) {
        if (cluster.at(i) == cluster.at(i - 1))
            return cluster.left(i).toString() + cluster.mid(i + 1).toString();
    }
    return cluster.toString();
}

} // namespace

const ConsonantClusters &ConsonantClusters::instance()
{
    static const ConsonantClusters clusters;
    return clusters;
}

ConsonantClusters::ConsonantClusters()
{
    expandRows(Phonotactics::final3, m_final3);
    expandRows(Phonotactics::final4, m_final4);
    expandRows(Phonotactics::medial3, m_medial3);
    expandRows(Phonotactics::medial4, m_medial4);
    expandRows(Phonotactics::medial5, m_medial5);
    // The note after the table of section 9: clusters of h that are no root.
    for (QStringView cluster : {u"hlw", u"hrw", u"hmw", u"hnw", u"hly", u"hry", u"hmy", u"hny"})
        m_medial3.insert(cluster.toString());
}

const char *ConsonantClusters::bannedPair(char16_t a, char16_t b)
{
    if (b == Glottal)
        return a == Glottal ? "1.7" : "2.1";
    if (in(a, u"td") && (isSibilant(b) || b == u'ţ' || b == Dh))
        return "2.2";
    if (in(a, u"kg") && in(b, u"xň"))
        return "2.3";
    if (isPair(a, b, {u"pb", u"bp", u"td", u"dt", u"kg", u"gk"}))
        return "2.4";
    if (isPair(a, b, {u"fv", u"vf", u"ţ\u1E11", u"\u1E11ţ", u"c\u1E93", u"\u1E93c", u"čj", u"jč", u"čc", u"jc", u"č\u1E93", u"j\u1E93"}))
        return "2.5";
    if (isPair(a, b, {u"šc", u"š\u1E93", u"žc", u"ž\u1E93"}))
        return "2.6";
    if (a == u's' && b == Dz)
        return "2.7";
    if (a != b && isSibilantFricative(a) && isSibilantFricative(b))
        return "2.8";
    if (isAffricate(a) && isSibilantFricative(b))
        return "2.9";
    if ((a == u'ç' && (isSibilantFricative(b) || in(b, u"\u1E93jļh"))) || (b == u'ç' && (isSibilant(a) || in(a, u"ļhx"))))
        return "2.10";
    if (a == u'n' && isAffricate(b))
        return "2.11";
    if (a == u'n' && in(b, u"pb"))
        return "2.14";
    if (a == u'ň' && in(b, u"kgxy"))
        return "2.16";
    if (a == u'x' && (isSibilantFricative(b) || in(b, u"çgļňyhř")))
        return "2.17";
    if ((b == u'ļ' && in(a, u"bdghç")) || (a == u'ļ' && (isSibilantFricative(b) || in(b, u"hç"))))
        return "2.18";
    if (b == u'h' && in(a, u"ļxç"))
        return "2.19";
    if (b == u'ř' && in(a, u"rh"))
        return "2.20";
    if (a == u'ř' && b == u'r')
        return "2.21";
    if (in(a, u"wy"))
        return a == b ? "1.7" : "2.22";
    if (isPair(a, b, {u"\u1E11s", u"\u1E11š", u"\u1E11z", u"\u1E11ž", u"nň"}))
        return "2.23";
    return nullptr;
}

std::optional<ClusterBreach> ConsonantClusters::general(QStringView cluster) const
{
    static const char *const Together = QT_TRANSLATE_NOOP("WordChecker", "The consonants of ‘%1’ cannot stand together.");
    for (qsizetype i = 2; i < cluster.size(); ++i) {
        if (cluster.at(i) == cluster.at(i - 1) && cluster.at(i) == cluster.at(i - 2))
            return ClusterBreach{"1.7", QT_TRANSLATE_NOOP("WordChecker", "No consonant may stand three times in a row.")};
    }
    if (geminatePairs(cluster) > 1)
        return ClusterBreach{"6.5", QT_TRANSLATE_NOOP("WordChecker", "A cluster may hold only one doubled consonant.")};
    for (qsizetype i = 1; i < cluster.size(); ++i) {
        const char16_t a = cluster.at(i - 1).unicode();
        const char16_t b = cluster.at(i).unicode();
        if (const char *rule = bannedPair(a, b)) {
            if (b == Glottal)
                return ClusterBreach{rule, a == Glottal ? QT_TRANSLATE_NOOP("WordChecker", "The glottal stop is never doubled.")
                                                        : QT_TRANSLATE_NOOP("WordChecker", "No consonant may come right before the glottal stop.")};
            if (a == b)
                return ClusterBreach{rule, QT_TRANSLATE_NOOP("WordChecker", "W and y are never doubled.")};
            if (qstrcmp(rule, "2.22") == 0)
                return ClusterBreach{rule, QT_TRANSLATE_NOOP("WordChecker", "W and y must be the last consonant before a vowel.")};
            return ClusterBreach{rule, Together};
        }
        if (i >= 2) {
            const char16_t first = cluster.at(i - 2).unicode();
            if ((first == u'm' && ((a == u'p' && in(b, u"fţt")) || (a == u'b' && in(b, u"v\u1E11d"))))
                || (first == u'n' && a == u'g' && b == Dh))
                return ClusterBreach{"2.12", Together};
            if (((first == u'm' && in(a, u"pb")) || (first == u'n' && in(a, u"kg"))) && isSibilant(b))
                return ClusterBreach{"2.13", Together};
            if (first == u'n' && in(a, u"fv"))
                return ClusterBreach{"2.15", QT_TRANSLATE_NOOP("WordChecker", "Nf and nv must be followed by a vowel.")};
        }
    }
    if (cluster.size() == 2 && cluster.at(0) == cluster.at(1) && in(cluster.at(0).unicode(), u"çļ"))
        return ClusterBreach{"2.24", QT_TRANSLATE_NOOP("WordChecker", "Ç and ļ are never doubled.")};
    return std::nullopt;
}

bool ConsonantClusters::initialTriple(char16_t a, char16_t b, char16_t c) const
{
    const auto key = [&] {
        const QChar letters[] = {QChar(a), QChar(b), QChar(c)};
        return QString(letters, 3);
    };
    if (a == b) // 6.3.1
        return initialPair(a, a) && initialPair(a, c);
    if (a == u'h') // 3.3.5
        return (b == c && in(b, u"lrmn")) || ((in(b, u"lrmn") && c == u'w') || (in(b, u"mn") && c == u'y'));
    if (b == c) // 6.4.1
        return initialPair(a, b) && m_medial3.contains(key());
    if (!initialPair(a, b))
        return false;
    if (isStop(a)) {
        if (isSibilantFricative(b)) // 3.3
            return !in(a, u"td") && initialPair(b, c);
        if (isFricative(b) && b != u'x' && in(c, u"wy")) // 3.3, 3.3.3
            return initialPair(b, c) || (in(a, u"pk") && in(b, u"fţ"));
        if (in(b, u"lr")) // 3.3.1
            return in(c, u"wy");
        return false;
    }
    if (isSibilantFricative(a) || a == u'ç') { // 3.3.2's ç after a stop aside, 3.3.4
        if (isStop(b))
            return in(c, u"wyřlr");
        if (isNasal(b))
            return in(c, u"wy") && initialPair(b, c);
        return false;
    }
    if (isAffricate(a)) { // 3.3.6
        if (isStop(b))
            return in(c, u"lrwyř");
        if (isNasal(b))
            return in(c, u"wy") && initialPair(b, c);
        return false;
    }
    if (in(a, u"fţ") && b == u'l') // 3.3.7
        return in(c, u"wy");
    if (a == u'x') { // 3.3.8
        if (in(b, u"pt"))
            return in(c, u"lrwy");
        if (in(b, u"mn"))
            return in(c, u"wy");
        return in(b, u"cč") && c == u'w';
    }
    return false;
}

bool ConsonantClusters::initialAllowed(QStringView cluster) const
{
    const auto at = [&](qsizetype i) { return cluster.at(i).unicode(); };
    switch (cluster.size()) {
    case 1:
        return at(0) != u'ļ'; // 3.1
    case 2:
        return initialPair(at(0), at(1));
    case 3:
        // 3.3.2: a voiceless stop, ç and a nasal.
        if (in(at(0), u"ptk") && at(1) == u'ç' && isNasal(at(2)))
            return true;
        return initialTriple(at(0), at(1), at(2));
    case 4: {
        if (at(0) == at(1)) // 6.5.1.1
            return initialPair(at(0), at(0)) && initialTriple(at(0), at(2), at(3));
        if (at(1) == at(2)) // 6.5.2.1
            return initialTriple(at(0), at(1), at(3)) && m_medial4.contains(cluster.toString());
        if (at(2) == at(3)) // 6.5.3.1
            return initialTriple(at(0), at(1), at(2)) && m_medial4.contains(cluster.toString());
        if (!initialTriple(at(0), at(1), at(2)))
            return false;
        if (isStop(at(2))) // 3.4.1
            return in(at(3), u"lrřwy");
        return isSibilant(at(0)) && isStop(at(1)) && at(2) == u'l' && at(3) == u'y'; // 3.4.2
    }
    default:
        return false;
    }
}

bool ConsonantClusters::medialAllowed(QStringView cluster) const
{
    switch (cluster.size()) {
    case 1:
        return cluster.at(0) != u'ļ'; // 5.1
    case 2:
        return true; // 5.2: what the general bans leave
    case 3:
        return m_medial3.contains(cluster.toString());
    case 4:
        return m_medial4.contains(cluster.toString());
    case 5:
        return m_medial5.contains(cluster.toString());
    default:
        return false;
    }
}

bool ConsonantClusters::finalAllowed(QStringView cluster) const
{
    switch (cluster.size()) {
    case 1:
        return !in(cluster.at(0).unicode(), u"wy’"); // 4.1
    case 2:
        return finalPair(cluster.at(0).unicode(), cluster.at(1).unicode());
    case 3:
        return m_final3.contains(cluster.toString());
    case 4: // 4.4, and 6.5.4: a three-consonant ending with one consonant doubled
        return m_final4.contains(cluster.toString())
            || (geminatePairs(cluster) == 1 && m_final3.contains(withoutGeminate(cluster)));
    case 5: // 4.5
        return geminatePairs(cluster) == 1 && m_final4.contains(withoutGeminate(cluster));
    default:
        return false;
    }
}

std::optional<ClusterBreach> ConsonantClusters::check(QStringView cluster, Place place) const
{
    // A glottal stop after a vowel closes its syllable; the consonants
    // after it make a cluster of their own.
    if (place != Place::Initial && cluster.size() > 1 && cluster.front() == Glottal && cluster.at(1) != Glottal)
        cluster = cluster.mid(1);
    if (const auto breach = general(cluster))
        return breach;
    const qsizetype n = cluster.size();
    switch (place) {
    case Place::Initial:
        if (initialAllowed(cluster))
            return std::nullopt;
        if (n == 1)
            return ClusterBreach{"3.1", QT_TRANSLATE_NOOP("WordChecker", "A word cannot begin with ‘ļ’ alone.")};
        if (n == 2 && cluster.at(0) == cluster.at(1))
            return ClusterBreach{"6.2", QT_TRANSLATE_NOOP("WordChecker", "A stop is not doubled at the start or the end of a word.")};
        return ClusterBreach{n == 2 ? initialPairRule(cluster.front().unicode()) : n == 3 ? "3.3" : n == 4 ? "3.4" : "3",
                             QT_TRANSLATE_NOOP("WordChecker", "A word cannot begin with ‘%1’.")};
    case Place::Medial:
        if (medialAllowed(cluster))
            return std::nullopt;
        if (n == 1)
            return ClusterBreach{"5.1", QT_TRANSLATE_NOOP("WordChecker", "‘ļ’ cannot stand alone between vowels.")};
        return ClusterBreach{n == 3 ? "5.3" : n == 4 ? "5.4" : n == 5 ? "5.5" : "5",
                             QT_TRANSLATE_NOOP("WordChecker", "‘%1’ cannot stand between vowels.")};
    case Place::Final:
        if (finalAllowed(cluster))
            return std::nullopt;
        if (n == 1 && cluster.front() == Glottal)
            return ClusterBreach{"1.5", QT_TRANSLATE_NOOP("WordChecker", "The glottal stop cannot end a word.")};
        if (n == 2 && cluster.at(0) == cluster.at(1))
            return ClusterBreach{"6.2", QT_TRANSLATE_NOOP("WordChecker", "A stop is not doubled at the start or the end of a word.")};
        return ClusterBreach{n == 1 ? "4.1" : n == 2 ? finalPairRule(cluster.front().unicode()) : n == 3 ? "4.3" : n == 4 ? "4.4" : "4.5",
                             QT_TRANSLATE_NOOP("WordChecker", "A word cannot end in ‘%1’.")};
    }
    return std::nullopt;
}

} // namespace Keyboard
