// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "typinghistory.h"

#include "codeedit.h"
#include "htmlwriter.h"
#include "symboledit.h"

#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The text of `document` from `from` to `to`.
QString textBetween(QTextDocument *document, int from, int to)
{
    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

} // namespace

TypingHistory::TypingHistory(SymbolEdit &symbols, CodeEdit &codes, QObject *parent)
    : QObject(parent)
    , m_symbols(symbols)
    , m_codes(codes)
{
    for (QTextDocument *document : {m_symbols.document(), m_codes.document()}) {
        connect(document, &QTextDocument::contentsChanged, this, [this] {
            if (!m_changing)
                forgetSteps();
        });
    }
    connect(m_symbols.document(), &QTextDocument::contentsChange, this,
            [this](int from, int removed, int) { symbolsChanged(from, removed); });
    connect(m_codes.document(), &QTextDocument::contentsChange, this, [this] {
        if (!m_changing)
            m_letter.reset();
    });
    connect(&m_symbols, &SymbolEdit::lettersConverted, this, &TypingHistory::followInCodes);
    connect(&m_symbols, &SymbolEdit::undoRequested, this, [this] { undo(Pane::Symbols); });
    connect(&m_symbols, &SymbolEdit::redoRequested, this, [this] { redo(Pane::Symbols); });
    connect(&m_codes, &CodeEdit::undoRequested, this, [this] { undo(Pane::Codes); });
    connect(&m_codes, &CodeEdit::redoRequested, this, [this] { redo(Pane::Codes); });
}

void TypingHistory::pressKey(const Keyboard::Key &key)
{
    record([this, &key] {
        m_symbols.typeCaption(key.caption);
        m_codes.insertCode(key.code);
    });
    m_letter = Letter{m_symbols.textCursor().position() - int(key.caption.size()), key.caption.toString(),
                      m_codes.textCursor().position(), key.code.toString()};
}

void TypingHistory::editBoth(const std::function<void()> &edit)
{
    record(edit);
}

void TypingHistory::replaceLetters(int position, int removed, const QString &letters)
{
    const QString before = textBetween(m_symbols.document(), position, position + removed);
    // The replacement reaches into the letter, which would be forgotten as
    // any edit of it is; whether it is remade is for the code to say.
    const std::optional<Letter> letter = m_letter;
    m_symbols.replaceLetters(position, removed, letters);
    const std::optional<Letter> watched = m_letter;
    m_letter = letter;
    if (!followInCodes(position, before, letters))
        m_letter = watched;
}

void TypingHistory::record(const std::function<void()> &edit)
{
    {
        const QScopedValueRollback changing(m_changing, true);
        edit();
    }
    m_steps = ++m_done;
    m_before.push_back(m_letter);
    if (m_before.size() > MostLetters)
        m_before.pop_front();
    m_undone.clear();
    m_letter.reset();
}

bool TypingHistory::followInCodes(int position, const QString &before, const QString &after)
{
    if (!m_letter)
        return false;
    const Letter letter = *m_letter;
    // The mark went in right after the letter, and what it remade is the
    // letter's end, or nothing of it (a glottal stop after it).
    const int kept = position - letter.position;
    if (kept < 0 || kept > letter.text.size() || QStringView(letter.text).sliced(kept) != before
        || textBetween(m_symbols.document(), letter.position, position) != QStringView(letter.text).first(kept))
        return false;
    const int codeStart = letter.codeEnd - int(letter.code.size());
    if (m_codes.textCursor().position() != letter.codeEnd || codeStart < 0
        || textBetween(m_codes.document(), codeStart, letter.codeEnd) != letter.code)
        return false;
    const QString remade = letter.text.first(kept) + after;
    // The code of a key's letter is that key's own.
    const QString code = Keyboard::HtmlWriter::html(remade);
    // The letter's conversion is already the symbol pane's last step; the
    // code's joins it.
    record([this, &letter, &code] { m_codes.replaceCodeBeforeCaret(letter.code.size(), code); });
    m_letter = Letter{letter.position, remade, codeStart + int(code.size()), code};
    return true;
}

void TypingHistory::symbolsChanged(int from, int removed)
{
    if (m_changing || !m_letter)
        return;
    // Typing after the letter leaves it as it is. A conversion remakes it
    // from within, through the mark just typed after it, and says so next
    // (followInCodes).
    const int end = m_letter->position + int(m_letter->text.size());
    if (from >= end || (from >= m_letter->position && from + removed > end))
        return;
    m_letter.reset();
}

void TypingHistory::undo(Pane pane)
{
    if (m_done > 0) {
        {
            const QScopedValueRollback changing(m_changing, true);
            m_symbols.undo();
            m_codes.undo();
        }
        --m_done;
        step(m_before, m_undone);
        return;
    }
    if (pane == Pane::Codes)
        m_codes.undo();
    else
        m_symbols.undo();
}

void TypingHistory::redo(Pane pane)
{
    if (m_done < m_steps) {
        {
            const QScopedValueRollback changing(m_changing, true);
            m_symbols.redo();
            m_codes.redo();
        }
        ++m_done;
        step(m_undone, m_before);
        return;
    }
    if (pane == Pane::Codes)
        m_codes.redo();
    else
        m_symbols.redo();
}

void TypingHistory::forgetSteps()
{
    // No step of both can be taken back or brought back now, nor their
    // letters; the letter shown stays for a mark typed after it.
    m_steps = 0;
    m_done = 0;
    m_before.clear();
    m_undone.clear();
}

void TypingHistory::step(Letters &from, Letters &to)
{
    to.push_back(m_letter);
    if (from.empty()) {
        m_letter.reset();
        return;
    }
    m_letter = from.back();
    from.pop_back();
}
