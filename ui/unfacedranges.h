// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The parts of a text that may have lost a face since it was last given to
// the whole text, kept as sorted, disjoint half-open ranges of positions.
// Edits shift the ranges after them, so that re-facing costs what was
// edited, not what is there.
class UnfacedRanges
{
public:
    struct Range {
        int begin;
        int end;
    };

    // `removed` characters at `position` were replaced by `added` new ones;
    // the new ones may be in any face.
    void change(int position, int removed, int added);
    const std::vector<Range> &ranges() const { return m_ranges; }
    void clear() { m_ranges.clear(); }

private:
    std::vector<Range> m_ranges;
};
