// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// typedsentences 2004|2023: what the engine gives, with that key set shown,
// for the keys of each New Ithkuil sample sentence, one a line, for a
// reader of New Ithkuil to check.
// typedsentences --samples 2004|2023: the sample sentences of that set, one
// a line: the keys as their writers type them, a tab, and the text that
// must come out, for the end-to-end test to type into the real program.

#include "marks.h"
#include "typingcases.h"

#include <QStringList>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool samples = argc == 3 && std::strcmp(argv[1], "--samples") == 0;
    const std::optional<Keyboard::KeySet> set =
        argc == 2 || samples ? Keyboard::keySetNamed(QString::fromLocal8Bit(argv[argc - 1])) : std::nullopt;
    if (!set) {
        QStringList names;
        for (const Keyboard::KeySet each : Keyboard::KeySets)
            names += Keyboard::keySetName(each).toString();
        std::fprintf(stderr, "Usage: typedsentences [--samples] %s\n", qPrintable(names.join(u'|')));
        return 2;
    }
    for (const SampleSentence &s : SampleSentences) {
        if (samples && s.set == *set)
            std::printf("%s\t%s\n", s.keys.toUtf8().constData(), s.text.toUtf8().constData());
        else if (!samples && s.set == Keyboard::KeySet::NewIthkuil2023)
            std::printf("%s\n", Keyboard::typeWithMarks(*set, s.keys).toUtf8().constData());
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
