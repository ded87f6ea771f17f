#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The text kept between runs, as a user meets it: the real program on a
# display of its own with a real window manager, ended without warning a
# second after typing and started again; and started a second time while
# it runs, which brings its window forward rather than open another. And
# what is typed where no text is, in the strip, goes to the text.
#
# Usage: keeping.sh path/to/morvadel path/to/keys.tsv path/to/windowgeometry
set -euo pipefail
export LC_ALL=C.UTF-8

program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
key_file=$2
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
needs Xvfb openbox xdotool xclip xprop xwininfo xmessage

start_desktop
read_geometry "$3"
read_keys "$key_file" 2004
start() {
    "$program" "$@" >"$work/program.log" 2>&1 &
    started=$!
    pids+=("$started")
    find_window
}
windows() { xdotool search --onlyvisible --name Ithkuil 2>/dev/null | wc -l; }

# --- Ended a second after typing, and nothing is lost: both panes, and
# where the caret was.
start
read -r cx cy < <(client_origin)
symbol_pane
xdotool type --delay 20 "ab c^"
click_key 44
xdotool key --clearmodifiers Left
sleep 1.2
kill -9 "$started"
wait "$started" 2>/dev/null || true
start
read -r cx cy < <(client_origin)
# The focus starts in the symbol pane, at its kept caret.
xdotool type --delay 20 "x"
check_copied "symbol pane after kill -9" "ab čxţ"
code_pane
check_copied "code pane after kill -9" "&#355;"

# --- A second start while it runs: the running window comes forward from
# behind another, with the keys asked for, and no second window opens.
xmessage -title "another program" -geometry +50+150 "another program" 2>/dev/null &
other=$!
pids+=("$other")
wait_for xdotool search --onlyvisible --name "another program"
xdotool search --onlyvisible --name "another program" windowactivate --sync
check "another window has the focus" "another program" "$(xdotool getactivewindow getwindowname)"
"$program" --keys 2023 >"$work/second.log" 2>&1 && echo "ok: the second start ends at once" \
    || fail "the second start: exit status $?"
wait_for sh -c "[ \"\$(xdotool getactivewindow)\" = $window ]" && echo "ok: the running window comes forward" \
    || fail "the running window stays behind: $(xdotool getactivewindow getwindowname)"
check "windows after a second start" 1 "$(windows)"
symbol_pane
xdotool key --clearmodifiers ctrl+End
click_key 1
check_copied "the keys asked for by the second start" "ab čxţp"
# From behind a minimized window too.
xdotool windowminimize --sync "$window"
"$program" >"$work/second.log" 2>&1 || fail "the second start: exit status $?"
wait_for sh -c "[ \"\$(xdotool getactivewindow)\" = $window ]" && echo "ok: a minimized window comes back" \
    || fail "the minimized window stays minimized"
kill "$other"
wait "$other" 2>/dev/null || true

# --- Nothing typed in the strip under the keys is lost either: it goes
# to the symbol pane, and so do the editing shortcuts.
xdotool windowactivate --sync "$window"
read -r cx cy < <(client_origin)
symbol_pane
xdotool key --clearmodifiers ctrl+End shift+Tab
xdotool type --delay 20 "q"
copy_all
check "typed and copied in the strip" "ab čxţpq" "$(xclip -selection clipboard -o -t UTF8_STRING)"

# --- Closed, it keeps the text for the next start too.
close
start
check_copied "after closing and starting again" "ab čxţpq"
close

finish
