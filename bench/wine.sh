#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up under Wine: launch to first painted window of morvadel built for
# Windows, against the same two yardsticks as on Linux (emptywindow.cpp:
# an empty window, and one word in each of the program's two fonts), in
# turn, on a virtual display with a window manager, in one Wine prefix
# whose server stays up between launches. Each program leaves as soon as
# it has painted (firstpaintprobe.cpp), so a launch lasts until then; Wine
# starting a process costs all three the same.
#
# Usage: bench/wine.sh [build-windows [launches]]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-$here/../build-windows}" && pwd)
launches=${2:-20}
source "$here/../autotests/desktop.sh"
needs Xvfb openbox
source "$here/../autotests/wineenv.sh"
for exe in emptywindow morvadel_probed; do
    [ -f "$build/$exe.exe" ] || { echo "no $build/$exe.exe: build with scripts/windows first" >&2; exit 1; }
done

wine_desktop
"$wineserver" --persistent

# Milliseconds from launch to the end of the process.
launch() {
    local start end
    start=$(date +%s%N)
    "$wine" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}
median() { sort -n | awk '{a[NR] = $1} END {m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%.1f", m / 1000}'; }

# A launch of each first, unmeasured: the first of all reads every DLL
# from disk.
for what in "emptywindow.exe" "emptywindow.exe --text" "morvadel_probed.exe"; do
    read -ra command <<<"$what"
    launch "$build/${command[0]}" "${command[@]:1}" >/dev/null
done
: >"$work/empty" >"$work/word" >"$work/morvadel"
for _ in $(seq "$launches"); do
    launch "$build/emptywindow.exe" >>"$work/empty"
    launch "$build/emptywindow.exe" --text >>"$work/word"
    launch "$build/morvadel_probed.exe" >>"$work/morvadel"
done
empty=$(median <"$work/empty")
word=$(median <"$work/word")
morvadel=$(median <"$work/morvadel")
echo "start-up under Wine, median of $launches launches: empty $empty ms, one word $word ms, morvadel $morvadel ms"
awk -v e="$empty" -v w="$word" -v m="$morvadel" 'BEGIN {printf "morvadel: %.2f x empty, %.2f x one word\n", m / e, m / w}'
