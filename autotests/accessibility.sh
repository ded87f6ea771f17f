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
source "$here/desktop.sh"
needs Xvfb openbox xdotool xprop dbus-run-session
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

# Settings in memory: nothing starts dconf on the private bus.
export GSETTINGS_BACKEND=memory
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

start_desktop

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
