// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What checking New Ithkuil words adds to a typed letter and to a click in
// the real window, with the New Ithkuil keys shown: the same keys with
// "Check New Ithkuil Words" on and off, in turn, on New Ithkuil text of
// 100,000 and 1,000,000 characters, in lines and as one paragraph. Each
// iteration is a letter, a click on the key a and a space, after which
// the word is judged, with the layout and painting they leave queued,
// timed in the process's CPU time; and what 10,000 of them leave on the
// heap.

#include "application.h"
#include "heapbytes.h"
#include "keyboardwindow.h"
#include "scratchsettings.h"
#include "smokeflag.h"
#include "symboledit.h"
#include "typingcases.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QKeyEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

bool smoke = false;

QString newIthkuilText(qsizetype length, bool lines)
{
    QStringList sentences;
    for (const SampleSentence &sample : SampleSentences) {
        if (sample.set == Keyboard::KeySet::NewIthkuil2023)
            sentences.append(sample.text);
    }
    QString text;
    for (qsizetype i = 0; text.size() < length; ++i)
        text += sentences.at(i % sentences.size()) + (lines && i % 2 == 1 ? u'\n' : u' ');
    text.truncate(length);
    return text;
}

class Window
{
public:
    Window(int length, bool lines, bool checking)
        : m_window(Keyboard::KeySet::NewIthkuil2023)
    {
        m_window.findChild<QAction *>(u"checkWords"_s)->setChecked(checking);
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window)) {
            std::fprintf(stderr, "the window was never shown\n");
            std::exit(1);
        }
        m_symbols = m_window.findChild<SymbolEdit *>(u"symbolEdit"_s);
        for (QAbstractButton *button : m_window.findChildren<QAbstractButton *>()) {
            if (button->text() == u"a"_s)
                m_keyA = button;
        }
        QTextCursor(m_symbols->document()).insertText(newIthkuilText(length, lines));
        m_symbols->setFocus();
        m_symbols->moveCursor(QTextCursor::End);
        type(u' ');
        finishDeferred();
        m_symbols->document()->clearUndoRedoStacks();
    }

    void type(QChar c)
    {
        const int key = c == u' ' ? Qt::Key_Space : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(m_symbols, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(m_symbols, &release);
    }

    void finishDeferred()
    {
        QCoreApplication::processEvents();
        m_symbols->document()->documentLayout()->documentSize();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // A letter, a click and a space, in seconds of CPU time.
    double timedWord()
    {
        const std::clock_t start = std::clock();
        type(u'k');
        finishDeferred();
        QTest::mouseClick(m_keyA, Qt::LeftButton);
        finishDeferred();
        type(u' ');
        finishDeferred();
        return double(std::clock() - start) / CLOCKS_PER_SEC;
    }

private:
    KeyboardWindow m_window;
    SymbolEdit *m_symbols = nullptr;
    QAbstractButton *m_keyA = nullptr;
};

// What 10,000 words of a letter, a click and a space leave on the heap,
// the check on or off: the words pass, so the marks stay as they were.
void BM_WordMemory(benchmark::State &state, bool checking)
{
    for (auto _ : state) {
        Window window(100'000, true, checking);
        for (int i = 0; i < 100; ++i)
            window.timedWord();
        const long before = heapBytes();
        for (int i = 0; i < (smoke ? 10 : 10'000); ++i)
            window.timedWord();
        state.counters["heap_growth_MiB"] = double(heapBytes() - before) / (1024.0 * 1024.0);
    }
}

void BM_Word(benchmark::State &state, bool lines, bool checking)
{
    Window window(smoke ? 1000 : int(state.range(0)), lines, checking);
    for (auto _ : state)
        state.SetIterationTime(window.timedWord());
}

} // namespace

int main(int argc, char *argv[])
{
    smoke = takeSmokeFlag(argc, argv);
    const ScratchSettings settings;
    Application app(argc, argv);
    const auto word = [](const char *name, bool lines, bool checking) {
        return benchmark::RegisterBenchmark(name, BM_Word, lines, checking)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    if (smoke) {
        word("WordChecked", true, true)->Arg(1000)->Iterations(3);
    } else {
        for (const int length : {100'000, 1'000'000}) {
            for (int round = 0; round < 2; ++round) {
                word("WordUnchecked", true, false)->Arg(length)->Iterations(200);
                word("WordChecked", true, true)->Arg(length)->Iterations(200);
            }
        }
        benchmark::RegisterBenchmark("WordMemoryUnchecked", BM_WordMemory, false)->Iterations(1);
        benchmark::RegisterBenchmark("WordMemoryChecked", BM_WordMemory, true)->Iterations(1);
        // One paragraph: Qt lays it out whole on every edit.
        for (int round = 0; round < 2; ++round) {
            word("WordUncheckedInOneParagraph", false, false)->Arg(100'000)->Iterations(30);
            word("WordCheckedInOneParagraph", false, true)->Arg(100'000)->Iterations(30);
        }
        for (int round = 0; round < 2; ++round) {
            word("WordUncheckedInOneParagraph", false, false)->Arg(1'000'000)->Iterations(5);
            word("WordCheckedInOneParagraph", false, true)->Arg(1'000'000)->Iterations(5);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
