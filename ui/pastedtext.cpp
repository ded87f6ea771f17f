// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pastedtext.h"

#include "symboldocument.h"
#include "undostep.h"

#include <QBrush>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString RichTextMime = u"application/x-qrichtext"_s;

// Characters that stand for something other than text inside a document:
// an embedded object, and the marks around frames and tables. Typed in,
// they would pose as structure they do not have.
bool isStructureMark(QChar c)
{
    return c == QChar::ObjectReplacementCharacter || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// The properties that make up how a character looks. Everything else a
// format can hold (anchors, link targets, tool tips, image names, object
// types) is dropped.
constexpr QTextFormat::Property LookProperties[] = {
    QTextFormat::FontFamily,        QTextFormat::FontFamilies,     QTextFormat::FontStyleName,
    QTextFormat::FontPointSize,     QTextFormat::FontPixelSize,    QTextFormat::FontSizeAdjustment,
    QTextFormat::FontWeight,        QTextFormat::FontItalic,       QTextFormat::FontUnderline,
    QTextFormat::FontOverline,      QTextFormat::FontStrikeOut,    QTextFormat::FontFixedPitch,
    QTextFormat::FontCapitalization, QTextFormat::FontLetterSpacing, QTextFormat::FontLetterSpacingType,
    QTextFormat::FontWordSpacing,   QTextFormat::FontStretch,      QTextFormat::FontStyleHint,
    QTextFormat::FontStyleStrategy, QTextFormat::FontKerning,      QTextFormat::FontHintingPreference,
    QTextFormat::TextUnderlineColor, QTextFormat::TextUnderlineStyle, QTextFormat::TextVerticalAlignment,
};

// Only plain colours: a brush may carry a texture image.
void copyColour(const QTextCharFormat &from, QTextCharFormat &to, QTextFormat::Property property)
{
    if (!from.hasProperty(property))
        return;
    const QBrush brush = from.brushProperty(property);
    if (brush.style() == Qt::SolidPattern)
        to.setProperty(property, QBrush(brush.color()));
}

// How many frames (tables, mostly) a block lies within.
int frameDepth(const QTextBlock &block)
{
    int depth = 0;
    for (const QTextFrame *frame = block.document()->frameAt(block.position()); frame->parentFrame();
         frame = frame->parentFrame())
        ++depth;
    return depth;
}

// Whether `block` is one of the empty paragraphs that Qt's HTML import puts
// around a table where nothing else stands: before it, when it opens the
// text or a cell, and after it, always. An empty line of the pasted text
// itself stands elsewhere, or Qt reuses it for that place.
bool isFramePadding(const QTextBlock &block)
{
    if (block.length() > 1)
        return false;
    const QTextBlock previous = block.previous();
    const QTextBlock next = block.next();
    const int depth = frameDepth(block);
    const int previousDepth = previous.isValid() ? frameDepth(previous) : -1;
    if (previousDepth > depth)
        return true;
    if (!next.isValid() || frameDepth(next) <= depth)
        return false;
    if (previousDepth < depth)
        return true;
    // A cell's first paragraph follows the last one of another cell.
    const QTextTable *table = QTextCursor(block).currentTable();
    return table && table->cellAt(previous.position()) != table->cellAt(block.position());
}

} // namespace

PastedText::PastedText(const QMimeData *source, const QTextCharFormat &face, Origin origin)
    : m_face(face)
    , m_origin(origin)
{
    if (!source)
        return;
    if (source->hasFormat(RichTextMime)) {
        // Always UTF-8, and whitespace is kept as it is.
        takeMarkup(*source, u"<meta name=\"qrichtext\" content=\"1\" />"_s
                                + QString::fromUtf8(source->data(RichTextMime)));
    } else if (source->hasHtml()) {
        takeMarkup(*source, source->html());
    } else if (source->hasText()) {
        takePlainText(source->text());
    }
    if (isRefused() || m_origin == Origin::KeptText)
        return;
    // Counted as they would go in, whatever they came in.
    qsizetype length = 0;
    for (const Run &run : m_runs)
        length += run.text.size();
    m_refusal = refusalOf(length);
    if (isRefused())
        m_runs.clear();
}

QString PastedText::refusalOf(qsizetype characters)
{
    if (characters <= MostCharacters)
        return {};
    return tr("The text is too long to paste here: more than %L1 characters.").arg(MostCharacters);
}

void PastedText::takeMarkup(const QMimeData &source, const QString &html)
{
    if (html.size() <= MostHtml || m_origin == Origin::KeptText) {
        takeHtml(html);
        return;
    }
    QString text = source.text();
    if (!text.isEmpty()) {
        takePlainText(std::move(text));
    } else {
        // The characters cannot be counted without parsing the markup.
        m_refusal = tr("The formatted text is too large to paste here: more than %L1 characters of markup, "
                       "and it has no plain-text version to paste instead.")
                        .arg(MostHtml);
    }
}

bool PastedText::canTake(const QMimeData *source)
{
    return source && (source->hasFormat(RichTextMime) || source->hasHtml() || source->hasText());
}

QTextCharFormat PastedText::characterLook(const QTextCharFormat &format) const
{
    QTextCharFormat look;
    for (const QTextFormat::Property property : LookProperties) {
        if (format.hasProperty(property))
            look.setProperty(property, format.property(property));
    }
    // Sizes and weights that no font can have would only make Qt complain
    // each time the text is drawn.
    for (const QTextFormat::Property size : {QTextFormat::FontPointSize, QTextFormat::FontPixelSize}) {
        if (look.hasProperty(size) && !(look.property(size).toDouble() > 0))
            look.clearProperty(size);
    }
    if (look.hasProperty(QTextFormat::FontWeight))
        look.setFontWeight(std::clamp(look.fontWeight(), 1, 1000));
    copyColour(format, look, QTextFormat::ForegroundBrush);
    copyColour(format, look, QTextFormat::BackgroundBrush);
    look.merge(m_face);
    return look;
}

void PastedText::takeHtml(const QString &html)
{
    // Parsed against a document that loads nothing, so that neither an
    // image nor a style sheet it names is read, then walked block by block:
    // that flattens tables and lists into lines and leaves objects out.
    SymbolDocument parsed;
    QTextCursor(&parsed).insertFragment(QTextDocumentFragment::fromHtml(html, &parsed));

    bool first = true;
    for (QTextBlock block = parsed.begin(); block.isValid(); block = block.next()) {
        if (isFramePadding(block))
            continue;
        if (!first)
            append(u"\n"_s, characterLook(block.charFormat()));
        first = false;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat() || format.objectType() != QTextFormat::NoObject)
                continue;
            append(fragment.text(), characterLook(format));
        }
    }
}

void PastedText::takePlainText(QString text)
{
    text.removeIf(isStructureMark);
    // One line end, as it goes in, so that the count is of what goes in.
    text.replace(u"\r\n"_s, u"\n"_s);
    if (!text.isEmpty())
        m_runs.push_back({std::move(text), {}, false});
}

void PastedText::append(QString text, const QTextCharFormat &format)
{
    text.removeIf(isStructureMark);
    if (text.isEmpty())
        return;
    if (!m_runs.empty() && m_runs.back().ownFormat && m_runs.back().format == format)
        m_runs.back().text += text;
    else
        m_runs.push_back({std::move(text), format, true});
}

void PastedText::insert(QTextCursor &cursor) const
{
    cursor.beginEditBlock();
    if (m_runs.empty())
        cursor.removeSelectedText();
    for (const Run &run : m_runs) {
        if (run.ownFormat)
            cursor.insertText(run.text, run.format);
        else
            cursor.insertText(run.text);
    }
    cursor.endEditBlock();
    closeUndoStep(*cursor.document());
}
