// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a key click costs in the real window, and what it keeps: the
// handler and all the layout and painting it leaves queued, at symbol
// texts from empty to a million characters, and the memory that ten
// thousand clicks add to a long text.
//
// The machine is shared, and its load comes and goes within a second: a
// figure taken at one length and then, a second later, at another compares
// the load as much as the click. So every run clicks in an empty pane as
// well, in blocks of clicks taken in turn with its own, and the lengths
// take turns, round after round; what is reported is the median over the
// rounds, and the ratio to the empty pane is taken within each run.

#include "application.h"
#include "heapbytes.h"
#include "keybutton.h"
#include "keytable.h"
#include "mixedtext.h"
#include "scratchsettings.h"
#include "smokeflag.h"
#include "symboledit.h"
#include "keyboardwindow.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>

using namespace Qt::StringLiterals;
#endif

namespace {

bool smoke = false;

// Milliseconds a click, averaged over a run.
struct Figures {
    double wallMs;
    double cpuMs;
};
struct Round {
    Figures own;
    Figures empty; // the empty pane's clicks taken in turn with these
};
// Per length, one entry a round, in the order the rounds ran.
std::map<int, std::vector<Round>> clickFigures;
// Per length of the code pane's text, each run against the empty panes.
std::map<int, Round> codeFigures;

// What clicks took, added up.
struct Tally {
    double wallMs = 0;
    double cpuMs = 0;
    double handlerMs = 0;
    int clicks = 0;

    Figures perClick() const { return {wallMs / clicks, cpuMs / clicks}; }
};
double rssGrowthMiB = -1;
double heapGrowthMiB = -1;
double trimmedGrowthMiB = -1;

class Window
{
public:
    explicit Window(int length, bool lines = true, int codeLength = 0)
    {
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window)) {
            std::fprintf(stderr, "the window was never shown\n");
            std::exit(1);
        }
        m_symbols = m_window.findChild<SymbolEdit *>(u"symbolEdit"_s);
        m_codes = m_window.findChild<QPlainTextEdit *>(u"codeEdit"_s);
        // Found once: looking a key up among its hundred siblings would be
        // charged to every click.
        for (KeyButton *key : m_window.findChildren<KeyButton *>())
            m_keys[key->objectName()] = key;
        appendMixedText(m_symbols->document(), length, lines);
        if (codeLength > 0)
            fillCodes(codeLength);
        // The first click lays the whole text out and draws it: a one-off,
        // not what clicking costs.
        press(1);
        finishDeferred();
        m_symbols->document()->clearUndoRedoStacks();
        m_codes->document()->clearUndoRedoStacks();
    }

    // Separate names for what is measured and what merely prepares, so
    // that a profiler can be told to look at the first two only.
    Q_NEVER_INLINE void click(int key) { press(key); }
    Q_NEVER_INLINE void settle() { finishDeferred(); }

    // A click and all it leaves for later, counted in `tally`; returns the
    // click's wall time in seconds.
    double timedClick(int key, Tally &tally)
    {
        const auto wallStart = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        click(key);
        const auto handled = std::chrono::steady_clock::now();
        settle();
        const std::clock_t cpuEnd = std::clock();
        const auto wallEnd = std::chrono::steady_clock::now();
        const double wall = std::chrono::duration<double>(wallEnd - wallStart).count();
        tally.wallMs += 1000.0 * wall;
        tally.cpuMs += 1000.0 * static_cast<double>(cpuEnd - cpuStart) / CLOCKS_PER_SEC;
        tally.handlerMs += 1000.0 * std::chrono::duration<double>(handled - wallStart).count();
        ++tally.clicks;
        return wall;
    }

    // Takes the last click back in both panes, so that every click finds
    // the same text.
    void undo()
    {
        m_symbols->document()->undo();
        m_codes->undo();
        finishDeferred();
    }

    // Ctrl+V into a pane, as the user pastes, and all it leaves for later.
    void paste(std::unique_ptr<QMimeData> data, bool intoCodes = false)
    {
        QGuiApplication::clipboard()->setMimeData(data.release());
        QWidget *pane = intoCodes ? static_cast<QWidget *>(m_codes) : m_symbols;
        pane->setFocus();
        QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
        finishDeferred();
    }

    // Makes this the window that has the focus, as the only window of the
    // program would: an inactive one draws no caret.
    void activate()
    {
        m_window.activateWindow();
        finishDeferred();
    }

private:
    // What the code pane holds after thousands of clicks: one paragraph of
    // codes, with the caret at its end.
    void fillCodes(int length)
    {
        QString text;
        for (std::size_t i = 0; text.size() < length; ++i) {
            text += Keyboard::KeyTable[i % Keyboard::KeyTable.size()].code;
        }
        text.truncate(length);
        m_codes->setPlainText(text);
        m_codes->moveCursor(QTextCursor::End);
    }

    void press(int key) { QTest::mouseClick(m_keys.at(KeyButton::objectNameFor(key)), Qt::LeftButton); }

    // Everything a click leaves for later: posted events, the lazy layout
    // of the document and the repaint.
    void finishDeferred()
    {
        QCoreApplication::processEvents();
        m_symbols->document()->documentLayout()->documentSize();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    KeyboardWindow m_window;
    SymbolEdit *m_symbols = nullptr;
    QPlainTextEdit *m_codes = nullptr;
    std::map<QString, KeyButton *> m_keys;
};

// Keys with one, two and three code points, vowels and consonants.
constexpr int Keys[] = {1, 2, 9, 20, 64, 81, 97, 104};

// Clicks taken in one window before the other has its turn: enough that
// the caches serve the window clicked in, few enough that the load stays
// the same for both.
constexpr int ClicksInTurn = 50;

void BM_Click(benchmark::State &state, bool lines, bool longCodes)
{
    const int length = static_cast<int>(longCodes ? 1000 : state.range(0));
    Window window(length, lines, longCodes ? static_cast<int>(state.range(0)) : 0);
    // One paragraph is slow enough to measure on its own. A full code pane
    // is held to the empty panes, so it takes turns with them.
    std::unique_ptr<Window> empty = lines ? std::make_unique<Window>(0) : nullptr;
    window.activate();
    Tally own;
    Tally inEmpty;
    // The empty pane's turn: as many clicks, on the same keys, as this
    // window has had since its last turn.
    auto emptyTurn = [&] {
        if (!empty || inEmpty.clicks == own.clicks)
            return;
        empty->activate();
        while (inEmpty.clicks < own.clicks) {
            empty->timedClick(Keys[static_cast<std::size_t>(inEmpty.clicks) % std::size(Keys)], inEmpty);
            empty->undo();
        }
        window.activate();
    };
    for (auto _ : state) {
        const int key = Keys[static_cast<std::size_t>(own.clicks) % std::size(Keys)];
        state.SetIterationTime(window.timedClick(key, own));
        // Kept out of the processor time that the table shows beside the
        // wall time, so that the two columns measure the same thing.
        state.PauseTiming();
        window.undo();
        if (own.clicks % ClicksInTurn == 0)
            emptyTurn();
        state.ResumeTiming();
    }
    emptyTurn();
    state.counters["cpu_ms"] = own.perClick().cpuMs;
    // The click's own return, before Qt's deferred layout and painting.
    state.counters["handler_ms"] = own.handlerMs / own.clicks;
    if (inEmpty.clicks > 0) {
        state.counters["empty_ms"] = inEmpty.perClick().wallMs;
        state.counters["empty_cpu_ms"] = inEmpty.perClick().cpuMs;
        if (longCodes)
            codeFigures[static_cast<int>(state.range(0))] = {own.perClick(), inEmpty.perClick()};
        else
            clickFigures[length].push_back({own.perClick(), inEmpty.perClick()});
    }
}

// What is pasted before the click that BM_ClickAfterPaste measures.
enum class Pasted { Line, RichText, Codes };

std::unique_ptr<QMimeData> pasteOf(Pasted kind, qsizetype bytes)
{
    // Letters and marks in one line with no space; or paragraphs of words
    // in three looks, each of which the paste gives the face as it goes
    // in; or codes with spaces between them, pasted into the code pane.
    const QByteArray piece = kind == Pasted::Line ? QByteArrayLiteral("ithkuil\xC5\xA1\xC4\x8D")
        : kind == Pasted::Codes
        ? QByteArrayLiteral("c&#700; ")
        : QByteArrayLiteral("<p><b style=\"color:red\">word</b> <i>\xC4\x8D\xC5\xA1</i> "
                            "<span style=\"font-size:30px\">x</span></p>\n");
    QByteArray content;
    content.reserve(bytes + piece.size());
    while (content.size() < bytes)
        content += piece;
    auto data = std::make_unique<QMimeData>();
    if (kind == Pasted::RichText)
        data->setData(u"text/html"_s, content);
    else
        data->setText(QString::fromUtf8(content));
    return data;
}

// The first click after a large paste. The paste gave the text its face,
// so the click costs what any click costs, but for one that types into a
// pasted line: Qt lays out the whole paragraph again, the longest a click
// can take. The paste itself, with all it leaves for later, is reported
// beside it: the window is frozen for that long too.
void BM_ClickAfterPaste(benchmark::State &state, Pasted kind)
{
    Tally tally;
    double pasteMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<Window>(0);
        window->activate();
        std::unique_ptr<QMimeData> data = pasteOf(kind, state.range(0));
        const auto pasteStart = std::chrono::steady_clock::now();
        window->paste(std::move(data), kind == Pasted::Codes);
        pasteMs += 1000.0 * std::chrono::duration<double>(std::chrono::steady_clock::now() - pasteStart).count();
        state.ResumeTiming();
        state.SetIterationTime(window->timedClick(2, tally));
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = tally.perClick().cpuMs;
    state.counters["handler_ms"] = tally.handlerMs / tally.clicks;
    state.counters["paste_ms"] = pasteMs / tally.clicks;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Every round runs each length once, with the same number of clicks, so
// that each run builds its own window as a single run would.
constexpr int ClickRounds = 7;
constexpr int ClicksPerRound = 1000;
constexpr int ClickLengths[] = {0, 10'000, 100'000, 1'000'000};

long residentBytes()
{
#ifdef __linux__
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
#else
    return 0;
#endif
}

// Resident memory as the allocator leaves it, and after it has given back
// what it holds free: laying out a long line borrows megabytes for a
// moment, and the allocator keeps them at hand.
long trimmedResidentBytes()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return residentBytes();
}

void BM_UndoMemory(benchmark::State &state)
{
    const int length = static_cast<int>(state.range(0));
    const int clicks = static_cast<int>(state.range(1));
    for (auto _ : state) {
        Window window(length);
        // Loading the long text leaves the allocator holding megabytes it
        // no longer uses; the clicks could borrow from those unseen. Given
        // back first, whatever the clicks keep shows.
        trimmedResidentBytes();
        for (int i = 0; i < 100; ++i) {
            window.click(Keys[static_cast<std::size_t>(i) % std::size(Keys)]);
            window.settle();
        }
        const long before = residentBytes();
        const long heapBefore = heapBytes();
        for (int i = 0; i < clicks; ++i) {
            window.click(Keys[static_cast<std::size_t>(i) % std::size(Keys)]);
            window.settle();
        }
        const long after = residentBytes();
        const long heapAfter = heapBytes();
        const long trimmedAfter = trimmedResidentBytes();
        rssGrowthMiB = static_cast<double>(after - before) / (1024.0 * 1024.0);
        heapGrowthMiB = static_cast<double>(heapAfter - heapBefore) / (1024.0 * 1024.0);
        trimmedGrowthMiB = static_cast<double>(trimmedAfter - before) / (1024.0 * 1024.0);
        state.counters["rss_growth_MiB"] = rssGrowthMiB;
        state.counters["heap_growth_MiB"] = heapGrowthMiB;
        state.counters["trimmed_rss_growth_MiB"] = trimmedGrowthMiB;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    smoke = takeSmokeFlag(argc, argv);
    const ScratchSettings settings;
    Application app(argc, argv);

    // Every click benchmark times its clicks itself: each iteration also
    // undoes or prepares, which is no part of what a click costs.
    const auto clicks = [](const char *name, auto function, auto... arguments) {
        return benchmark::RegisterBenchmark(name, function, arguments...)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    const auto click = [&] { return clicks("Click", BM_Click, true, false); };
    // Qt lays a paragraph out whole: typing into one long line costs what
    // the line holds, whatever the rest of the text.
    const auto longLine = [&] { return clicks("ClickInOneParagraph", BM_Click, false, false); };
    // The code pane is one paragraph too, and every click makes it longer:
    // ten thousand clicks leave some 70,000 characters of codes.
    const auto longCodes = [&] { return clicks("ClickAfterCodes", BM_Click, true, true); };
    const auto pastedLine = [&] { return clicks("ClickAfterPastedLine", BM_ClickAfterPaste, Pasted::Line); };
    const auto pastedRichText = [&] {
        return clicks("ClickAfterPastedRichText", BM_ClickAfterPaste, Pasted::RichText);
    };
    const auto pastedCodes = [&] { return clicks("ClickAfterPastedCodes", BM_ClickAfterPaste, Pasted::Codes); };
    // Memory first, while the process is fresh: glibc's allocator keeps
    // free memory in proportion to the largest block it has seen freed,
    // and the long paragraphs below leave it holding megabytes for good.
    if (smoke) {
        benchmark::RegisterBenchmark("UndoMemory", BM_UndoMemory)->Args({1000, 100})->Iterations(1);
        click()->Arg(0)->Arg(1000)->Iterations(3);
        longLine()->Arg(1000)->Iterations(3);
        longCodes()->Arg(1000)->Iterations(3);
        pastedLine()->Arg(10'000)->Iterations(1);
        pastedRichText()->Arg(10'000)->Iterations(1);
        pastedCodes()->Arg(10'000)->Iterations(1);
    } else {
        benchmark::RegisterBenchmark("UndoMemory", BM_UndoMemory)->Args({100'000, 10'000})->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        for (int round = 0; round < ClickRounds; ++round) {
            for (const int length : ClickLengths)
                click()->Arg(length)->Iterations(ClicksPerRound);
        }
        longLine()->Arg(1000)->Arg(10'000)->Arg(100'000);
        // Some 40,000 clicks leave 300,000 characters.
        longCodes()->Arg(10'000)->Arg(70'000)->Arg(300'000);
        // Large pastes that the symbol pane still takes: a line of some
        // 800,000 letters, or 1.5 MB of rich text, or as much markup as is
        // parsed for its looks.
        pastedLine()->Arg(1'000'000)->Iterations(5);
        pastedRichText()->Arg(1'500'000)->Arg(4'000'000)->Iterations(5);
        // As many characters of codes as the code pane takes.
        pastedCodes()->Arg(2'000'000)->Iterations(5);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The figures the targets are set in: the longest text against the
    // empty pane, and what the clicks kept.
    // Per length: the medians over the rounds of the clicks' cost, and of
    // their ratio to and difference from the empty pane's in the same run.
    struct Summary {
        Figures own;
        Figures ratio;
        Figures difference;
        double lowestRatio;
        double highestRatio;
    };
    std::map<int, Summary> summaries;
    for (const auto &[length, rounds] : clickFigures) {
        auto medianOf = [&rounds](auto figure) {
            std::vector<double> values;
            for (const Round &r : rounds)
                values.push_back(figure(r));
            return median(values);
        };
        Summary &summary = summaries[length];
        summary.own = {medianOf([](const Round &r) { return r.own.wallMs; }),
                       medianOf([](const Round &r) { return r.own.cpuMs; })};
        summary.ratio = {medianOf([](const Round &r) { return r.own.wallMs / r.empty.wallMs; }),
                         medianOf([](const Round &r) { return r.own.cpuMs / r.empty.cpuMs; })};
        summary.difference = {medianOf([](const Round &r) { return r.own.wallMs - r.empty.wallMs; }),
                              medianOf([](const Round &r) { return r.own.cpuMs - r.empty.cpuMs; })};
        summary.lowestRatio = summary.highestRatio = rounds.front().own.wallMs / rounds.front().empty.wallMs;
        for (const Round &r : rounds) {
            summary.lowestRatio = std::min(summary.lowestRatio, r.own.wallMs / r.empty.wallMs);
            summary.highestRatio = std::max(summary.highestRatio, r.own.wallMs / r.empty.wallMs);
        }
        std::printf("click(%d), median of %zu rounds: wall %.3f ms, cpu %.3f ms; to the empty pane: wall %.2f "
                    "(%+.3f ms), cpu %.2f (%+.3f ms), rounds %.2f to %.2f\n",
                    length, rounds.size(), summary.own.wallMs, summary.own.cpuMs, summary.ratio.wallMs,
                    summary.difference.wallMs, summary.ratio.cpuMs, summary.difference.cpuMs, summary.lowestRatio,
                    summary.highestRatio);
    }
    if (!summaries.empty() && summaries.rbegin()->first > 0) {
        const auto &[longest, summary] = *summaries.rbegin();
        std::printf("click(%d)/click(0): wall %.2f (%+.3f ms), cpu %.2f (%+.3f ms)\n", longest, summary.ratio.wallMs,
                    summary.difference.wallMs, summary.ratio.cpuMs, summary.difference.cpuMs);
    }
    for (const auto &[length, round] : codeFigures)
        std::printf("click after %d characters of codes: cpu %.3f ms, in the empty panes %.3f ms (%+.3f ms)\n",
                    length, round.own.cpuMs, round.empty.cpuMs, round.own.cpuMs - round.empty.cpuMs);
    if (rssGrowthMiB >= 0)
        std::printf("growth over the clicks: resident %.2f MiB, resident once free memory is returned %.2f MiB, "
                    "heap in use %.2f MiB\n",
                    rssGrowthMiB, trimmedGrowthMiB, heapGrowthMiB);
    return 0;
}
