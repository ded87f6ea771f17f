// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a key click costs in the real window, and what it keeps: the
// handler and all the layout and painting it leaves queued, at symbol
// texts from empty to a million characters, and the memory that ten
// thousand clicks add to a long text.

#include "application.h"
#include "keybutton.h"
#include "keytable.h"
#include "mixedtext.h"
#include "smokeflag.h"
#include "symboledit.h"
#include "unit1.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <string_view>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

bool smoke = false;

struct Figures {
    double wallMs;
    double cpuMs;
};
std::map<int, Figures> clickFigures;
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
        m_symbols = m_window.findChild<SymbolEdit *>(QStringLiteral("reSymbols"));
        appendMixedText(m_symbols->document(), length, lines);
        if (codeLength > 0)
            fillCodes(codeLength);
        // The first click gives the pasted text its face: a one-off, not
        // what clicking costs.
        press(1);
        finishDeferred();
        m_symbols->document()->clearUndoRedoStacks();
        codes()->document()->clearUndoRedoStacks();
    }

    // Separate names for what is measured and what merely prepares, so
    // that a profiler can be told to look at the first two only.
    Q_NEVER_INLINE void click(int key) { press(key); }
    Q_NEVER_INLINE void settle() { finishDeferred(); }

    // Takes the last click back in both panes, so that every click finds
    // the same text.
    void undo()
    {
        m_symbols->document()->undo();
        codes()->undo();
        finishDeferred();
    }

private:
    QPlainTextEdit *codes() { return m_window.findChild<QPlainTextEdit *>(QStringLiteral("reNumbers")); }

    // What the code pane holds after thousands of clicks: one paragraph of
    // codes, with the caret at its end.
    void fillCodes(int length)
    {
        QString text;
        for (std::size_t i = 0; text.size() < length; ++i) {
            const std::u16string_view code = Keyboard::KeyCodes[i % Keyboard::KeyCodes.size()];
            text += QString::fromUtf16(code.data(), static_cast<qsizetype>(code.size()));
        }
        text.truncate(length);
        codes()->setPlainText(text);
        codes()->moveCursor(QTextCursor::End);
    }

    void press(int key)
    {
        const QString name = QStringLiteral("TntButton%1").arg(key);
        QTest::mouseClick(m_window.findChild<KeyButton *>(name), Qt::LeftButton);
    }

    // Everything a click leaves for later: posted events, the lazy layout
    // of the document and the repaint.
    void finishDeferred()
    {
        QCoreApplication::processEvents();
        m_symbols->document()->documentLayout()->documentSize();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    TfrmMorvadel m_window;
    SymbolEdit *m_symbols = nullptr;
};

// Keys with one, two and three code points, vowels and consonants.
constexpr int Keys[] = {1, 2, 9, 20, 64, 81, 97, 104};

void BM_Click(benchmark::State &state, bool lines, bool longCodes)
{
    const int length = static_cast<int>(longCodes ? 1000 : state.range(0));
    Window window(length, lines, longCodes ? static_cast<int>(state.range(0)) : 0);
    double cpuTotal = 0;
    double wallTotal = 0;
    double handlerTotal = 0;
    std::size_t n = 0;
    for (auto _ : state) {
        const auto wallStart = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        window.click(Keys[n++ % std::size(Keys)]);
        const auto handled = std::chrono::steady_clock::now();
        window.settle();
        handlerTotal += 1000.0 * std::chrono::duration<double>(handled - wallStart).count();
        const std::clock_t cpuEnd = std::clock();
        const auto wallEnd = std::chrono::steady_clock::now();
        const double wall = std::chrono::duration<double>(wallEnd - wallStart).count();
        state.SetIterationTime(wall);
        wallTotal += 1000.0 * wall;
        cpuTotal += 1000.0 * static_cast<double>(cpuEnd - cpuStart) / CLOCKS_PER_SEC;
        window.undo();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpuTotal / iterations;
    // The click's own return, before Qt's deferred layout and painting.
    state.counters["handler_ms"] = handlerTotal / iterations;
    if (lines && !longCodes)
        clickFigures[length] = {wallTotal / iterations, cpuTotal / iterations};
}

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

// Resident memory hides what the allocator had free already; the heap in
// use does not.
long heapBytes()
{
#if defined(__GLIBC__)
    return static_cast<long>(mallinfo2().uordblks);
#else
    return 0;
#endif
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
    Application app(argc, argv);

    auto *click = benchmark::RegisterBenchmark("Click", BM_Click, true, false)->UseManualTime()->Unit(benchmark::kMillisecond);
    // Qt lays a paragraph out whole: typing into one long line costs what
    // the line holds, whatever the rest of the text.
    auto *longLine = benchmark::RegisterBenchmark("ClickInOneParagraph", BM_Click, false, false)
                         ->UseManualTime()
                         ->Unit(benchmark::kMillisecond);
    // The code pane is one paragraph too, and every click makes it longer:
    // ten thousand clicks leave some 70,000 characters of codes.
    auto *longCodes = benchmark::RegisterBenchmark("ClickAfterCodes", BM_Click, true, true)
                          ->UseManualTime()
                          ->Unit(benchmark::kMillisecond);
    if (smoke) {
        click->Arg(0)->Arg(1000)->Iterations(3);
        longLine->Arg(1000)->Iterations(3);
        longCodes->Arg(1000)->Iterations(3);
        benchmark::RegisterBenchmark("UndoMemory", BM_UndoMemory)->Args({1000, 100})->Iterations(1);
    } else {
        click->Arg(0)->Arg(10'000)->Arg(100'000)->Arg(1'000'000);
        longLine->Arg(1000)->Arg(10'000)->Arg(100'000);
        longCodes->Arg(10'000)->Arg(70'000);
        benchmark::RegisterBenchmark("UndoMemory", BM_UndoMemory)->Args({100'000, 10'000})->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The figures the targets are set in: the longest text against the
    // empty pane, and what the clicks kept.
    if (clickFigures.size() > 1 && clickFigures.begin()->first == 0) {
        const auto &[longest, figures] = *clickFigures.rbegin();
        const Figures &empty = clickFigures.begin()->second;
        std::printf("click(%d)/click(0): wall %.2f (%+.3f ms), cpu %.2f (%+.3f ms)\n", longest,
                    figures.wallMs / empty.wallMs, figures.wallMs - empty.wallMs, figures.cpuMs / empty.cpuMs,
                    figures.cpuMs - empty.cpuMs);
    }
    if (rssGrowthMiB >= 0)
        std::printf("growth over the clicks: resident %.2f MiB, resident once free memory is returned %.2f MiB, "
                    "heap in use %.2f MiB\n",
                    rssGrowthMiB, trimmedGrowthMiB, heapGrowthMiB);
    return 0;
}
