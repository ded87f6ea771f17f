// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What opening an input method costs libm17n, as IBus and Fcitx open one
// when the user turns it on: the time to read it and make an input context,
// and the heap it then holds, for both of morvadel's methods and, as the
// yardstick, m17n-db's latn-post. The methods come from MORVADEL_MIM_DIR (the build's
// by default), so that an older build's files can be measured the same way.

#include "heapbytes.h"
#include "smokeflag.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <m17n.h>

#include <chrono>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

struct Method {
    const char *language;
    const char *name;
};

constexpr Method Methods[] = {{"art", "ithkuil"}, {"art", "ithkuil-2023"}, {"t", "latn-post"}};

// libm17n keeps a method it has read for the rest of the process, so each
// opening is made afresh in a child process of its own, as a framework
// makes it once: the child reports the time and the heap it took.
struct Opening {
    double seconds = 0;
    long heap = 0;
    bool opened = false;
};

Opening openAfresh(Method method)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        M17N_INIT();
        const long before = heapBytes();
        const auto start = std::chrono::steady_clock::now();
        Opening o;
        if (MInputMethod *im = minput_open_im(msymbol(method.language), msymbol(method.name), nullptr)) {
            // An input context too, which is what a framework makes at once.
            MInputContext *ic = minput_create_ic(im, nullptr);
            o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            o.heap = heapBytes() - before;
            o.opened = ic != nullptr;
        }
        const bool written = ::write(pipe[1], &o, sizeof o) == ssize_t(sizeof o);
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    Opening o;
    const bool read = child > 0 && ::read(pipe[0], &o, sizeof o) == ssize_t(sizeof o);
    ::close(pipe[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    return read ? o : Opening{};
}

void openMethod(benchmark::State &state, Method method)
{
    Opening o;
    for (auto _ : state) {
        o = openAfresh(method);
        if (!o.opened) {
            state.SkipWithError("libm17n cannot open the method");
            return;
        }
        state.SetIterationTime(o.seconds);
    }
    state.counters["heap_MiB"] = double(o.heap) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    const bool smoke = takeSmokeFlag(argc, argv);
    // libm17n reads ~/.m17n.d: a home of its own holding the methods.
    QTemporaryDir home;
    const QString dir = home.filePath(u".m17n.d"_s);
    QDir().mkpath(dir);
    const char *from = std::getenv("MORVADEL_MIM_DIR");
    const QString source = QString::fromLocal8Bit(from ? from : MORVADEL_MIM_DIR);
    for (const Method &m : Methods) {
        const QString file = QString::fromLatin1(m.language) + u'-' + QString::fromLatin1(m.name) + u".mim"_s;
        QFile::copy(source + u'/' + file, dir + u'/' + file);
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("M17NDIR");
    for (const Method &m : Methods) {
        auto *b = benchmark::RegisterBenchmark((std::string("OpenMethod/") + m.language + "-" + m.name).c_str(),
                                               openMethod, m);
        b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(smoke ? 1 : 20);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
