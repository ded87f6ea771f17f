// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "facekeeper.h"

#include "stepcarets.h"
#include "undostep.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

FaceKeeper::FaceKeeper(QTextDocument *document, const QString &face, StepCarets *carets)
    : QObject(document)
    , m_document(document)
    , m_family(face)
    , m_carets(carets)
{
    // Both properties: Qt still honours the older single family, pasted
    // rich text may carry either, and whichever was set last decides the
    // font.
    m_face.setProperty(QTextFormat::FontFamily, m_family);
    m_face.setFontFamilies({m_family});
    // QTextDocument reports its changes only once it has a layout, which a
    // pane gives it and a bare document makes on demand.
    document->documentLayout();
    connect(document, &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { m_unfaced.change(position, removed, added); });
}

void FaceKeeper::type(QTextCursor &cursor, const QString &text)
{
    // The text takes the format QTextCursor::insertText would give it, what
    // the caret types in, read before the selection goes, with the face.
    QTextCharFormat format = cursor.charFormat();
    format.clearProperty(QTextFormat::ObjectType);
    format.merge(m_face);
    // One undo step. Edit blocks belong to the document, so the face's own
    // cursors join it.
    cursor.beginEditBlock();
    const int start = cursor.selectionStart();
    if (m_carets)
        m_carets->record(cursor.selectionEnd(), start + static_cast<int>(text.size()));
    if (cursor.hasSelection()) {
        const int removed = cursor.selectionEnd() - start;
        cursor.removeSelectedText();
        // Inside an edit block QTextDocument holds its change reports back
        // until the block ends; the ranges must follow the removal now.
        m_unfaced.change(start, removed, 0);
    }
    faceChanges();
    cursor.insertText(text, format);
    cursor.endEditBlock();
    // The block's changes are reported only now, as one span, all of it in
    // the face already.
    m_unfaced.clear();
    closeUndoStep(*m_document);
}

void FaceKeeper::faceChanges()
{
    // The text's last position is the paragraph end, which no selection of
    // the whole text covers.
    const int last = m_document->characterCount() - 1;
    for (const UnfacedRanges::Range &r : m_unfaced.ranges()) {
        if (r.begin >= last)
            break;
        faceRange(r.begin, std::min(r.end, last));
    }
}

// Merges the face into the runs of [begin, end) that lack it, so that text
// already in the face keeps its layout and costs no undo. The runs are
// found first and merged after: a merge joins and splits the fragments
// that a block iterator walks.
void FaceKeeper::faceRange(int begin, int end)
{
    std::vector<UnfacedRanges::Range> runs;
    auto lacks = [&](int from, int to) {
        if (from >= to)
            return;
        if (!runs.empty() && runs.back().end == from)
            runs.back().end = to;
        else
            runs.push_back({from, to});
    };

    for (QTextBlock block = m_document->findBlock(begin); block.isValid() && block.position() < end;
         block = block.next()) {
        // A key's range lies at the end of a paragraph: the fragments
        // before it are passed over by their lengths, since reading a
        // format, or asking Qt for a position, costs far more.
        int fragmentEnd = block.position();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int fragmentBegin = fragmentEnd;
            fragmentEnd += fragment.length();
            if (fragmentBegin >= end)
                break;
            if (fragmentEnd > begin && !hasFace(fragment.charFormat()))
                lacks(std::max(begin, fragmentBegin), std::min(end, fragmentEnd));
        }
        // The character that ends a paragraph belongs to the text too: its
        // format is what the next line starts typing in, and what an empty
        // line is drawn in. Qt reports it as the next block's format.
        const int separator = block.position() + block.length() - 1;
        const QTextBlock next = block.next();
        if (next.isValid() && separator >= begin && separator < end && !hasFace(next.charFormat()))
            lacks(separator, separator + 1);
    }

    QTextCursor cursor(m_document);
    for (const UnfacedRanges::Range &run : runs) {
        cursor.setPosition(run.begin);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(m_face);
    }
}

bool FaceKeeper::hasFace(const QTextCharFormat &format) const
{
    return format.hasProperty(QTextFormat::FontFamilies) && format.hasProperty(QTextFormat::FontFamily)
        && format.stringProperty(QTextFormat::FontFamily) == m_family
        && format.fontFamilies().toStringList() == QStringList(m_family);
}
