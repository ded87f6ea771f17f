// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
public:
    explicit PastedText(const QMimeData *source);

    // Whether the data holds anything this class can take.
    static bool canTake(const QMimeData *source);

    bool isEmpty() const { return m_runs.empty(); }
    // Too much to take in one piece: the pane would be laid out for many
    // seconds with the window frozen. Nothing is taken then.
    bool isTooLong() const { return m_tooLong; }

    // Laid out in about a second; more than any text written by hand.
    static constexpr qsizetype MostCharacters = 2'000'000;
    // Markup, counted before it is parsed: parsing it, and then giving its
    // many runs the face on the next click, costs more per character.
    static constexpr qsizetype MostHtml = MostCharacters;
    // Replaces the cursor's selection, as one undo step.
    void insert(QTextCursor &cursor) const;

    // The part of a format that describes a character's look.
    static QTextCharFormat characterLook(const QTextCharFormat &format);

private:
    struct Run {
        QString text;
        QTextCharFormat format;
        bool ownFormat; // false: typed in the format at the caret
    };

    void takeHtml(const QString &html);
    void takePlainText(QString text);
    void append(QString text, const QTextCharFormat &format);

    std::vector<Run> m_runs;
    bool m_tooLong = false;
};
