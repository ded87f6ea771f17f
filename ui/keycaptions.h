// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>

#include <memory>
#include <vector>

// Every key's caption, shaped once for the font the keys are drawn in.
// The keys share one baseline, set by the highest mark and the lowest
// descender of the whole keyboard, so the first key painted needs all the
// captions shaped anyway; a caption shaped once is then drawn as often as
// it is painted without being shaped again.
class KeyCaptions
{
public:
    struct Caption {
        QString text;
        QList<QGlyphRun> glyphs;
        qreal advance = 0;
    };

    // The captions in this font, shared by every key that asks while any
    // key still holds them.
    static std::shared_ptr<const KeyCaptions> forFont(const QFont &font);

    explicit KeyCaptions(const QFont &font);

    const QString &fontKey() const { return m_fontKey; }
    const Caption &caption(int keyNumber) const;
    // How far the keyboard's ink reaches above and below the baseline.
    qreal above() const { return m_above; }
    qreal below() const { return m_below; }

private:
    QString m_fontKey;
    std::vector<Caption> m_captions;
    qreal m_above = 0;
    qreal m_below = 0;
};
