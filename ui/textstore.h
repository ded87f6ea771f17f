// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// Where the text of both panes is kept between runs: one file in the
// user's state folder, replaced whole at each save, so that a crash or a
// power cut leaves the last save or the one before, never part of one. A
// file that cannot be read is set aside, renamed beside itself, rather
// than overwritten: it may be the user's only copy of a text.
class TextStore
{
    Q_DECLARE_TR_FUNCTIONS(TextStore)

public:
    struct Caret {
        int position = 0;
        int anchor = 0;
    };
    struct Text {
        // The symbol pane's rich text as HTML, looks and all, and as plain
        // text for when the HTML is more than a paste may parse.
        QString symbolHtml;
        QString symbolText;
        Caret symbolCaret;
        QString codes;
        Caret codeCaret;
    };
    struct Loaded {
        // Nothing when no text is kept, or when it was set aside.
        std::optional<Text> text;
        // What to tell the user: why the kept text was set aside, and where
        // it is now.
        QString problem;
        // False when an unreadable file could not be moved out of the way:
        // saving would overwrite it.
        bool writable = true;
    };

    // The user's state folder, for this program and user.
    static QString defaultFolder();

    explicit TextStore(QString folder);

    QString fileName() const;

    // The kept text, read without trusting it: any file not of this
    // format, of a newer one, or too large is set aside.
    Loaded load() const;
    // Replaces the kept text; false, with what went wrong in `error`, when
    // it could not be written, and the file kept before stays as it was.
    bool save(const Text &text, QString *error) const;

    // Moves the kept file aside and says so, for `reason`, in a sentence;
    // `moved` tells whether it could be.
    QString setAside(const QString &reason, bool *moved) const;

    // The format written, and read back up to.
    static constexpr int Format = 1;
    // More than both panes take at most: their pastes and the HTML command
    // together fill less than half of it. Reading more would hold up the
    // start for as long as it took.
    static constexpr qint64 MostBytes = 64 * 1024 * 1024;

private:
    QString m_folder;
};
