// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What keeping the text costs on a long one: a save, which holds up the
// typing that goes on meanwhile, and bringing the text back at a start,
// in the real window drawn off screen; and what telling a first start
// from a second costs every start.

#include "application.h"
#include "codeedit.h"
#include "keyboardwindow.h"
#include "mixedtext.h"
#include "runninginstance.h"
#include "scratchsettings.h"
#include "smokeflag.h"
#include "symboledit.h"
#include "textkeeper.h"

#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A window keeping its text in `folder`, with `length` characters of
// pasted-looking text in the symbol pane and their codes in the code pane.
std::unique_ptr<KeyboardWindow> keepingWindow(const QString &folder, int length)
{
    auto window = std::make_unique<KeyboardWindow>();
    window->keepText(folder);
    auto *symbols = window->findChild<SymbolEdit *>(u"symbolEdit"_s);
    appendMixedText(symbols->document(), length);
    window->findChild<CodeEdit *>(u"codeEdit"_s)->setPlainText(QString(length * 6, u'x'));
    return window;
}

void BM_Save(benchmark::State &state)
{
    const QTemporaryDir folder;
    const std::unique_ptr<KeyboardWindow> window = keepingWindow(folder.path(), int(state.range(0)));
    auto *keeper = window->findChild<TextKeeper *>();
    auto *symbols = window->findChild<SymbolEdit *>(u"symbolEdit"_s);
    for (auto _ : state) {
        state.PauseTiming();
        symbols->typeCaption(u"a");
        state.ResumeTiming();
        keeper->save();
    }
}

void BM_Restore(benchmark::State &state)
{
    const QTemporaryDir folder;
    keepingWindow(folder.path(), int(state.range(0)))->findChild<TextKeeper *>()->save();
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<KeyboardWindow>();
        state.ResumeTiming();
        window->keepText(folder.path());
        state.PauseTiming();
        // Nothing saved by the window going: each start reads the same.
        window->removeEventFilter(window->findChild<TextKeeper *>());
        window.reset();
        state.ResumeTiming();
    }
}

// What every start pays to tell whether morvadel already runs: the state
// folder made, the lock taken, the requests' folder watched.
void BM_FirstInstance(benchmark::State &state)
{
    const QTemporaryDir folder;
    int run = 0;
    for (auto _ : state) {
        auto instance = std::make_unique<RunningInstance>(folder.filePath(QString::number(run++)));
        benchmark::DoNotOptimize(instance->isFirst());
        // Ending it is the program's exit's: closing Linux's inotify waits
        // for the kernel, some 10 ms that no one waits for.
        state.PauseTiming();
        instance.reset();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const bool smoke = takeSmokeFlag(argc, argv);
    const ScratchSettings settings;
    Application app(argc, argv);

    for (const char *name : {"Save", "Restore"}) {
        auto *bench = benchmark::RegisterBenchmark(name, name[0] == 'S' ? BM_Save : BM_Restore);
        bench->Unit(benchmark::kMillisecond);
        if (smoke)
            bench->Arg(1'000);
        else
            bench->Arg(10'000)->Arg(100'000)->Arg(1'000'000);
    }

    benchmark::RegisterBenchmark("FirstInstance", BM_FirstInstance)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
