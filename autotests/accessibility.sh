#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The keys as a screen reader meets them: the real program on a display of
# its own, with a window manager, a D-Bus session of its own and the AT-SPI
# registry on it, driven from the keyboard with xdotool; accessibility.py
# listens to what the program reports.
#
# Usage: accessibility.sh path/to/morvadel
set -euo pipefail
export LC_ALL=C.UTF-8

program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox xdotool xprop dbus-run-session; do
    # 77: skipped, as ctest is told.
    command -v "$tool" >/dev/null || { echo "Skipped: needs $tool"; exit 77; }
done
# The session bus starts the accessibility bus, and that the registry, on
# first demand.
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || { echo "Skipped: needs at-spi2-core"; exit 77; }
# pyatspi comes with the system's Python, which need not be the first one
# on the path.
python=
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c "import pyatspi" 2>/dev/null; then python=$candidate; break; fi
done
[ -n "$python" ] || { echo "Skipped: needs python3-pyatspi"; exit 77; }

work=$(mktemp -d)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
# Settings in memory: nothing starts dconf on the private bus.
export GSETTINGS_BACKEND=memory
unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

wait_for() {
    local _
    for _ in $(seq 600); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done
    return 1
}

# A display of our own: Xvfb picks a free number and tells us which.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
wait_for test -s "$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
wait_for xprop -root || { echo "Xvfb did not start" >&2; exit 1; }
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for sh -c "xprop -root _NET_CLIENT_LIST | grep -q 'window id'" \
    || { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

# The buses' own chatter (fd limits, activations) goes to a log.
status=0
dbus-run-session -- "$python" "$here/accessibility.py" "$program" "$work/program.log" 2>"$work/session.log" \
    || status=$?
grep -v '^dbus-daemon\[\|^SpiRegistry' "$work/session.log" >&2 || true
if ((status != 0)); then
    echo "--- the program's output:" >&2
    cat "$work/program.log" >&2
fi
exit $status
