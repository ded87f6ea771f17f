// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "expectedkey.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// The keys as they were drawn, in both sets: 30 pixels square, five to a
// column, inside a 3-pixel margin, with 6 pixels more before the vowels,
// which begin in the sixteenth column.
constexpr int KeySize = 30;
constexpr int Margin = 3;
constexpr int VowelGap = 6;
constexpr int FirstVowelColumn = 15;

QPoint drawnPlace(int number)
{
    const int column = (number - 1) / 5;
    const int row = (number - 1) % 5;
    return {Margin + column * KeySize + (column >= FirstVowelColumn ? VowelGap : 0), Margin + row * KeySize};
}

QList<ExpectedKey> read(const char *path)
{
    QList<ExpectedKey> keys;
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("Cannot read %s", path);
        return keys;
    }
    bool header = true;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith(u'#') || line.isEmpty())
            continue;
        if (std::exchange(header, false))
            continue;
        const QStringList f = line.split(u'\t');
        if (f.size() != 4) {
            qWarning("Malformed line in the key file: %s", qPrintable(line));
            continue;
        }
        ExpectedKey key;
        key.number = f[0].toInt();
        key.place = drawnPlace(key.number);
        key.visible = f[1] == u"yes";
        if (f[2] != u"-") {
            for (const QString &cp : f[2].split(u' '))
                key.caption += QString::fromUcs4(std::array{char32_t(cp.mid(2).toUInt(nullptr, 16))}.data(), 1);
        }
        key.code = f[3];
        keys.append(key);
    }
    return keys;
}

} // namespace

const QList<ExpectedKey> &ExpectedKey::all(Keyboard::KeySet set)
{
    // Each set's oracle, by the name users choose it by; a set without one
    // stops the tests rather than pass them with no keys.
    struct Oracle {
        QStringView set;
        const char *path;
    };
    static constexpr Oracle Oracles[] = {{u"2004", MORVADEL_KEYS_FILE}, {u"2023", MORVADEL_NEW_ITHKUIL_KEYS_FILE}};
    static std::array<std::optional<QList<ExpectedKey>>, std::size(Keyboard::KeySets)> keys;
    std::optional<QList<ExpectedKey>> &known = keys[static_cast<std::size_t>(set)];
    if (!known) {
        const auto oracle = std::find_if(std::begin(Oracles), std::end(Oracles),
                                         [set](const Oracle &o) { return o.set == Keyboard::keySetName(set); });
        if (oracle == std::end(Oracles))
            qFatal("No oracle of the keys %s", qPrintable(Keyboard::keySetName(set).toString()));
        known = read(oracle->path);
    }
    return *known;
}
