// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputmethod.h"

#include "marks.h"

#include <QMap>
#include <QStringList>

using namespace Qt::StringLiterals;

// The m17n input method, written out from the engine itself: no rule is
// stated here, only which key sequences to ask the engine about.

namespace Keyboard {

namespace {

struct Entry {
    QString output;
    bool pushback = false; // the last key is typed again after the output
};

// A text in a .mim file's quotes; a key sequence of ASCII characters is
// written the same way, one key a character.
QString quoted(QStringView text)
{
    QString q = text.toString();
    q.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s);
    return u'"' + q + u'"';
}

QString communityKeys()
{
    QString keys;
    for (const CommunityMark &m : CommunityMarks)
        keys += QChar(m.ascii);
    return keys;
}

// Whether the set's keys have the ¯ that "-^" types.
bool typesMacron(KeySet set)
{
    return typeWithMarks(set, MacronKeys) != MacronKeys;
}

class Generator
{
public:
    explicit Generator(KeySet set) : m_set(set) {}

    QMap<QString, Entry> entries()
    {
        for (const QChar l : letterKeys()) {
            const QString s(l);
            m_entries.insert(s, {s});
            grow(s, s);
        }
        if (typesMacron(m_set)) {
            const QString escape = MacronKeys.toString() + MacronKeys.back();
            for (const QString &s : {MacronKeys.first(1).toString(), MacronKeys.toString(), escape})
                m_entries.insert(s, {typeWithMarks(m_set, s)});
        }
        // The keys that the rules take after a letter begin a rule of their
        // own too: m17n hands a key that begins none to its fallback
        // methods, which make symbols of them ("//" is "/").
        for (const QChar c : afterLetterKeys() + communityKeys()) {
            if (!m_entries.contains(QString(c)))
                m_entries.insert(QString(c), {QString(c)});
        }
        return m_entries;
    }

private:
    // The sequences that go on from `keys` (which types `out`), as long as
    // each key does something, and a community mark after each letter.
    void grow(const QString &keys, const QString &out)
    {
        // No letter takes more keys than a letter, two marks, a modifier and
        // its escapes.
        if (keys.size() > 7)
            return;
        for (const QChar c : afterLetterKeys()) {
            const QString next = keys + c;
            const QString o = typeWithMarks(m_set, next);
            if (o == out + c)
                continue;
            m_entries.insert(next, {o});
            grow(next, o);
        }
        for (const QChar c : communityKeys()) {
            const QString pending = keys + c;
            const QString unsettled = out + c;
            const QString settled = typeWithMarks(m_set, pending + u'a').chopped(1);
            if (settled == unsettled)
                continue;
            m_entries.insert(pending, {unsettled});
            for (const QChar x : letterKeys() + afterLetterKeys()) {
                const QString next = pending + x;
                const QString o = typeWithMarks(m_set, next);
                // Typed again from the start, the key does what it does
                // after the settled letter.
                if (o == settled + x) {
                    m_entries.insert(next, {settled, true});
                } else if (o != unsettled + x) {
                    m_entries.insert(next, {o});
                    grow(next, o);
                }
            }
        }
    }

    KeySet m_set;
    QMap<QString, Entry> m_entries;
};

// The set's letters whose key has the modifier after them, as the keys show
// them ("c ċ č ç x x̧ k ķ p q t").
QString lettersWith(KeySet set, char16_t modifier)
{
    QStringList letters;
    for (const Key &k : keyTable(set)) {
        if (k.visible && k.caption.size() > 1 && k.caption.back() == modifier)
            letters += k.caption.chopped(1).toString().normalized(QString::NormalizationForm_C);
    }
    return letters.join(u' ');
}

QString title(KeySet set)
{
    return describe(set).inputMethod.title.toString();
}

// A few lines from the tables, for the frameworks' About box; the keys
// themselves are in the manual page and the README.
QString description(KeySet set)
{
    auto example = [set](QStringView keys) { return keys.toString() + u" gives "_s + typeWithMarks(set, keys); };
    QString d = u"%1 in Latin letters with their marks: type a letter, then its marks (%2, %3).\n"_s.arg(
        title(set), example(u"c^"), example(u"a/"));
    QStringList marks;
    for (const Mark &m : Marks)
        marks += QChar(m.ascii) + u' ' + m.name.toString();
    if (typesMacron(set))
        marks += MacronKeys.toString() + u' ' + typeWithMarks(set, MacronKeys);
    d += marks.join(u", "_s) + u".\n"_s;
    const QString ejectives = lettersWith(set, Ejective);
    d += ejectives.isEmpty()
             ? u"%1 after a letter is the glottal stop %2"_s.arg(QChar(ApostropheKey), QChar(GlottalStop))
             : u"%1 after %2 is the ejective %3, after other letters the glottal stop %4"_s.arg(
                 QChar(ApostropheKey), ejectives, QChar(Ejective), QChar(GlottalStop));
    const QString aspirated = lettersWith(set, Aspirated);
    if (!aspirated.isEmpty())
        d += u"; %1 after %2 is the aspirated %3"_s.arg(QChar(AspiratedKey), aspirated, QChar(Aspirated));
    d += u".\nA mark typed twice comes out as typed (%1). BackSpace takes back the last key of a letter being "
         "composed.\nEvery key and how to type it: man morvadel, or morvadel's README."_s.arg(example(u"t<<"));
    return d;
}

} // namespace

QString m17nName(KeySet set)
{
    return describe(set).inputMethod.m17nName.toString();
}

QString m17nFileName(KeySet set)
{
    return u"art-"_s + m17nName(set);
}

QString m17nInputMethod(KeySet set)
{
    const QMap<QString, Entry> entries = Generator(set).entries();
    QString mim = u";; %3.mim -- %2 in Latin letters, a letter then its marks\n"
                  ";; Generated by morvadel from its own rules (keyboard/marks.cpp); do not edit.\n"
                  ";; SPDX-FileCopyrightText: 2026 The morvadel developers\n"
                  ";; SPDX-License-Identifier: GPL-3.0-or-later\n\n"
                  "(input-method art %1)\n\n"_s.arg(m17nName(set), title(set), m17nFileName(set));
    mim += u"(description %1)\n\n(title %2)\n\n(map\n (trans\n"_s.arg(quoted(description(set)), quoted(title(set)));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        mim += u"  (%1 %2%3)\n"_s.arg(quoted(it.key()), quoted(it->output),
                                       it->pushback ? u" (pushback 1)"_s : QString());
    }
    mim += u"  ((BackSpace) (undo))))\n\n(state\n (init\n  (trans)))\n"_s;
    return mim;
}

} // namespace Keyboard
