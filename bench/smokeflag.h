// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Takes --smoke out of the arguments, before Qt and Google Benchmark see
// them, and says whether it was there: the test run's quick pass that only
// proves the benchmarks still build and work.
inline bool takeSmokeFlag(int &argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--smoke") {
            for (int j = i; j < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            return true;
        }
    }
    return false;
}
