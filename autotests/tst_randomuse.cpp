// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random operations on the real window, each checked against
// a model of the two panes that is simple enough to be plainly right:
// their texts, and a history of undo steps for each.
//
// MORVADEL_SEED repeats a run; MORVADEL_RANDOM_OPS makes it longer.

#include "shownwindow.h"
#include "facecheck.h"
#include "keytable.h"
#include "tablekey.h"
#include "testseed.h"
#include "widgettest.h"

#include <QClipboard>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>

#include <vector>

namespace {

const QString Face = QStringLiteral("Lucida Sans Unicode");


// One pane as the user sees it: its text and its undo history. Qt joins
// characters typed one after another into one step, so long as nothing
// else was written in between; everything else is a step of its own.
class PaneModel
{
public:
    QString text() const { return m_steps[m_at].text; }

    void typed(int position, bool replacedSelection, const QString &typed, const QString &after)
    {
        Step &top = m_steps[m_at];
        const bool joins = !replacedSelection && m_at > 0 && top.typing && top.end == position
            && top.written == m_written;
        m_written += typed.size();
        if (joins) {
            top.text = after;
            top.end = position + static_cast<int>(typed.size());
            top.written = m_written;
        } else {
            push({after, true, position + static_cast<int>(typed.size()), m_written});
        }
    }
    // A step that writes `written` new characters and cannot be joined.
    void edited(const QString &after, qsizetype written)
    {
        m_written += written;
        push({after, false, -1, m_written});
    }
    void undo()
    {
        if (m_at > 0)
            --m_at;
    }
    void redo()
    {
        if (m_at + 1 < m_steps.size())
            ++m_at;
    }

private:
    struct Step {
        QString text;
        bool typing;
        int end;
        qsizetype written;
    };
    void push(Step step)
    {
        m_steps.resize(m_at + 1);
        m_steps.push_back(std::move(step));
        ++m_at;
    }

    std::vector<Step> m_steps{{QString(), false, -1, 0}};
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

} // namespace

class RandomUse : public QObject
{
    Q_OBJECT

private slots:
    void randomOperationsMatchTheModel();
};

void RandomUse::randomOperationsMatchTheModel()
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
    // The model types characters as themselves; marks after letters have
    // tests of their own.
    symbols->setTypesMarks(false);
    CodeEdit *codes = w.codes();
    PaneModel symbolModel;
    PaneModel codeModel;
    std::vector<int> visibleKeys;
    for (const Keyboard::Key &key : Keyboard::KeyTable) {
        if (key.visible)
            visibleKeys.push_back(key.number);
    }

    auto randomText = [&](int most, bool withLines) {
        static const QString letters = QStringLiteral("abcxyz ithkl\u00e7\u010d\u0161\u02bc");
        QString s;
        const int n = 1 + random.bounded(most);
        for (int i = 0; i < n; ++i)
            s += withLines && random.bounded(8) == 0 ? QChar(u'\n') : letters.at(random.bounded(letters.size()));
        return s;
    };
    auto replaceSelection = [](const QString &text, const Selection &c, const QString &with) {
        return QString(text).replace(c.selectionStart(), c.selectionEnd() - c.selectionStart(), with);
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
        if (dice < 40) {
            const int number = visibleKeys[random.bounded(static_cast<int>(visibleKeys.size()))];
            const Keyboard::Key &key = tableKey(number);
            what = QStringLiteral("click on key %1").arg(number);
            const QString caption = key.caption.toString();
            const QString code = key.code.toString();
            const QList<QMap<int, QVariant>> before = looks(*symbols->document());
            w.click(number);
            symbolModel.edited(replaceSelection(symbolModel.text(), sc, caption), caption.size());
            codeModel.edited(replaceSelection(codeModel.text(), cc, code), code.size());

            QTextDocument *doc = symbols->document();
            for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
                for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
                    QVERIFY2(inFace(it.fragment().charFormat(), Face),
                             qPrintable(QStringLiteral("not in the face at %1").arg(it.fragment().position())));
            }
            // Sizes, weights and colours stay, on both sides of the caption.
            const QList<QMap<int, QVariant>> after = looks(*doc);
            const int start = sc.selectionStart();
            const int removed = sc.selectionEnd() - start;
            QCOMPARE(after.mid(0, start), before.mid(0, start));
            QCOMPARE(after.mid(start + caption.size()), before.mid(start + removed));
            QCOMPARE(symbols->textCursor().position(), doc->characterCount() - 1);
            QVERIFY(!symbols->textCursor().hasSelection());
            QCOMPARE(w.window().focusWidget(), symbols);
        } else if (dice < 52) {
            const QString typed = randomText(6, false);
            what = QStringLiteral("typing \"%1\" into the symbols").arg(typed);
            symbols->setFocus();
            type(symbols, typed);
            symbolModel.typed(sc.selectionStart(), sc.hasSelection(), typed,
                              replaceSelection(symbolModel.text(), sc, typed));
        } else if (dice < 57) {
            const QString typed = randomText(6, false).remove(QLatin1Char(' '));
            if (typed.isEmpty())
                continue;
            what = QStringLiteral("typing \"%1\" into the codes").arg(typed);
            codes->setFocus();
            type(codes, typed);
            codeModel.typed(cc.selectionStart(), cc.hasSelection(), typed, replaceSelection(codeModel.text(), cc, typed));
        } else if (dice < 60) {
            what = QStringLiteral("a new line in the symbols");
            symbols->setFocus();
            QTest::keyClick(symbols, Qt::Key_Return);
            symbolModel.edited(replaceSelection(symbolModel.text(), sc, QStringLiteral("\n")), 1);
        } else if (dice < 68) {
            static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down};
            const Qt::Key key = keys[random.bounded(6)];
            const bool shift = random.bounded(2) == 0;
            QWidget *pane = random.bounded(3) == 0 ? static_cast<QWidget *>(codes) : symbols;
            what = QStringLiteral("caret key %1%2").arg(key).arg(shift ? QStringLiteral(" with shift") : QString());
            pane->setFocus();
            QTest::keyClick(pane, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (dice < 75) {
            what = QStringLiteral("selecting");
            if (random.bounded(3) == 0)
                select(codes);
            else
                select(symbols);
        } else if (dice < 80) {
            const QString text = randomText(12, true);
            what = QStringLiteral("pasting \"%1\"").arg(text);
            QGuiApplication::clipboard()->setText(text);
            symbols->setFocus();
            QTest::keyClick(symbols, Qt::Key_V, Qt::ControlModifier);
            symbolModel.edited(replaceSelection(symbolModel.text(), sc, text), text.size());
        } else if (dice < 84) {
            const RichPaste &paste = richPastes[random.bounded(3)];
            what = QStringLiteral("pasting %1").arg(QString::fromUtf8(paste.html));
            auto *data = new QMimeData;
            data->setHtml(QString::fromUtf8(paste.html));
            data->setText(QStringLiteral("the plain text"));
            QGuiApplication::clipboard()->setMimeData(data);
            symbols->setFocus();
            QTest::keyClick(symbols, Qt::Key_V, Qt::ControlModifier);
            const QString text = QString::fromUtf16(paste.text);
            symbolModel.edited(replaceSelection(symbolModel.text(), sc, text), text.size());
        } else if (dice < 88) {
            const bool inCodes = random.bounded(3) == 0;
            what = QStringLiteral("cut in the %1").arg(inCodes ? QStringLiteral("codes") : QStringLiteral("symbols"));
            QWidget *pane = inCodes ? static_cast<QWidget *>(codes) : symbols;
            const Selection &c = inCodes ? cc : sc;
            PaneModel &model = inCodes ? codeModel : symbolModel;
            pane->setFocus();
            QTest::keyClick(pane, Qt::Key_X, Qt::ControlModifier);
            if (c.hasSelection())
                model.edited(replaceSelection(model.text(), c, QString()), 0);
        } else if (dice < 98) {
            const bool inCodes = random.bounded(3) == 0;
            const bool undo = random.bounded(3) != 0;
            what = QStringLiteral("%1 in the %2")
                       .arg(undo ? QStringLiteral("undo") : QStringLiteral("redo"),
                            inCodes ? QStringLiteral("codes") : QStringLiteral("symbols"));
            PaneModel &model = inCodes ? codeModel : symbolModel;
            if (undo) {
                inCodes ? codes->undo() : symbols->undo();
                model.undo();
            } else {
                inCodes ? codes->redo() : symbols->redo();
                model.redo();
            }
        } else if (symbolModel.text().size() > 400 || dice == 99) {
            what = QStringLiteral("clearing the symbols");
            symbols->setFocus();
            symbols->selectAll();
            QTest::keyClick(symbols, Qt::Key_Delete);
            if (!symbolModel.text().isEmpty())
                symbolModel.edited(QString(), 0);
        }
        QCOMPARE(w.symbolText(), symbolModel.text());
        QCOMPARE(w.codeText(), codeModel.text());
    }
}

MORVADEL_TEST_MAIN(RandomUse)
#include "tst_randomuse.moc"
