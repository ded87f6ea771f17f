// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "marks.h"

#include "keystroketree.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace Keyboard {

namespace {

// The letters of the keys with a stroke, which Unicode gives no
// decomposition, and their capitals.
// clang-format off
constexpr std::array<std::pair<char16_t, char16_t>, 6> Stroked {{
    {u'l', u'\u0142'}, {u'L', u'\u0141'}, {u'z', u'\u01B6'}, {u'Z', u'\u01B5'},
    {u'o', u'\u00F8'}, {u'O', u'\u00D8'},
}};
// clang-format on

constexpr char16_t Acute = u'\u0301';
constexpr char16_t Circumflex = u'\u0302';
constexpr char16_t Diaeresis = u'\u0308';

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

bool isModifier(QChar c)
{
    return c == Ejective || c == Aspirated || c == GlottalStop;
}

// The letters of `set`'s keys without their ʼ or ʰ, decomposed, and with
// them those of the other sets' keys where the set's description says so:
// all that marks may make with `set` shown.
QSet<QString> lettersFor(KeySet set)
{
    QSet<QString> s;
    for (const KeySet other : KeySets) {
        if (other != set && !describe(set).marksMakeOtherSetsLetters)
            continue;
        for (const Key &k : keyTable(other)) {
            if (!k.visible || !k.caption.front().isLetter())
                continue;
            QString letter = nfd(k.caption);
            while (isModifier(letter.back()))
                letter.chop(1);
            s.insert(letter);
        }
    }
    return s;
}

// What differs from set to set, read once from its keys and description.
struct SetRules {
    // Every visible key's caption, found by its canonical decomposition.
    QHash<QString, QString> captions;
    // As the description has it (KeySetDescription).
    bool stressOnDiaeresisIsCircumflex = false;
    // Whether "-^" types a key's ¯.
    bool macron = false;
    // The letters marks make (lettersFor).
    QSet<QString> letters;
};

const SetRules &rulesFor(KeySet set)
{
    static const std::array<SetRules, std::size(KeySets)> all = [] {
        std::array<SetRules, std::size(KeySets)> rules;
        for (const KeySet s : KeySets) {
            SetRules &r = rules[std::size_t(s)];
            for (const Key &k : keyTable(s)) {
                if (!k.visible)
                    continue;
                r.captions.insert(nfd(k.caption), k.caption.toString());
                r.macron = r.macron || k.caption == QStringView(&Macron, 1);
            }
            r.stressOnDiaeresisIsCircumflex = describe(s).stressOnDiaeresisIsCircumflex;
            r.letters = lettersFor(s);
        }
        return rules;
    }();
    return all[std::size_t(set)];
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
    if (i == 0 || !takesMarks(before[i - 1]))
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

// Whether the letter, or the letter it is the capital of, is one that
// marks make with the set shown.
bool isLetter(const SetRules &r, char16_t base, const QString &marks)
{
    return r.letters.contains(letterOf(base, marks).toLower());
}

// The letter as the shown keys write it: a key's own caption where one
// matches canonically, or else the composed form.
QString spell(const SetRules &r, char16_t base, const QString &marks, char16_t modifier = 0)
{
    QString s = letterOf(base, marks);
    if (modifier)
        s += QChar(modifier);
    if (auto it = r.captions.find(s); it != r.captions.end())
        return *it;
    return s.normalized(QString::NormalizationForm_C);
}

// Whether the lower-case letter with the modifier (or none) is a shown key.
bool isKey(const SetRules &r, char16_t base, const QString &marks, char16_t modifier = 0)
{
    QString s = letterOf(base, marks).toLower();
    if (modifier)
        s += QChar(modifier);
    return r.captions.contains(s);
}

// A change to the text: from `from` on, the text before the caret and the
// typed character become `text`.
struct Change {
    qsizetype from;
    QString text;
    MarkEditKind kind = MarkEditKind::Conversion;
};

// The letter with one more mark, or nothing when no letter comes of it;
// `escaped` when it already has the mark, which is then taken off.
struct Marked {
    char16_t base;
    QString marks;
    bool escaped = false;
};

std::optional<Marked> addMark(const SetRules &r, const Unit &u, const Mark &m)
{
    std::optional<Marked> marked;
    if (m.combining[0] == 0) {
        if (const char16_t plain = unstroked(u.base))
            marked = Marked{plain, u.marks, true};
        else if (const char16_t stroke = stroked(u.base); stroke && isLetter(r, stroke, u.marks))
            marked = Marked{stroke, u.marks};
    } else if (r.stressOnDiaeresisIsCircumflex && m.combining[0] == Acute
               && (u.marks == QStringView(&Diaeresis, 1) || u.marks == QStringView(&Circumflex, 1))) {
        // Stressed, ä is â; stressed again, it is ä and the acute as typed.
        const bool stressed = u.marks.front() == Circumflex;
        marked = Marked{u.base, QString(QChar(stressed ? Diaeresis : Circumflex)), stressed};
    } else {
        for (const char16_t combining : m.combining) {
            if (const qsizetype at = combining ? u.marks.indexOf(QChar(combining)) : -1; at >= 0) {
                QString marks = u.marks;
                marks.remove(at, 1);
                marked = Marked{u.base, marks, true};
                break;
            }
        }
        for (const char16_t combining : m.combining) {
            if (marked || !combining)
                break;
            if (const QString marks = u.marks + QChar(combining); isLetter(r, u.base, marks))
                marked = Marked{u.base, marks};
        }
    }
    // The bare letter that an escape leaves is a letter too.
    if (marked && !marked->marks.isEmpty() && !isLetter(r, marked->base, marked->marks))
        return std::nullopt;
    return marked;
}

std::optional<Change> change(const SetRules &r, QStringView before, char32_t typed);

std::optional<Change> settle(const SetRules &r, QStringView before, char32_t typed)
{
    if (before.isEmpty())
        return std::nullopt;
    const CommunityMark *community = communityMarkFor(before.back());
    if (!community)
        return std::nullopt;
    const bool letter = QChar::isLetter(typed);
    if (!letter && !markFor(typed) && typed != ApostropheKey)
        return std::nullopt;
    const QStringView stem = before.chopped(1);
    const std::optional<Unit> u = lastUnit(stem);
    if (!u || u->modifier)
        return std::nullopt;
    const std::optional<Marked> marked = addMark(r, *u, *markFor(community->same));
    if (!marked || marked->escaped)
        return std::nullopt;
    const QString settled = stem.first(u->start).toString() + spell(r, marked->base, marked->marks);
    const std::optional<Change> then = change(r, settled, typed);
    const qsizetype from = then ? std::min(then->from, u->start) : u->start;
    const qsizetype thenFrom = then ? then->from : settled.size();
    QString text = QStringView(settled).sliced(from, thenFrom - from).toString();
    text += then ? then->text : QString::fromUcs4(&typed, 1);
    return Change{from, text, MarkEditKind::Settled};
}

std::optional<Change> change(const SetRules &r, QStringView before, char32_t typed)
{
    if (r.macron && typed == MacronKeys.back().unicode() && !before.isEmpty()) {
        if (before.back() == MacronKeys.front())
            return Change{before.size() - 1, QString(QChar(Macron))};
        if (before.back() == Macron)
            return Change{before.size() - 1, MacronKeys.toString(), MarkEditKind::Escape};
    }
    if (std::optional<Change> c = settle(r, before, typed))
        return c;
    const std::optional<Unit> u = lastUnit(before);
    if (!u)
        return std::nullopt;
    if (typed == ApostropheKey) {
        switch (u->modifier) {
        case Ejective:
            return Change{u->start, spell(r, u->base, u->marks, GlottalStop), MarkEditKind::Escape};
        case GlottalStop:
            return Change{u->start, spell(r, u->base, u->marks) + QChar(ApostropheKey), MarkEditKind::Escape};
        case Aspirated:
            return Change{before.size(), QString(QChar(GlottalStop))};
        default:
            break;
        }
        if (isKey(r, u->base, u->marks, Ejective))
            return Change{u->start, spell(r, u->base, u->marks, Ejective)};
        return Change{before.size(), QString(QChar(GlottalStop))};
    }
    if (typed == AspiratedKey) {
        if (u->modifier == Aspirated)
            return Change{u->start, spell(r, u->base, u->marks) + QChar(AspiratedKey), MarkEditKind::Escape};
        if (!u->modifier && isKey(r, u->base, u->marks, Aspirated))
            return Change{u->start, spell(r, u->base, u->marks, Aspirated)};
        return std::nullopt;
    }
    const Mark *m = markFor(typed);
    if (!m || u->modifier)
        return std::nullopt;
    const std::optional<Marked> marked = addMark(r, *u, *m);
    if (!marked)
        return std::nullopt;
    QString text = spell(r, marked->base, marked->marks);
    if (marked->escaped)
        text += QChar(m->ascii);
    return Change{u->start, text, marked->escaped ? MarkEditKind::Escape : MarkEditKind::Conversion};
}

} // namespace

const QString &letterKeys()
{
    static const QString keys = [] {
        QString s;
        for (char16_t c = u'a'; c <= u'z'; ++c)
            s += QString(QChar(c)) + QChar(char16_t(c - u'a' + u'A'));
        return s;
    }();
    return keys;
}

const QString &afterLetterKeys()
{
    static const QString keys = [] {
        QString s;
        for (const Mark &m : Marks)
            s += QChar(m.ascii);
        return s + QChar(ApostropheKey) + QChar(AspiratedKey);
    }();
    return keys;
}

const QString &communityMarkKeys()
{
    static const QString keys = [] {
        QString s;
        for (const CommunityMark &m : CommunityMarks)
            s += QChar(m.ascii);
        return s;
    }();
    return keys;
}

bool takesMarks(QChar c)
{
    return c.isLetter() && !c.isSurrogate() && c.category() != QChar::Letter_Modifier
           && c.script() == QChar::Script_Latin;
}

std::optional<MarkEdit> markEdit(KeySet set, QStringView before, char32_t typed)
{
    std::optional<Change> c = change(rulesFor(set), before, typed);
    if (!c)
        return std::nullopt;
    // Only what changes is replaced.
    qsizetype from = c->from;
    qsizetype same = 0;
    while (from + same < before.size() && same < c->text.size() && before[from + same] == c->text[same])
        ++same;
    from += same;
    MarkEdit e{before.size() - from, c->text.sliced(same), c->kind};
    if (e.replaced == 0 && e.text == QString::fromUcs4(&typed, 1))
        return std::nullopt;
    return e;
}

QString typeWithMarks(KeySet set, QStringView keystrokes)
{
    QString out;
    qsizetype line = 0;
    for (const char32_t c : keystrokes.toUcs4()) {
        if (c == u'\n' || c == u'\r' || c == 0x2029) {
            out += QChar(c);
            line = out.size();
            continue;
        }
        if (const std::optional<MarkEdit> e = markEdit(set, QStringView(out).sliced(line), c)) {
            out.chop(e->replaced);
            out += e->text;
        } else {
            out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

bool typesMacron(KeySet set)
{
    return typeWithMarks(set, MacronKeys) != MacronKeys;
}

QString keySequence(KeySet set, const Key &key)
{
    if (!key.visible)
        return {};
    if (key.caption == QStringView(&GlottalStop, 1))
        return QString(QChar(ApostropheKey));
    return KeystrokeTree::of(set).keysFor(key.caption);
}

} // namespace Keyboard
