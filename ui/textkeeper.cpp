// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "textkeeper.h"

#include "codeedit.h"
#include "symboledit.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

TextStore::Caret caretOf(const QTextCursor &cursor)
{
    return {cursor.position(), cursor.anchor()};
}

// A kept caret, within the text that came back (which may be shorter than
// the one it was kept with, when only its plain text could be taken).
void placeCaret(QTextCursor cursor, const TextStore::Caret &caret, const auto &setCursor)
{
    const int end = cursor.document()->characterCount() - 1;
    cursor.setPosition(std::clamp(caret.anchor, 0, end));
    cursor.setPosition(std::clamp(caret.position, 0, end), QTextCursor::KeepAnchor);
    setCursor(cursor);
}

// Unlike toPlainText(), keeps no-break spaces what they are; paragraphs
// end in line feeds, as they are typed.
QString plainText(const QTextDocument &document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

} // namespace

TextKeeper::TextKeeper(SymbolEdit *symbols, CodeEdit *codes, const TextStore &store, QWidget *window)
    : QObject(window)
    , m_store(store)
    , m_symbols(symbols)
    , m_codes(codes)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(PauseMs);
    m_longest.setSingleShot(true);
    m_longest.setInterval(LongestMs);
    connect(&m_pause, &QTimer::timeout, this, &TextKeeper::save);
    connect(&m_longest, &QTimer::timeout, this, &TextKeeper::save);
    window->installEventFilter(this);
}

QString TextKeeper::restore()
{
    TextStore::Loaded loaded = m_store.load();
    if (!loaded.writable)
        return loaded.problem;
    if (loaded.text) {
        const TextStore::Text &text = *loaded.text;
        QMimeData kept;
        kept.setHtml(text.symbolHtml);
        kept.setText(text.symbolText);
        m_symbols->takeKept(kept);
        m_codes->setPlainText(text.codes);
        for (QTextDocument *document : {m_symbols->document(), m_codes->document()})
            document->clearUndoRedoStacks();
        placeCaret(m_symbols->textCursor(), text.symbolCaret,
                   [this](const QTextCursor &c) { m_symbols->setTextCursor(c); });
        placeCaret(m_codes->textCursor(), text.codeCaret,
                   [this](const QTextCursor &c) { m_codes->setTextCursor(c); });
        // Scrolled to once the panes are laid out in the shown window.
        QMetaObject::invokeMethod(m_symbols, &QTextEdit::ensureCursorVisible, Qt::QueuedConnection);
        QMetaObject::invokeMethod(m_codes, &QPlainTextEdit::ensureCursorVisible, Qt::QueuedConnection);
    }
    keepWatching();
    return loaded.problem;
}

void TextKeeper::keepWatching()
{
    m_keeping = true;
    connect(m_symbols->document(), &QTextDocument::contentsChanged, this, &TextKeeper::changed);
    connect(m_codes->document(), &QTextDocument::contentsChanged, this, &TextKeeper::changed);
    connect(m_symbols, &QTextEdit::cursorPositionChanged, this, &TextKeeper::changed);
    connect(m_symbols, &QTextEdit::selectionChanged, this, &TextKeeper::changed);
    connect(m_codes, &QPlainTextEdit::cursorPositionChanged, this, &TextKeeper::changed);
    connect(m_codes, &QPlainTextEdit::selectionChanged, this, &TextKeeper::changed);
    // Logging out ends the program without closing its window first.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TextKeeper::save);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, &TextKeeper::save);
}

void TextKeeper::changed()
{
    m_changed = true;
    m_pause.start();
    if (!m_longest.isActive())
        m_longest.start();
}

bool TextKeeper::save()
{
    m_pause.stop();
    m_longest.stop();
    if (!m_keeping || !m_changed)
        return true;
    QElapsedTimer took;
    took.start();
    QTextDocument *symbols = m_symbols->document();
    // As a copy of the whole text writes it: the document's HTML would
    // give the body the pane's size in pixels, which Qt's parser then lets
    // outweigh every size in points within it.
    const TextStore::Text text{QTextDocumentFragment(symbols).toHtml(), plainText(*symbols),
                               caretOf(m_symbols->textCursor()),
                               plainText(*m_codes->document()), caretOf(m_codes->textCursor())};
    const bool saved = m_store.save(text, &m_error);
    m_longest.setInterval(std::max<qint64>(LongestMs, WritingPerSave * took.elapsed()));
    if (saved) {
        m_changed = false;
        m_failing = false;
        m_closeUnkept = false;
        return true;
    }
    // Tried again at the next change, and at close.
    if (!m_failing) {
        m_failing = true;
        emit failed(tr("The text could not be kept for the next start: %1. It stays in the window; copy "
                       "what you want to keep.")
                        .arg(m_error));
    }
    return false;
}

bool TextKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Close || save() || m_closeUnkept)
        return QObject::eventFilter(watched, event);
    // Closed, the window would take the only copy of the text with it.
    m_closeUnkept = true;
    event->ignore();
    emit failed(tr("The text could not be kept for the next start: %1. The window stays open so that you can "
                   "copy what you want to keep; close it again to leave without keeping it.")
                    .arg(m_error));
    return true;
}
