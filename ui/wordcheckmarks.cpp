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
#include <climits>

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

// Longer than any New Ithkuil word, hyphenated ones among them.
constexpr int LongestWord = 200;
// How far a carrier's foreign text runs, with the word it ends in.
constexpr int CarrierReach = int(Keyboard::WordChecker::LongestForeignText) + LongestWord;
// Longer than any carrier.
constexpr int LongestCarrier = 8;

int startOf(const WordCheckMarks::Mark &mark)
{
    return mark.start;
}

int positionOf(int position)
{
    return position;
}

template<typename Entry>
int positionOf(const Entry &entry)
{
    return entry.start;
}

// Puts `with` in place of the entries from `from` to `to` of a list sorted
// by where they are.
template<typename Entry>
void replaceBetween(QList<Entry> &list, int from, int to, const QList<Entry> &with)
{
    const auto before = [](const Entry &e, int p) { return positionOf(e) < p; };
    const auto first = std::lower_bound(list.begin(), list.end(), from, before);
    const qsizetype at = first - list.begin();
    list.erase(first, std::lower_bound(first, list.end(), to, before));
    for (qsizetype i = 0; i < with.size(); ++i)
        list.insert(at + i, with.at(i));
}

// Where a position goes with an edit, as a cursor goes: one in what was
// taken away goes to where it was.
int moved(int p, int position, int removed, int added)
{
    return p < position ? p : p < position + removed ? position : p + added - removed;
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
    m_carriers.clear();
    m_foreignWords.clear();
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
    const QTextDocument &document = *m_pane.document();
    if (const auto word = wordAt(from); word.first >= 0)
        from = word.first;
    if (const auto word = wordAt(to); word.first >= 0)
        to = word.second;
    to = std::min(to, document.characterCount() - 1);

    // An edit inside letters that run on past any word's length judges
    // nothing: bits of them are no words either.
    if (to - from <= LongestWord && isWordCharacter(from) && wordAt(from).first < 0) {
        if (dropMarks(from, to))
            repaintLater(from, to);
        return;
    }

    // The caret's word waits until the caret leaves it.
    const auto caretWord = wordAt(m_pane.textCursor().position());
    m_pendingStart = caretWord.first;
    m_pendingEnd = caretWord.second;

    // Whether a carrier stands near enough to make a word here foreign,
    // or to stop being one.
    const int last = document.characterCount() - 1;
    if (from <= CarrierReach && to + CarrierReach >= last) {
        judgeAroundCarriers(from, to);
        return;
    }
    auto carrier = std::lower_bound(m_carriers.cbegin(), m_carriers.cend(), from - CarrierReach - LongestCarrier,
                                    [](const Reach &r, int p) { return r.start < p; });
    while (carrier != m_carriers.cend() && carrier->start <= to && carrier->end < from)
        ++carrier;
    const QString text = textBetween(from, to);
    const QList<Keyboard::WordChecker::Span> spans = Keyboard::WordChecker::words(text);
    if ((carrier != m_carriers.cend() && carrier->start <= to)
        || std::any_of(spans.cbegin(), spans.cend(), [](const auto &span) { return span.carrier; })) {
        judgeAroundCarriers(from, to);
        return;
    }

    // What an edit left of foreign words here, which no carrier reaches.
    replaceBetween(m_foreignWords, from, to, {});
    bool changed = dropMarks(from, to);
    for (const Keyboard::WordChecker::Span &span : spans)
        changed = markWord(from + int(span.position), QStringView(text).sliced(span.position, span.length), caretWord) || changed;
    if (changed)
        repaintLater(from, to);
}

void WordCheckMarks::judgeAroundCarriers(int from, int to)
{
    // The words whose foreignness an edit here may change lie within a
    // carrier's reach of it, and the carriers and ends that decide theirs
    // within a reach of those.
    const int last = m_pane.document()->characterCount() - 1;
    const int aroundFrom = std::max(0, from - CarrierReach);
    const int aroundTo = std::min(last, to + CarrierReach);
    const int contextFrom = std::max(0, aroundFrom - CarrierReach);
    const QString text = textBetween(contextFrom, std::min(last, aroundTo + CarrierReach));
    const auto caretWord = std::pair{m_pendingStart, m_pendingEnd};

    const auto first = std::lower_bound(m_foreignWords.cbegin(), m_foreignWords.cend(), aroundFrom);
    const QList<int> wasForeign(first, std::lower_bound(first, m_foreignWords.cend(), aroundTo));
    QList<Reach> carriers;
    QList<int> foreign;
    bool changed = dropMarks(from, to);
    const QList<Keyboard::WordChecker::Span> spans = Keyboard::WordChecker::words(text);
    for (qsizetype w = 0; w < spans.size(); ++w) {
        const Keyboard::WordChecker::Span &span = spans.at(w);
        const int start = contextFrom + int(span.position);
        const int end = start + int(span.length);
        if (start < aroundFrom || start >= aroundTo)
            continue;
        if (span.carrier) {
            // Its next word, and on to its sentence's end: a sentence
            // after it, and a next word far from it, are beyond its reach.
            const QStringView after = QStringView(text).sliced(span.position + span.length).first(
                std::min<qsizetype>(CarrierReach, text.size() - span.position - span.length));
            const auto sentenceEnd = std::find_if(after.cbegin(), after.cend(), Keyboard::WordChecker::endsSentence);
            int reach = end + int(sentenceEnd - after.cbegin());
            // Where its next word is yet to come, any word typed near it
            // becomes its name.
            const int nextStart = w + 1 < spans.size() ? contextFrom + int(spans.at(w + 1).position) : INT_MAX;
            if (nextStart - end <= Keyboard::WordChecker::LongestForeignText)
                reach = std::max(reach, nextStart + int(spans.at(w + 1).length));
            else
                reach = std::max(reach, end + CarrierReach);
            carriers.append({start, reach});
        }
        if (span.foreign)
            foreign.append(start);
        // Beside the edit every word is judged again; farther off, only
        // those that a carrier made foreign or gave back.
        if (start >= to || end <= from) {
            if (std::binary_search(wasForeign.cbegin(), wasForeign.cend(), start) == span.foreign)
                continue;
            changed = dropMarks(start, end) || changed;
        }
        if (!span.foreign)
            changed = markWord(start, QStringView(text).sliced(span.position, span.length), caretWord) || changed;
    }
    replaceBetween(m_foreignWords, aroundFrom, aroundTo, foreign);
    replaceBetween(m_carriers, aroundFrom, aroundTo, carriers);
    if (changed)
        repaintLater(aroundFrom, aroundTo);
}

bool WordCheckMarks::dropMarks(int from, int to)
{
    const auto first = std::lower_bound(m_marks.begin(), m_marks.end(), from,
                                        [](const Mark &m, int p) { return m.end < p; });
    auto last = first;
    while (last != m_marks.end() && last->start <= to)
        ++last;
    const auto kept = std::remove_if(first, last, [&](const Mark &mark) { return mark.start < to && mark.end > from; });
    const bool dropped = kept != last;
    m_marks.erase(kept, last);
    return dropped;
}

bool WordCheckMarks::markWord(int start, QStringView word, std::pair<int, int> caretWord)
{
    if (caretWord.first >= 0 && start < caretWord.second && start + word.size() > caretWord.first)
        return false;
    bool marked = false;
    int lastPart = -1;
    for (const Keyboard::WordFinding &finding : Keyboard::WordChecker::checkWord(word, start)) {
        // The first finding of each part of a word, which its mark shows.
        if (finding.position == lastPart || m_ignored.contains(finding.word.toLower()))
            continue;
        lastPart = int(finding.position);
        const auto at = std::lower_bound(m_marks.begin(), m_marks.end(), lastPart,
                                         [](const Mark &m, int p) { return m.start < p; });
        m_marks.insert(at, Mark{lastPart, lastPart + int(finding.length), finding});
        marked = true;
    }
    return marked;
}

QString WordCheckMarks::textBetween(int from, int to) const
{
    // A few words, or the stretch around a carrier, are read a character
    // at a time: a cursor that is moved asks the layout where it is, which
    // in a long paragraph not laid out yet costs a layout of all of it.
    // Much more comes from a paste or the whole text, where a cursor is
    // quicker.
    const QTextDocument &document = *m_pane.document();
    QString text;
    if (to - from > 4 * CarrierReach) {
        QTextCursor range(m_pane.document());
        range.setPosition(from);
        range.setPosition(to, QTextCursor::KeepAnchor);
        return range.selectedText();
    }
    text.reserve(to - from);
    for (int p = from; p < to; ++p)
        text += document.characterAt(p);
    return text;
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
    for (auto p = std::lower_bound(m_foreignWords.begin(), m_foreignWords.end(), position); p != m_foreignWords.end(); ++p)
        *p = moved(*p, position, removed, added);
    // A carrier's reach may run past the edit from up to its length before.
    for (auto c = std::lower_bound(m_carriers.begin(), m_carriers.end(), position - 2 * CarrierReach,
                                   [](const Reach &r, int p) { return r.start < p; });
         c != m_carriers.end(); ++c) {
        c->start = moved(c->start, position, removed, added);
        c->end = moved(c->end, position, removed, added);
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
