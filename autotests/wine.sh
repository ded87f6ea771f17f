#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a program built for Windows under Wine: the emulator that ctest puts
# before every test program of a build for Windows.
#
# wine.sh PREFIX program.exe [argument...]
# wine.sh PREFIX --boot    a fresh prefix, shared by the tests of a run
# wine.sh PREFIX --stop    ends the prefix's Wine processes
#
# The programs find their DLLs and plugins beside them, as in the zip.
# Without wine64, every one skips (exit 77, as ctest is told).
set -euo pipefail
prefix=$1
shift

source "$(dirname "${BASH_SOURCE[0]}")/wineenv.sh"
export WINEPREFIX=$prefix
# Off screen, Wine needs no X display: none is handed on, so that no test
# waits on one.
unset DISPLAY WAYLAND_DISPLAY

case $1 in
--boot)
    wine_boot
    # Off screen all the same: Wine's own desktop, which even a message-only
    # window needs, on no display. Without one, a program's first window
    # waits for a desktop that fails to start, up to a minute.
    "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    "$wineserver" --wait
    exit 0
    ;;
--stop)
    "$wineserver" --kill 2>/dev/null || true
    exit 0
    ;;
esac

program=$1
shift
# Wine hands no QT_ variable on to a Windows program: the platform goes on
# the command line instead, where Qt reads it too.
if [ -n "${QT_QPA_PLATFORM:-}" ]; then
    set -- -platform "$QT_QPA_PLATFORM" "$@"
fi
if [[ $(basename "$program") != tst_* ]]; then
    exec "$wine" "$program" "$@"
fi
# QtTest writes nothing to Wine's standard output: the results go to a
# file, shown from there.
results=$(mktemp)
trap 'rm -f "$results"' EXIT
status=0
"$wine" "$program" -o "$(windows_path "$results"),txt" "$@" || status=$?
cat "$results"
exit "$status"
