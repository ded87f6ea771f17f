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
    local attempt
    for attempt in 1 2 3; do
        start_display && start_window_manager && return 0
        echo "the desktop did not start (attempt $attempt); again" >&2
    done
    echo "no desktop:" >&2
    cat "$work/xvfb.log" "$work/openbox.log" >&2
    exit 1
}

# Xvfb picks a free display number and tells us which.
start_display() {
    rm -f "$work/display"
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    pids+=($xvfb)
    exec 3>&-
    wait_for test -s "$work/display" || return 1
    export DISPLAY=":$(cat "$work/display")"
    wait_for xprop -root
}

# Seen once on a loaded machine: openbox could not open a display that
# had just answered. A window manager that has died is not waited for.
start_window_manager() {
    openbox >"$work/openbox.log" 2>&1 &
    local openbox=$!
    pids+=($openbox)
    local _
    for _ in $(seq $polls); do
        # The client list comes last in openbox's start-up; a window mapped
        # before that may never be managed.
        xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$openbox" 2>/dev/null || break
        sleep 0.05
    done
    kill "$openbox" "$xvfb" 2>/dev/null || true
    wait "$openbox" "$xvfb" 2>/dev/null || true
    return 1
}
