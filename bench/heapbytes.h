// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Any C library header says whether it is glibc's.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The heap in use, which resident memory hides behind what the allocator
// already held free. Blocks that glibc maps on their own, as it does for
// large ones, are in use too, though it counts them apart. 0 without
// glibc.
inline long heapBytes()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}
