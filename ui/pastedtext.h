// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTextCharFormat>

#include <vector>

class QMimeData;
class QTextCursor;

// What a paste or a drop may bring into the symbol pane: characters and
// the formats of characters, nothing else. Images, embedded objects,
// links, tables, lists and paragraph layout are left behind; a table's
// cells arrive as lines of text. Whatever a pasted document names (an
// image, a style sheet, a link target) is never opened.
class PastedText
{
    Q_DECLARE_TR_FUNCTIONS(PastedText)

public:
    // Where the text comes from: a paste or a drop, held to the limits
    // below; or the pane's own text kept from the last run, which comes
    // back whole, however long, once at the start.
    enum class Origin { Paste, KeptText };

    // The characters of `source`, with `face` merged into the looks that
    // come with them; characters that come without any are typed in the
    // caret's format when they go in.
    PastedText(const QMimeData *source, const QTextCharFormat &face, Origin origin = Origin::Paste);

    // Whether the data holds anything this class can take.
    static bool canTake(const QMimeData *source);

    bool isEmpty() const { return m_runs.empty(); }
    // Too much to take in one piece: the pane would be laid out for many
    // seconds with the window frozen. Nothing is taken then, and
    // refusal() tells the user why.
    bool isRefused() const { return !m_refusal.isEmpty(); }
    const QString &refusal() const { return m_refusal; }

    // Characters laid out in about a second (bench_click's
    // ClickAfterPasted rows); more than any text written by hand. Both
    // panes take no more in one paste.
    static constexpr qsizetype MostCharacters = 2'000'000;
    // Why a paste of `characters` characters is refused, or nothing when
    // it is not.
    static QString refusalOf(qsizetype characters);
    // Markup parsed for the looks of its characters: enough for a copy of
    // 80,000 characters of the pane's own text or a 100,000-character web
    // page, some 3 MB of markup, pasted in seconds at worst (bench/README,
    // "Pastes"). Beyond it, the characters are taken from the plain text
    // that comes with the markup, and their looks are left behind.
    static constexpr qsizetype MostHtml = 4'000'000;
    // Replaces the cursor's selection, as one undo step.
    void insert(QTextCursor &cursor) const;

private:
    // The part of a format that describes a character's look, with the
    // face merged in.
    QTextCharFormat characterLook(const QTextCharFormat &format) const;

    struct Run {
        QString text;
        QTextCharFormat format;
        bool ownFormat; // false: typed in the format at the caret
    };

    void takeMarkup(const QMimeData &source, const QString &html);
    void takeHtml(const QString &html);
    void takePlainText(QString text);
    void append(QString text, const QTextCharFormat &format);

    const QTextCharFormat m_face;
    const Origin m_origin;
    std::vector<Run> m_runs;
    QString m_refusal;
};
