// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keycaptions.h"

#include "keytable.h"

#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

std::shared_ptr<const KeyCaptions> KeyCaptions::forFont(const QFont &font)
{
    // Held weakly: glyphs keep their font loaded, and must not outlive the
    // keys into the application's teardown.
    static std::weak_ptr<const KeyCaptions> shared;
    std::shared_ptr<const KeyCaptions> captions = shared.lock();
    if (!captions || captions->fontKey() != font.key()) {
        captions = std::make_shared<const KeyCaptions>(font);
        shared = captions;
    }
    return captions;
}

KeyCaptions::KeyCaptions(const QFont &font)
    : m_fontKey(font.key())
{
    m_captions.reserve(Keyboard::KeyTable.size());
    for (const Keyboard::Key &key : Keyboard::KeyTable) {
        Caption caption;
        caption.text = QString::fromUtf16(key.caption.data(), static_cast<qsizetype>(key.caption.size()));
        QTextLayout layout(caption.text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (line.isValid()) {
            // Glyphs from the baseline, so that a key only has to place the
            // baseline.
            caption.glyphs = line.glyphRuns();
            for (QGlyphRun &run : caption.glyphs) {
                QList<QPointF> positions = run.positions();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QRawFont face = run.rawFont();
                for (qsizetype i = 0; i < positions.size(); ++i) {
                    positions[i].ry() -= line.ascent();
                    const QRectF ink = face.boundingRect(glyphs.value(i)).translated(positions[i]);
                    if (ink.isEmpty())
                        continue;
                    m_above = std::max(m_above, -ink.top());
                    m_below = std::max(m_below, ink.bottom());
                }
                run.setPositions(positions);
            }
            caption.advance = line.horizontalAdvance();
        }
        m_captions.push_back(std::move(caption));
    }
}

const KeyCaptions::Caption &KeyCaptions::caption(int keyNumber) const
{
    return m_captions.at(static_cast<std::size_t>(keyNumber - 1));
}
