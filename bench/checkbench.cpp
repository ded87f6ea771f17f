// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checking New Ithkuil words: the checker alone on a text of published New
// Ithkuil, and the whole of `morvadel --check FILE` on the same text saved
// to a file, from launch to exit, which is the figure held to half a
// second for a million characters. The file's size is reported beside it.

#include "smokeflag.h"
#include "typingcases.h"
#include "wordchecker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

bool smoke = false;

// The New Ithkuil sample sentences, over and over, in lines as they come,
// up to `length` characters; findings and all, as real text has them.
QString newIthkuilText(qsizetype length)
{
    QStringList sentences;
    for (const SampleSentence &sample : SampleSentences) {
        if (sample.set == Keyboard::KeySet::NewIthkuil2023)
            sentences.append(sample.text);
    }
    QString text;
    text.reserve(length + 200);
    for (qsizetype i = 0; text.size() < length; ++i) {
        text += sentences.at(i % sentences.size());
        text += i % 3 == 2 ? u'\n' : u' ';
    }
    text.truncate(length);
    return text;
}

qsizetype textLength(const benchmark::State &state)
{
    return smoke ? 10'000 : state.range(0);
}

void BM_CheckText(benchmark::State &state)
{
    const QString text = newIthkuilText(textLength(state));
    Keyboard::WordChecker::checkText(u"kal"); // the tables, read once
    qsizetype findings = 0;
    for (auto _ : state)
        findings = Keyboard::WordChecker::checkText(text).size();
    state.counters["characters"] = double(text.size());
    state.counters["findings"] = double(findings);
}
BENCHMARK(BM_CheckText)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The program run as a user runs it, pinned to one core by the system's
// scheduler if the caller wants (taskset), timed from launch to exit.
void BM_CheckCommand(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"text.txt"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(newIthkuilText(textLength(state)).toUtf8()) < 0) {
        state.SkipWithError("cannot write the text");
        return;
    }
    file.close();
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        process.start(QString::fromUtf8(MORVADEL_PROGRAM), {u"--check"_s, path});
        if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() > 1) {
            state.SkipWithError("morvadel --check failed");
            return;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["file_bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_CheckCommand)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    smoke = takeSmokeFlag(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
