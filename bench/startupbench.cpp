// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up against the floor: from launching the program to its first
// painted window, next to an empty Qt window of the same size built in the
// same tree, launched turn about so that both see the same machine.

#include "smokeflag.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool smoke = false;
double ratio = -1;
double textRatio = -1;
bool failed = false;

// Milliseconds from launch to the first paint the program reports, or a
// negative number when it reported none.
double startUp(const QString &program, const QStringList &arguments = {})
{
    // The program's settings and state of the benchmark's own, so that it
    // starts as at the first start, whatever the user last chose or wrote,
    // and never hands over to a morvadel the user has open.
    static const QTemporaryDir settings;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, settings.path());
    environment.insert(u"XDG_DATA_HOME"_s, settings.path());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto launched = std::chrono::steady_clock::now().time_since_epoch();
    process.start(program, arguments);
    if (!process.waitForFinished(30'000))
        process.kill();
    bool ok = false;
    const long long painted = process.readAllStandardOutput().trimmed().toLongLong(&ok);
    if (!ok)
        return -1;
    return static_cast<double>(painted - std::chrono::duration_cast<std::chrono::nanoseconds>(launched).count()) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartUp(benchmark::State &state)
{
    std::vector<double> empty;
    std::vector<double> text;
    std::vector<double> program;
    bool emptyFirst = true;
    for (auto _ : state) {
        double e = emptyFirst ? startUp(QString::fromUtf8(EMPTY_WINDOW)) : 0;
        const double p = startUp(QString::fromUtf8(MORVADEL_PROBED));
        if (!emptyFirst)
            e = startUp(QString::fromUtf8(EMPTY_WINDOW));
        const double t = startUp(QString::fromUtf8(EMPTY_WINDOW), {u"--text"_s});
        if (e < 0 || p < 0 || t < 0) {
            failed = true;
            state.SkipWithError("a program never painted its window");
            return;
        }
        empty.push_back(e);
        text.push_back(t);
        program.push_back(p);
        emptyFirst = !emptyFirst;
        state.SetIterationTime(p / 1000.0);
    }
    state.counters["empty_ms"] = median(empty);
    state.counters["text_ms"] = median(text);
    state.counters["morvadel_ms"] = median(program);
    ratio = median(program) / median(empty);
    state.counters["ratio"] = ratio;
    // Against a window that shows one word: what is left once the fonts
    // every window with text needs are loaded.
    textRatio = median(program) / median(text);
    state.counters["ratio_text"] = textRatio;
}

} // namespace

int main(int argc, char *argv[])
{
    smoke = takeSmokeFlag(argc, argv);
    benchmark::RegisterBenchmark("StartUp", BM_StartUp)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(smoke ? 1 : 40);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (failed)
        return 1;
    if (ratio >= 0)
        std::printf("start-up, median of launches: morvadel / empty window = %.2f, / window with one word = %.2f\n",
                    ratio, textRatio);
    return 0;
}
