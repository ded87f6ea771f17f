# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the tests that drive the real program: a desktop of its own,
# a virtual display with a window manager, in a scratch home that goes when
# the test ends.
#
# needs TOOL...      skips the test (exit 77, as ctest is told) without one
# wait_for CMD...    polls CMD until it succeeds, for up to 30 seconds
# start_desktop      Xvfb and openbox; exports DISPLAY
# $work, $pids       the scratch folder; processes to end with the test

needs() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "Skipped: needs $tool"; exit 77; }
    done
}

# Far longer than anything takes, so that a slow, shared or sanitized
# machine fails nothing, and costing nothing when the answer comes at once.
polls=600
wait_for() {
    local _
    for _ in $(seq $polls); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done
    return 1
}

work=$(mktemp -d)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER

start_desktop() {
    # Xvfb picks a free display number and tells us which.
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    wait_for test -s "$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
    wait_for xprop -root || { echo "Xvfb did not start" >&2; exit 1; }
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    # The client list comes last in openbox's start-up; a window mapped
    # before that may never be managed.
    wait_for sh -c "xprop -root _NET_CLIENT_LIST | grep -q 'window id'" \
        || { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }
}
