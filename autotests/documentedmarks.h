// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <utility>

// The characters that type a key's caption as the README's table of marks
// documents them, written down apart from the engine's own table so that
// the tests hold the engine to the documentation: a swap of two marks in
// the engine fails them.

namespace Documented {

struct MarkKey {
    char16_t combining; // what the key puts on the letter before it
    char16_t key;
};

// clang-format off
inline constexpr MarkKey Marks[] {
    {u'\u0327', u'<'},  // cedilla
    {u'\u0323', u'<'},  // dot below, on z
    {u'\u0307', u'>'},  // dot above
    {u'\u030C', u'^'},  // caron
    {u'\u0302', u'^'},  // circumflex, on a vowel
    {u'\u0308', u'='},  // diaeresis
    {u'\u0306', u'~'},  // breve
    {u'\u0301', u'/'},  // acute
    {u'\u0300', u'\\'}, // grave
};

// The letters with a stroke, which Unicode does not decompose: `$` after
// the plain letter.
inline constexpr std::pair<char16_t, char16_t> Stroked[] {
    {u'\u0142', u'l'}, {u'\u0141', u'L'}, {u'\u01B6', u'z'}, {u'\u01B5', u'Z'}, {u'\u00F8', u'o'}, {u'\u00D8', u'O'},
};
// clang-format on

// What follows a letter for its modifier: ʼ (ejective) after `'`, ʰ
// (aspirated) after `h`; and the keys of the two signs that are no letter,
// the glottal stop ’ (after a letter) and the macron ¯.
inline constexpr char16_t EjectiveKey = u'\'';
inline constexpr char16_t AspiratedKey = u'h';
inline constexpr QStringView GlottalStopKeys = u"'";
inline constexpr QStringView MacronKeys = u"-^";

// The keys for `caption`, a letter, its marks in canonical order and its
// modifier; empty when the table does not say how to type it.
inline QString sequence(QStringView caption)
{
    if (caption == u"\u2019")
        return GlottalStopKeys.toString();
    if (caption == u"\u00AF")
        return MacronKeys.toString();
    const QString letter = caption.toString().normalized(QString::NormalizationForm_D);
    QString keys;
    for (const QChar c : letter) {
        if (keys.isEmpty()) {
            char16_t base = c.unicode();
            QString stroke;
            for (const auto &[stroked, plain] : Stroked) {
                if (stroked == base) {
                    base = plain;
                    stroke = QString(QChar(u'$'));
                }
            }
            if (base > 0x7F)
                return {};
            keys = QChar(base) + stroke;
            continue;
        }
        char16_t key = 0;
        if (c == u'\u02BC')
            key = EjectiveKey;
        else if (c == u'\u02B0')
            key = AspiratedKey;
        for (const MarkKey &m : Marks) {
            if (m.combining == c.unicode() && !key)
                key = m.key;
        }
        if (!key)
            return {};
        keys += QChar(key);
    }
    return keys;
}

} // namespace Documented
