// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random operations on the real window, marks typed after
// clicks among them, each checked against a model of the two panes that is
// simple enough to be plainly right: their texts, and a history of undo
// steps for each.
//
// MORVADEL_SEED repeats a run; MORVADEL_RANDOM_OPS makes it longer.

#include "shownwindow.h"
#include "facecheck.h"
#include "keytable.h"
#include "symbolface.h"
#include "tablekey.h"
#include "testseed.h"
#include "widgettest.h"

#include <QClipboard>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString Face = Keyboard::SymbolFace.toString();


// One pane as the user sees it: its text and its undo history. Qt joins
// characters typed one after another into one step, so long as nothing
// else was written in between; everything else is a step of its own. Undo
// leaves the caret after what it brings back, redo after what it writes.
// A key press is a step of both panes, told by its number, until either
// pane is changed otherwise.
class PaneModel
{
public:
    QString text() const { return m_steps[m_at].text; }

    // Typing `typed` at `start`, over `removed` characters.
    void typed(int start, int removed, const QString &typed)
    {
        Step &top = m_steps[m_at];
        const bool joins = removed == 0 && m_at > 0 && top.typing && top.end == start && top.written == m_written;
        const QString after = QString(text()).replace(start, removed, typed);
        m_written += typed.size();
        const int end = start + static_cast<int>(typed.size());
        if (joins) {
            top.text = after;
            top.end = end;
            top.written = m_written;
            top.redoCaret = end;
        } else {
            push({after, true, end, m_written, start + removed, end, 0});
        }
    }
    // A step that writes `inserted` at `start`, over `removed` characters,
    // and cannot be joined; `press` is the key press it is part of.
    void edited(int start, int removed, const QString &inserted, int press = 0)
    {
        m_written += inserted.size();
        push({QString(text()).replace(start, removed, inserted), false, -1, m_written, start + removed,
              start + static_cast<int>(inserted.size()), press});
    }
    // Where each leaves the caret, if there was a step to take.
    std::optional<int> undo()
    {
        if (m_at == 0)
            return std::nullopt;
        return m_steps[m_at--].undoCaret;
    }
    std::optional<int> redo()
    {
        if (m_at + 1 >= m_steps.size())
            return std::nullopt;
        return m_steps[++m_at].redoCaret;
    }
    int lastPress() const { return m_steps[m_at].press; }
    int nextPress() const { return m_at + 1 < m_steps.size() ? m_steps[m_at + 1].press : 0; }
    void forgetPresses()
    {
        for (Step &step : m_steps)
            step.press = 0;
    }

private:
    struct Step {
        QString text;
        bool typing;
        int end;
        qsizetype written;
        int undoCaret;
        int redoCaret;
        int press;
    };
    void push(Step step)
    {
        m_steps.resize(m_at + 1);
        m_steps.push_back(std::move(step));
        ++m_at;
    }

    std::vector<Step> m_steps{{QString(), false, -1, 0, 0, 0, 0}};
    std::size_t m_at = 0;
    qsizetype m_written = 0;
};

// A character's format but for its face: what a click must leave alone.
QList<QMap<int, QVariant>> looks(const QTextDocument &document)
{
    QList<QMap<int, QVariant>> out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            out.append(QMap<int, QVariant>());
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            QMap<int, QVariant> look = it.fragment().charFormat().properties();
            look.remove(QTextFormat::FontFamily);
            look.remove(QTextFormat::FontFamilies);
            for (int i = 0; i < it.fragment().length(); ++i)
                out.append(look);
        }
    }
    return out;
}

class Selection
{
public:
    explicit Selection(const QTextCursor &c)
        : m_start(c.selectionStart())
        , m_end(c.selectionEnd())
    {
    }
    Selection(int start, int end)
        : m_start(start)
        , m_end(end)
    {
    }
    int selectionStart() const { return m_start; }
    int selectionEnd() const { return m_end; }
    bool hasSelection() const { return m_end > m_start; }

private:
    int m_start;
    int m_end;
};

struct RichPaste {
    const char *html;
    const char16_t *text;
};
const RichPaste richPastes[] = {
    {"<b style=\"font-size:30px\">Bo</b><span style=\"font-family:Courier; color:#800\">ld</span>", u"Bold"},
    {"<i style=\"font-family:'DejaVu Serif'; font-size:8pt\">it</i><img src=\"file:///dev/zero\"/>"
     "<a href=\"http://192.0.2.1/\">link</a>", u"itlink"},
    {"<span style=\"font-weight:900; font-size:40px\">\u010d\u0161 </span>", u"\u010d\u0161 "},
};

// Marks typed right after a key of the 2004 set, and what they make of
// its letter and its code.
struct MarkAfterKey {
    int key;
    char16_t mark;
    const char16_t *letter;
    const char16_t *code;
};
const MarkAfterKey marksAfterKeys[] = {
    {1, u'^', u"\u010D", u"&#269;"},
    {1, u'<', u"\u00E7", u"&ccedil;"},
    {16, u'\'', u"k\u02BC", u"k&#700;"},
    {76, u'/', u"\u00E1", u"&aacute;"},
};

} // namespace

class TestRandomUse : public QObject
{
    Q_OBJECT

private slots:
    void randomOperationsMatchTheModel();
};

void TestRandomUse::randomOperationsMatchTheModel()
{
    const quint32 seed = testSeed();
    bool ok = false;
    int operations = qEnvironmentVariableIntValue("MORVADEL_RANDOM_OPS", &ok);
    if (!ok)
        operations = 3000;
    QRandomGenerator random(seed);
    int step = 0;
    QString what;
    // Whatever fails, the run can be repeated.
    const auto report = qScopeGuard([&] {
        if (QTest::currentTestFailed())
            qWarning("Failed at operation %d (%s); repeat with MORVADEL_SEED=%u", step, qPrintable(what), seed);
    });

    ShownWindow w;
    SymbolEdit *symbols = w.symbols();
    CodeEdit *codes = w.codes();
    PaneModel symbolModel;
    PaneModel codeModel;
    int presses = 0;
    // Typing, pasting, cutting, one pane's own undo: the presses are each
    // pane's own from then on.
    auto changedOtherwise = [&] {
        symbolModel.forgetPresses();
        codeModel.forgetPresses();
    };
    std::vector<int> visibleKeys;
    for (const Keyboard::Key &key : Keyboard::KeyTable) {
        if (key.visible)
            visibleKeys.push_back(key.number);
    }

    auto randomText = [&](int most, bool withLines) {
        // No mark, nor h, which marks a letter as aspirated: typed text
        // stays as typed, and marks come after clicks alone.
        static const QString letters = u"abcxyz itkl\u00e7\u010d\u0161\u02bc"_s;
        QString s;
        const int n = 1 + random.bounded(most);
        for (int i = 0; i < n; ++i)
            s += withLines && random.bounded(8) == 0 ? QChar(u'\n') : letters.at(random.bounded(letters.size()));
        return s;
    };
    auto edit = [&](PaneModel &model, const Selection &c, const QString &with) {
        model.edited(c.selectionStart(), c.selectionEnd() - c.selectionStart(), with);
        changedOtherwise();
    };
    auto typeOver = [&](PaneModel &model, const Selection &c, const QString &typed) {
        model.typed(c.selectionStart(), c.selectionEnd() - c.selectionStart(), typed);
        changedOtherwise();
    };
    auto select = [&](auto *pane) {
        QTextCursor c(pane->document());
        const int last = pane->document()->characterCount() - 1;
        c.setPosition(random.bounded(last + 1));
        c.setPosition(random.bounded(last + 1), QTextCursor::KeepAnchor);
        pane->setFocus();
        pane->setTextCursor(c);
    };

    for (step = 0; step < operations; ++step) {
        const int dice = random.bounded(100);
        // Positions, not cursors: a cursor would follow the edit.
        const Selection sc(symbols->textCursor());
        const Selection cc(codes->textCursor());
        const bool markAfter = dice < 8;
        if (dice < 40) {
            const MarkAfterKey &mark = marksAfterKeys[random.bounded(int(std::size(marksAfterKeys)))];
            const int number =
                markAfter ? mark.key : visibleKeys[random.bounded(static_cast<int>(visibleKeys.size()))];
            const Keyboard::Key &key = tableKey(number);
            what = u"click on key %1"_s.arg(number);
            const QString caption = key.caption.toString();
            const QString code = key.code.toString();
            const QList<QMap<int, QVariant>> before = looks(*symbols->document());
            w.click(number);
            ++presses;
            symbolModel.edited(sc.selectionStart(), sc.selectionEnd() - sc.selectionStart(), caption, presses);
            // The code goes after the code pane's selection, which stays.
            codeModel.edited(cc.selectionEnd(), 0, code, presses);

            QTextDocument *doc = symbols->document();
            // Sizes, weights and colours stay, on both sides of the caption.
            const QList<QMap<int, QVariant>> after = looks(*doc);
            const int start = sc.selectionStart();
            const int removed = sc.selectionEnd() - start;
            QCOMPARE(after.mid(0, start), before.mid(0, start));
            QCOMPARE(after.mid(start + caption.size()), before.mid(start + removed));
            QCOMPARE(symbols->textCursor().position(), start + caption.size());
            QVERIFY(!symbols->textCursor().hasSelection());
            QCOMPARE(codes->textCursor().position(), cc.selectionEnd() + code.size());
            QVERIFY(!codes->textCursor().hasSelection());
            QCOMPARE(w.window().focusWidget(), symbols);
            if (markAfter) {
                // The mark goes in as typed, then makes the key's letter
                // and its code anew, as one step of both.
                const QString typed(mark.mark);
                what += u", then \"%1\""_s.arg(typed);
                type(symbols, typed);
                typeOver(symbolModel, Selection(start + caption.size(), start + caption.size()), typed);
                ++presses;
                symbolModel.edited(start, int(caption.size() + typed.size()), QString::fromUtf16(mark.letter), presses);
                codeModel.edited(cc.selectionEnd(), int(code.size()), QString::fromUtf16(mark.code), presses);
            }
        } else if (dice < 52) {
            const QString typed = randomText(6, false);
            what = u"typing \"%1\" into the symbols"_s.arg(typed);
            symbols->setFocus();
            type(symbols, typed);
            typeOver(symbolModel, sc, typed);
        } else if (dice < 57) {
            const QString typed = randomText(6, false).remove(QLatin1Char(' '));
            if (typed.isEmpty())
                continue;
            what = u"typing \"%1\" into the codes"_s.arg(typed);
            codes->setFocus();
            type(codes, typed);
            typeOver(codeModel, cc, typed);
        } else if (dice < 60) {
            what = u"a new line in the symbols"_s;
            symbols->setFocus();
            QTest::keyClick(symbols, Qt::Key_Return);
            edit(symbolModel, sc, u"\n"_s);
        } else if (dice < 68) {
            static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down};
            const Qt::Key key = keys[random.bounded(6)];
            const bool shift = random.bounded(2) == 0;
            QWidget *pane = random.bounded(3) == 0 ? static_cast<QWidget *>(codes) : symbols;
            what = u"caret key %1%2"_s.arg(key).arg(shift ? u" with shift"_s : QString());
            pane->setFocus();
            QTest::keyClick(pane, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (dice < 75) {
            what = u"selecting"_s;
            if (random.bounded(3) == 0)
                select(codes);
            else
                select(symbols);
        } else if (dice < 80) {
            const QString text = randomText(12, true);
            what = u"pasting \"%1\""_s.arg(text);
            QGuiApplication::clipboard()->setText(text);
            symbols->setFocus();
            QTest::keyClick(symbols, Qt::Key_V, Qt::ControlModifier);
            edit(symbolModel, sc, text);
        } else if (dice < 84) {
            const RichPaste &paste = richPastes[random.bounded(3)];
            what = u"pasting %1"_s.arg(QString::fromUtf8(paste.html));
            auto *data = new QMimeData;
            data->setHtml(QString::fromUtf8(paste.html));
            data->setText(u"the plain text"_s);
            QGuiApplication::clipboard()->setMimeData(data);
            symbols->setFocus();
            QTest::keyClick(symbols, Qt::Key_V, Qt::ControlModifier);
            edit(symbolModel, sc, QString::fromUtf16(paste.text));
        } else if (dice < 88) {
            const bool inCodes = random.bounded(3) == 0;
            what = u"cut in the %1"_s.arg(inCodes ? u"codes"_s : u"symbols"_s);
            QWidget *pane = inCodes ? static_cast<QWidget *>(codes) : symbols;
            const Selection &c = inCodes ? cc : sc;
            PaneModel &model = inCodes ? codeModel : symbolModel;
            pane->setFocus();
            QTest::keyClick(pane, Qt::Key_X, Qt::ControlModifier);
            if (c.hasSelection())
                edit(model, c, QString());
        } else if (dice < 98) {
            // Asked for where users ask: in a pane, or on a focused key,
            // which undoes the symbol pane's own steps.
            const int place = random.bounded(5);
            const bool inCodes = place == 0;
            const bool undo = random.bounded(3) != 0;
            QWidget *target = inCodes ? static_cast<QWidget *>(codes) : symbols;
            if (place == 4)
                target = w.key(visibleKeys[random.bounded(static_cast<int>(visibleKeys.size()))]);
            what = u"%1 in the %2"_s
                       .arg(undo ? u"undo"_s : u"redo"_s,
                            place == 4 ? u"keys"_s
                                       : inCodes ? u"codes"_s : u"symbols"_s);
            target->setFocus(Qt::TabFocusReason);
            QTest::keyClick(target, Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            const int both = undo ? symbolModel.lastPress() : symbolModel.nextPress();
            if (both != 0 && both == (undo ? codeModel.lastPress() : codeModel.nextPress())) {
                what += u", of a key press in both panes"_s;
                QCOMPARE(symbols->textCursor().position(), *(undo ? symbolModel.undo() : symbolModel.redo()));
                QCOMPARE(codes->textCursor().position(), *(undo ? codeModel.undo() : codeModel.redo()));
            } else {
                PaneModel &model = inCodes ? codeModel : symbolModel;
                const int caret = inCodes ? codes->textCursor().position() : symbols->textCursor().position();
                if (const std::optional<int> expected = undo ? model.undo() : model.redo()) {
                    changedOtherwise();
                    QCOMPARE(caret, *expected);
                }
            }
        } else if (symbolModel.text().size() > 400 || dice == 99) {
            what = u"clearing the symbols"_s;
            symbols->setFocus();
            symbols->selectAll();
            QTest::keyClick(symbols, Qt::Key_Delete);
            if (!symbolModel.text().isEmpty())
                edit(symbolModel, Selection(0, static_cast<int>(symbolModel.text().size())), QString());
        }
        QCOMPARE(w.symbolText(), symbolModel.text());
        QCOMPARE(w.codeText(), codeModel.text());
        // Whatever brought the text in, and whatever undo brought back.
        const int unfaced = firstNotInFace(*symbols->document(), Face);
        QVERIFY2(unfaced < 0, qPrintable(u"not in the face at %1"_s.arg(unfaced)));
    }
}

MORVADEL_TEST_MAIN(TestRandomUse)
#include "tst_randomuse.moc"
