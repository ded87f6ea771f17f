// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "unfacedranges.h"

#include <algorithm>

void UnfacedRanges::change(int position, int removed, int added)
{
    const int removedEnd = position + removed;
    const int delta = added - removed;
    std::vector<Range> out;
    out.reserve(m_ranges.size() + 1);

    Range fresh{position, position + added};
    for (Range r : m_ranges) {
        if (r.end <= position) {
            out.push_back(r); // wholly before the change
            continue;
        }
        if (r.begin >= removedEnd) {
            out.push_back({r.begin + delta, r.end + delta}); // wholly after it
            continue;
        }
        // Overlaps the replaced span: what is left of it touches the new
        // text, so it joins it.
        fresh.begin = std::min(fresh.begin, r.begin);
        fresh.end = std::max(fresh.end, r.end + delta);
    }
    if (fresh.end > fresh.begin) {
        // Keep the list sorted and merge neighbours that now touch.
        auto at = std::lower_bound(out.begin(), out.end(), fresh,
                                   [](const Range &a, const Range &b) { return a.begin < b.begin; });
        at = out.insert(at, fresh);
        if (at != out.begin() && std::prev(at)->end >= at->begin) {
            std::prev(at)->end = std::max(std::prev(at)->end, at->end);
            at = std::prev(out.erase(at));
        }
        while (std::next(at) != out.end() && std::next(at)->begin <= at->end) {
            at->end = std::max(at->end, std::next(at)->end);
            out.erase(std::next(at));
        }
    }
    m_ranges = std::move(out);
}
