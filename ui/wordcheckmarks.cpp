// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordcheckmarks.h"

#include "ithkuilletters.h"
#include "wordchecker.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>

using namespace Qt::StringLiterals;

// Drawn over the pane's text, as large as its viewport, letting every
// mouse event through to the text.
class WordCheckMarks::Overlay : public QWidget
{
public:
    Overlay(WordCheckMarks &marks, QWidget *viewport)
        : QWidget(viewport)
        , m_marks(marks)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override { m_marks.paintMarks(*this); }

private:
    WordCheckMarks &m_marks;
};

namespace {

// How far to look back for the word before an edited one, which may be a
// carrier: farther than any run of spaces and punctuation between words.
constexpr int LookBack = 64;
// Longer than any New Ithkuil word, hyphenated ones among them.
constexpr int LongestWord = 200;

int startOf(const WordCheckMarks::Mark &mark)
{
    return mark.start;
}

void drawWave(QPainter &painter, qreal left, qreal right, qreal baseline)
{
    // Two pixels up and down every two, as spell checkers draw it.
    QPainterPath wave(QPointF(left, baseline));
    bool up = true;
    for (qreal x = left + 2; x <= right + 1; x += 2, up = !up)
        wave.lineTo(x, baseline + (up ? -2 : 0));
    painter.drawPath(wave);
}

} // namespace

WordCheckMarks::WordCheckMarks(QTextEdit &pane)
    : QObject(&pane)
    , m_pane(pane)
    , m_findingEntry(new QAction(this))
    , m_ignoreEntry(new QAction(this))
{
    pane.viewport()->installEventFilter(this);
    pane.installEventFilter(this);
    // Scrolling moves the viewport's children with the text; the marks
    // are drawn where the text is now.
    const auto follow = [this] {
        if (!m_overlay)
            return;
        m_overlay->setGeometry(m_pane.viewport()->rect());
        m_overlay->update();
    };
    connect(pane.verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(pane.horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(pane.document(), &QTextDocument::contentsChange, this, &WordCheckMarks::textChanged);
    connect(pane.document()->documentLayout(), &QAbstractTextDocumentLayout::update, this,
            &WordCheckMarks::layoutUpdated);
    connect(&pane, &QTextEdit::cursorPositionChanged, this, &WordCheckMarks::caretMoved);

    m_findingEntry->setObjectName(u"wordFinding"_s);
    m_findingEntry->setEnabled(false);
    m_findingEntry->setVisible(false);
    m_ignoreEntry->setObjectName(u"ignoreWord"_s);
    m_ignoreEntry->setVisible(false);
    connect(m_ignoreEntry, &QAction::triggered, this, &WordCheckMarks::ignoreMenuWord);
}

WordCheckMarks::~WordCheckMarks() = default;

QList<QAction *> WordCheckMarks::menuEntries() const
{
    return {m_findingEntry, m_ignoreEntry};
}

void WordCheckMarks::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    m_marks.clear();
    m_pendingStart = m_pendingEnd = -1;
    // Made when first needed: a window that never checks, as with the
    // 2004 keys, starts without it.
    if (active && !m_overlay) {
        m_overlay = new Overlay(*this, m_pane.viewport());
        m_overlay->setGeometry(m_pane.viewport()->rect());
        m_overlay->show();
    }
    if (active)
        judgeAll();
    if (m_overlay)
        m_overlay->update();
}

bool WordCheckMarks::isWordCharacter(int position) const
{
    const QTextDocument &document = *m_pane.document();
    if (position < 0 || position >= document.characterCount() - 1)
        return false;
    const QChar c = document.characterAt(position);
    if (c == u'-') // a hyphen joins the words on either side of it
        return document.characterAt(position + 1).isLetter() && position > 0
            && Keyboard::IthkuilLetters::isWordCharacter(document.characterAt(position - 1));
    return Keyboard::IthkuilLetters::isWordCharacter(c);
}

std::pair<int, int> WordCheckMarks::wordAt(int position) const
{
    // Letters run on for longer than any word are no word to judge, and
    // are not walked through on every key.
    int start = position;
    while (isWordCharacter(start - 1) && position - start < LongestWord)
        --start;
    int end = position;
    while (isWordCharacter(end) && end - start <= LongestWord)
        ++end;
    if (end - start > LongestWord)
        return {-1, -1};
    return end > start ? std::pair{start, end} : std::pair{-1, -1};
}

const WordCheckMarks::Mark *WordCheckMarks::markAt(int position) const
{
    const auto after = std::upper_bound(m_marks.cbegin(), m_marks.cend(), position,
                                        [](int p, const Mark &mark) { return p < startOf(mark); });
    if (after == m_marks.cbegin())
        return nullptr;
    const Mark &mark = *std::prev(after);
    return position < mark.end ? &mark : nullptr;
}

void WordCheckMarks::judgeAll()
{
    judge(0, m_pane.document()->characterCount() - 1);
}

void WordCheckMarks::judge(int from, int to)
{
    QTextDocument &document = *m_pane.document();
    // Whole words, and the one before them, which may be a carrier.
    if (const auto word = wordAt(from); word.first >= 0)
        from = word.first;
    for (int back = from - 1; back >= 0 && back > from - LookBack; --back) {
        if (isWordCharacter(back)) {
            if (const int previous = wordAt(back).first; previous >= 0)
                from = previous;
            break;
        }
    }
    if (const auto word = wordAt(to); word.first >= 0)
        to = word.second;
    to = std::min(to, document.characterCount() - 1);

    // The old marks there go.
    const auto first = std::lower_bound(m_marks.begin(), m_marks.end(), from,
                                        [](const Mark &m, int p) { return m.end < p; });
    auto last = first;
    while (last != m_marks.end() && last->start <= to)
        ++last;
    const auto kept = std::remove_if(first, last, [&](const Mark &mark) { return mark.start < to && mark.end > from; });
    bool changed = kept != last;
    m_marks.erase(kept, last);

    // An edit inside letters that run on past any word's length judges
    // nothing: bits of them are no words either.
    if (to - from <= LongestWord && isWordCharacter(from) && wordAt(from).first < 0)
        return;

    // The caret's word waits until the caret leaves it.
    const auto caretWord = wordAt(m_pane.textCursor().position());
    m_pendingStart = caretWord.first;
    m_pendingEnd = caretWord.second;

    // A few words are read a character at a time: a cursor that is moved
    // asks the layout where it is, which in a long paragraph not laid out
    // yet costs a layout of all of it. Much more comes from a paste or the
    // whole text, where a cursor is quicker.
    QString text;
    if (to - from > 1000) {
        QTextCursor range(&document);
        range.setPosition(from);
        range.setPosition(to, QTextCursor::KeepAnchor);
        text = range.selectedText();
    } else {
        text.reserve(to - from);
        for (int p = from; p < to; ++p)
            text += document.characterAt(p);
    }
    int lastWord = -1;
    for (const Keyboard::WordFinding &finding : Keyboard::WordChecker::checkText(text)) {
        const int start = from + int(finding.position);
        const int end = start + int(finding.length);
        if (start == lastWord || m_ignored.contains(finding.word.toLower()))
            continue;
        if (caretWord.first >= 0 && start < caretWord.second && end > caretWord.first)
            continue;
        lastWord = start;
        const auto at = std::lower_bound(m_marks.begin(), m_marks.end(), start,
                                         [](const Mark &m, int p) { return m.start < p; });
        m_marks.insert(at, Mark{start, end, finding});
        changed = true;
    }
    if (changed)
        repaintLater(from, to);
}

void WordCheckMarks::repaintLater(int from, int to)
{
    // After an edit, once the pane has laid it out (layoutUpdated);
    // asked where letters are before then, Qt would lay a long paragraph
    // out once more. After a move, the layout is as it was.
    if (m_repaintFrom < 0 && !m_edited)
        QMetaObject::invokeMethod(this, &WordCheckMarks::repaintJudged, Qt::QueuedConnection);
    m_repaintFrom = m_repaintFrom < 0 ? from : std::min(m_repaintFrom, from);
    m_repaintTo = std::max(m_repaintTo, to);
}

void WordCheckMarks::repaintJudged()
{
    if (m_repaintFrom < 0 || !m_overlay)
        return;
    const int last = m_pane.document()->characterCount() - 1;
    QTextCursor at(m_pane.document());
    at.setPosition(std::min(m_repaintFrom, last));
    QRect area = m_pane.cursorRect(at);
    at.setPosition(std::min(m_repaintTo, last));
    const QRect end = m_pane.cursorRect(at);
    if (end.top() != area.top())
        area = QRect(0, std::min(area.top(), end.top()), m_overlay->width(), std::abs(end.bottom() - area.top()) + 1);
    else
        area = area.united(end);
    m_repaintFrom = m_repaintTo = -1;
    m_overlay->update(area.adjusted(-4, 0, 4, 4));
}

void WordCheckMarks::textChanged(int position, int removed, int added)
{
    if (!m_active)
        return;
    // The marks after the edit move with the text; those it touched go,
    // and their words are judged again below.
    const auto touched = std::lower_bound(m_marks.begin(), m_marks.end(), position,
                                          [](const Mark &m, int p) { return m.end < p; });
    auto after = touched;
    while (after != m_marks.end() && after->start < position + removed)
        ++after;
    for (auto mark = after; mark != m_marks.end(); ++mark) {
        mark->start += added - removed;
        mark->end += added - removed;
    }
    m_edited = true;
    const auto kept = std::remove_if(touched, after, [&](const Mark &m) { return m.end > position || m.start >= position; });
    if (kept != after)
        repaintLater(position, position + added);
    m_marks.erase(kept, after);
    judge(position, position + added);
}

void WordCheckMarks::layoutUpdated()
{
    // Only the marks that changed are drawn again: the pane repaints what
    // is under the overlay, and all of a long paragraph costs.
    m_edited = false;
    repaintJudged();
}

void WordCheckMarks::caretMoved()
{
    if (!m_active || m_pendingStart < 0)
        return;
    const int caret = m_pane.textCursor().position();
    if (caret >= m_pendingStart && caret <= m_pendingEnd)
        return;
    const int start = m_pendingStart;
    const int end = m_pendingEnd;
    m_pendingStart = m_pendingEnd = -1;
    judge(start, end);
}

void WordCheckMarks::prepareMenu(int position)
{
    const Mark *mark = m_active ? markAt(position) : nullptr;
    m_findingEntry->setVisible(mark);
    m_ignoreEntry->setVisible(mark);
    if (!mark)
        return;
    m_menuWord = mark->finding.word.toLower();
    //: A word's finding in the symbol pane's menu: %1 is the rule, %2 what is wrong.
    m_findingEntry->setText(tr("Rule %1: %2").arg(mark->finding.rule, mark->finding.text()));
    //: In the symbol pane's menu on an underlined word: %1 is the word.
    m_ignoreEntry->setText(tr("Ignore ‘%1’").arg(mark->finding.word));
}

void WordCheckMarks::ignoreMenuWord()
{
    m_ignored.insert(m_menuWord);
    m_marks.erase(std::remove_if(m_marks.begin(), m_marks.end(),
                                 [this](const Mark &mark) { return mark.finding.word.toLower() == m_menuWord; }),
                  m_marks.end());
    if (m_overlay)
        m_overlay->update();
}

bool WordCheckMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip && watched == m_pane.viewport() && m_active) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int position = m_pane.cursorForPosition(help->pos()).position();
        // The character on either side of the point: under the pointer is
        // the one whose half it is over.
        const Mark *mark = markAt(position);
        if (!mark)
            mark = markAt(position - 1);
        if (mark) {
            QToolTip::showText(help->globalPos(), tr("Rule %1: %2").arg(mark->finding.rule, mark->finding.text()),
                               m_pane.viewport());
            return true;
        }
    } else if (event->type() == QEvent::ContextMenu) {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        const int position = menu->reason() == QContextMenuEvent::Keyboard || watched == &m_pane
            ? m_pane.textCursor().position()
            : m_pane.cursorForPosition(menu->pos()).position();
        prepareMenu(markAt(position) ? position : position - 1);
    } else if (event->type() == QEvent::Resize && watched == m_pane.viewport() && m_overlay) {
        m_overlay->setGeometry(m_pane.viewport()->rect());
    }
    return QObject::eventFilter(watched, event);
}

void WordCheckMarks::paintMarks(QWidget &overlay)
{
    if (!m_active || m_marks.isEmpty())
        return;
    const int first = m_pane.cursorForPosition(QPoint(0, 0)).position();
    const int last = m_pane.cursorForPosition(QPoint(overlay.width(), overlay.height())).position();
    auto mark = std::lower_bound(m_marks.cbegin(), m_marks.cend(), first,
                                 [](const Mark &m, int p) { return m.end < p; });
    QPainter painter(&overlay);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(220, 0, 0), 1));
    QTextCursor at(m_pane.document());
    for (; mark != m_marks.cend() && startOf(*mark) <= last; ++mark) {
        // A word that wraps is underlined on each of its lines.
        at.setPosition(startOf(*mark));
        QRect segment = m_pane.cursorRect(at);
        for (int p = startOf(*mark) + 1; p <= mark->end; ++p) {
            at.setPosition(p);
            const QRect next = m_pane.cursorRect(at);
            if (next.top() != segment.top()) {
                drawWave(painter, segment.left(), segment.right(), segment.bottom());
                segment = next;
            } else {
                segment.setRight(next.left());
            }
        }
        drawWave(painter, segment.left(), segment.right(), segment.bottom());
    }
}
