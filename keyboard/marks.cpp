// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "marks.h"

#include "keytable.h"

#include <QHash>

#include <array>

using namespace Qt::StringLiterals;

namespace Keyboard {

namespace {

// The letters with a stroke, which Unicode gives no decomposition: the
// keyboard's ł ƶ ø, and the other Latin letters with a stroke, capitals too.
// clang-format off
constexpr std::array<std::pair<char16_t, char16_t>, 26> Stroked {{
    {u'l', u'\u0142'}, {u'L', u'\u0141'}, {u'z', u'\u01B6'}, {u'Z', u'\u01B5'},
    {u'o', u'\u00F8'}, {u'O', u'\u00D8'}, {u'd', u'\u0111'}, {u'D', u'\u0110'},
    {u'h', u'\u0127'}, {u'H', u'\u0126'}, {u't', u'\u0167'}, {u'T', u'\u0166'},
    {u'g', u'\u01E5'}, {u'G', u'\u01E4'}, {u'b', u'\u0180'}, {u'B', u'\u0243'},
    {u'i', u'\u0268'}, {u'I', u'\u0197'}, {u'u', u'\u0289'}, {u'U', u'\u0244'},
    {u'j', u'\u0249'}, {u'J', u'\u0248'}, {u'y', u'\u024F'}, {u'Y', u'\u024E'},
    {u'r', u'\u024D'}, {u'R', u'\u024C'},
}};
// clang-format on

// The vowels take the circumflex from '^', every other letter the caron.
constexpr QStringView Vowels = u"aeiou\u00F8\u00E6\u0153AEIOU\u00D8\u00C6\u0152";

char16_t stroked(char16_t letter)
{
    for (const auto &[plain, stroke] : Stroked) {
        if (plain == letter)
            return stroke;
    }
    return 0;
}

char16_t unstroked(char16_t letter)
{
    for (const auto &[plain, stroke] : Stroked) {
        if (stroke == letter)
            return plain;
    }
    return 0;
}

const Mark *markFor(char32_t c)
{
    for (const Mark &m : Marks) {
        if (m.ascii == c)
            return &m;
    }
    return nullptr;
}

const CommunityMark *communityMarkFor(QChar c)
{
    for (const CommunityMark &m : CommunityMarks) {
        if (m.ascii == c)
            return &m;
    }
    return nullptr;
}

QString nfd(QStringView s)
{
    return s.toString().normalized(QString::NormalizationForm_D);
}

// Every visible key's caption, found by its canonical decomposition.
const QHash<QString, QString> &captionsByDecomposition()
{
    static const QHash<QString, QString> captions = [] {
        QHash<QString, QString> h;
        for (const Key &k : KeyTable) {
            if (k.visible)
                h.insert(nfd(k.caption), k.caption.toString());
        }
        return h;
    }();
    return captions;
}

bool isModifier(QChar c)
{
    return c == Ejective || c == Aspirated || c == GlottalStop;
}

bool isBase(QChar c)
{
    return c.isLetter() && !c.isSurrogate() && c.category() != QChar::Letter_Modifier
           && c.script() == QChar::Script_Latin;
}

// The letter just before the caret, with its marks so far.
struct Unit {
    qsizetype start = 0;
    char16_t base = 0;       // the letter without its combining marks
    QString marks;           // its combining marks, in canonical order
    char16_t modifier = 0;   // ʼ, ʰ, ’ or none
};

std::optional<Unit> lastUnit(QStringView before)
{
    qsizetype end = before.size();
    Unit u;
    if (end > 0 && isModifier(before[end - 1]))
        u.modifier = before[--end].unicode();
    qsizetype i = end;
    while (i > 0 && before[i - 1].category() == QChar::Mark_NonSpacing)
        --i;
    if (i == 0 || !isBase(before[i - 1]))
        return std::nullopt;
    u.start = --i;
    const QString letter = nfd(before.sliced(i, end - i));
    u.base = letter.front().unicode();
    u.marks = letter.sliced(1);
    return u;
}

QString letterOf(char16_t base, const QString &marks)
{
    return nfd(QString(QChar(base)) + marks);
}

// The letter as the keyboard writes it: a key's own caption where one
// matches canonically, or else the composed form.
QString spell(char16_t base, const QString &marks, char16_t modifier = 0)
{
    QString s = letterOf(base, marks);
    if (modifier)
        s += QChar(modifier);
    const auto &captions = captionsByDecomposition();
    if (auto it = captions.find(s); it != captions.end())
        return *it;
    return s.normalized(QString::NormalizationForm_C);
}

// Whether the lower-case letter with the modifier (or none) is a key.
bool isKey(char16_t base, const QString &marks, char16_t modifier = 0)
{
    QString s = letterOf(base, marks).toLower();
    if (modifier)
        s += QChar(modifier);
    return captionsByDecomposition().contains(s);
}

// A change to the text: from `from` on, the text before the caret and the
// typed character become `text`.
struct Change {
    qsizetype from;
    QString text;
    bool settled = false;
};

// The letter with one more mark, or nothing when the mark does not go on
// it; `escaped` when it already has the mark, which is then taken off.
struct Marked {
    char16_t base;
    QString marks;
    bool escaped = false;
};

std::optional<Marked> addMark(const Unit &u, const Mark &m)
{
    if (m.combining == 0) {
        if (const char16_t plain = unstroked(u.base))
            return Marked{plain, u.marks, true};
        if (const char16_t stroke = stroked(u.base))
            return Marked{stroke, u.marks};
        return std::nullopt;
    }
    const char16_t combining = m.onVowel && Vowels.contains(QChar(u.base)) ? m.onVowel : m.combining;
    if (const qsizetype at = u.marks.indexOf(QChar(combining)); at >= 0) {
        QString marks = u.marks;
        marks.remove(at, 1);
        return Marked{u.base, marks, true};
    }
    return Marked{u.base, u.marks + QChar(combining)};
}

std::optional<Change> change(QStringView before, char32_t typed);

std::optional<Change> settle(QStringView before, char32_t typed)
{
    if (before.isEmpty())
        return std::nullopt;
    const CommunityMark *community = communityMarkFor(before.back());
    if (!community)
        return std::nullopt;
    const bool letter = QChar::isLetter(typed);
    if (!letter && !markFor(typed) && typed != u'\'')
        return std::nullopt;
    const QStringView stem = before.chopped(1);
    const std::optional<Unit> u = lastUnit(stem);
    if (!u || u->modifier)
        return std::nullopt;
    const std::optional<Marked> marked = addMark(*u, *markFor(community->same));
    if (!marked || marked->escaped || !isKey(marked->base, marked->marks))
        return std::nullopt;
    const QString settled = stem.first(u->start).toString() + spell(marked->base, marked->marks);
    const std::optional<Change> then = change(settled, typed);
    const qsizetype from = then ? std::min(then->from, u->start) : u->start;
    const qsizetype thenFrom = then ? then->from : settled.size();
    QString text = QStringView(settled).sliced(from, thenFrom - from).toString();
    text += then ? then->text : QString::fromUcs4(&typed, 1);
    return Change{from, text, true};
}

std::optional<Change> change(QStringView before, char32_t typed)
{
    if (typed == u'^' && !before.isEmpty()) {
        if (before.back() == u'-')
            return Change{before.size() - 1, QString(QChar(Macron))};
        if (before.back() == Macron)
            return Change{before.size() - 1, u"-^"_s};
    }
    if (std::optional<Change> c = settle(before, typed))
        return c;
    const std::optional<Unit> u = lastUnit(before);
    if (!u)
        return std::nullopt;
    if (typed == u'\'') {
        switch (u->modifier) {
        case Ejective:
            return Change{u->start, spell(u->base, u->marks, GlottalStop)};
        case GlottalStop:
            return Change{u->start, spell(u->base, u->marks) + u'\''};
        case Aspirated:
            return Change{before.size(), QString(QChar(GlottalStop))};
        default:
            break;
        }
        if (isKey(u->base, u->marks, Ejective))
            return Change{u->start, spell(u->base, u->marks, Ejective)};
        return Change{before.size(), QString(QChar(GlottalStop))};
    }
    if (typed == u'h') {
        if (u->modifier == Aspirated)
            return Change{u->start, spell(u->base, u->marks) + u'h'};
        if (!u->modifier && isKey(u->base, u->marks, Aspirated))
            return Change{u->start, spell(u->base, u->marks, Aspirated)};
        return std::nullopt;
    }
    const Mark *m = markFor(typed);
    if (!m || u->modifier)
        return std::nullopt;
    const std::optional<Marked> marked = addMark(*u, *m);
    if (!marked)
        return std::nullopt;
    QString text = spell(marked->base, marked->marks);
    if (marked->escaped)
        text += QChar(m->ascii);
    return Change{u->start, text};
}

} // namespace

std::optional<MarkEdit> markEdit(QStringView before, char32_t typed)
{
    std::optional<Change> c = change(before, typed);
    if (!c)
        return std::nullopt;
    // Only what changes is replaced.
    qsizetype from = c->from;
    qsizetype same = 0;
    while (from + same < before.size() && same < c->text.size() && before[from + same] == c->text[same])
        ++same;
    from += same;
    MarkEdit e{before.size() - from, c->text.sliced(same), false};
    e.settled = c->settled;
    if (e.replaced == 0 && e.text == QString::fromUcs4(&typed, 1))
        return std::nullopt;
    return e;
}

QString typeWithMarks(QStringView keystrokes)
{
    QString out;
    qsizetype line = 0;
    for (const char32_t c : keystrokes.toUcs4()) {
        if (c == u'\n' || c == u'\r' || c == 0x2029) {
            out += QChar(c);
            line = out.size();
            continue;
        }
        if (const std::optional<MarkEdit> e = markEdit(QStringView(out).sliced(line), c)) {
            out.chop(e->replaced);
            out += e->text;
        } else {
            out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

namespace {

// The shortest keystrokes for every caption, a letter (or '-') and up to
// two marks, the marks tried in the order of Marks, then ' and h.
const QHash<QString, QString> &sequencesByCaption()
{
    static const QHash<QString, QString> sequences = [] {
        QString starts = u"-"_s;
        for (char16_t c = u'a'; c <= u'z'; ++c)
            starts += QString(QChar(c)) + QChar(char16_t(c - u'a' + u'A'));
        QString then;
        for (const Mark &m : Marks)
            then += QChar(m.ascii);
        then += u"'h"_s;
        QHash<QString, QString> h;
        auto note = [&h](const QString &s) {
            const QString out = typeWithMarks(s);
            if (!h.contains(out))
                h.insert(out, s);
        };
        for (const QChar s : starts)
            note(QString(s));
        for (const QChar s : starts) {
            for (const QChar a : then)
                note(QString(s) + a);
        }
        for (const QChar s : starts) {
            for (const QChar a : then) {
                for (const QChar b : then)
                    note(QString(s) + a + b);
            }
        }
        return h;
    }();
    return sequences;
}

} // namespace

QString keySequence(const Key &key)
{
    if (!key.visible)
        return {};
    if (key.caption == QStringView(u"\u2019"))
        return u"'"_s;
    return sequencesByCaption().value(key.caption.toString());
}

std::optional<QString> keystrokesFor(QStringView text)
{
    QString typed;
    qsizetype i = 0;
    while (i < text.size()) {
        // One letter with its marks and modifier, or one other character.
        qsizetype end = i + 1;
        QString candidate;
        if (isBase(text[i])) {
            while (end < text.size() && text[end].category() == QChar::Mark_NonSpacing)
                ++end;
            if (end < text.size() && (text[end] == Ejective || text[end] == Aspirated))
                ++end;
            const QStringView unit = text.sliced(i, end - i);
            for (const Key &k : KeyTable) {
                if (k.visible && k.caption == unit) {
                    candidate = keySequence(k);
                    break;
                }
            }
            if (candidate.isEmpty()) {
                const QString d = nfd(unit);
                const char16_t base = d.front().unicode();
                if (const char16_t plain = unstroked(base))
                    candidate = QString(QChar(plain)) + u'$';
                else
                    candidate = QString(QChar(base));
                for (const QChar c : d.sliced(1)) {
                    if (c == Ejective) {
                        candidate += u'\'';
                        continue;
                    }
                    if (c == Aspirated) {
                        candidate += u'h';
                        continue;
                    }
                    for (const Mark &m : Marks) {
                        if (c == m.combining || (m.onVowel && c == m.onVowel))
                            candidate += QChar(m.ascii);
                    }
                }
            }
        } else {
            if (text[i].isHighSurrogate() && end < text.size())
                ++end;
            candidate = text.sliced(i, end - i).toString();
            if (candidate == QStringView(u"\u2019"))
                candidate = u"'"_s;
            else if (candidate == QStringView(u"\u00AF"))
                candidate = u"-^"_s;
        }
        const QStringView wanted = text.first(end);
        bool found = false;
        // The candidate, then its first character typed twice or three
        // times: the escapes.
        for (int times = 1; times <= 3 && !found; ++times) {
            const QString attempt = typed + QString(times - 1, candidate.front()) + candidate;
            if (typeWithMarks(attempt) == wanted) {
                typed = attempt;
                found = true;
            }
        }
        if (!found)
            return std::nullopt;
        i = end;
    }
    return typed;
}

} // namespace Keyboard
