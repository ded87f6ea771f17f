# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the tests that drive the real program, and by
# scripts/screenshot: a desktop of its own, a virtual display with a window
# manager, in a scratch home that goes when the test ends.
#
# needs TOOL...      skips the test (exit 77, as ctest is told) without one
# wait_for CMD...    polls CMD until it succeeds, for up to 30 seconds
# start_desktop      Xvfb and openbox; exports DISPLAY
# $work, $pids       the scratch folder; processes to end with the test
# forget_kept_text   the text the program kept at its last run goes, so
#                    that it starts with empty panes
#
# Then, for the program's window:
# check WHAT EXPECTED ACTUAL, fail WHAT; finish: exit 1 after any failure
# read_geometry COMMAND...
#                    the window's figures, from the windowgeometry tool
#                    that COMMAND runs: $designed_width, $designed_height,
#                    $panel_y, $key_size and the others it prints
# read_keys FILE SET the visible keys from one of the tests' key files,
#                    where SET's keys show: $captions, $codes, $places,
#                    the first and last key's $first_caption, $first_code,
#                    $last_caption and $last_code, and $caption_of and
#                    $place_of each key by number
# find_window        waits for the program's window, framed: $window
# close              closes it; the program started last, $started, ends
# title              what the task bar shows
# client_origin      the window's client area on the screen, as "X Y"
# client_size        its size, as "WxH"
# check_fixed_size WHAT
#                    the client area is as drawn, with the strip under the
#                    keys, and the window manager is told it is fixed
# click_key N        clicks key N where it shows, as a hand clicks it
# symbol_pane, code_pane
#                    clicks in the middle of that pane, once $cx and $cy
#                    say where the client area is
# click_every_key    clicks every visible key where it shows, in key order
# copy_all, check_copied WHAT EXPECTED
#                    Ctrl+A Ctrl+C in the focused pane, read back
# check_copied_html EXPECTED
#                    the symbol pane's copy as HTML: its text, face and size
# decode_html        HTML character references and tags off, characters left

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
export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
       XDG_DATA_HOME=$work/data
forget_kept_text() {
    rm -f "$XDG_DATA_HOME/morvadel/morvadel/text.json"
}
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

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/virtualdisplay.sh"
start_display() {
    start_xvfb 1024x768x24 "$work/xvfb.log" || return 1
    pids+=("$xvfb")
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

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { # what expected actual
    if [ "$2" == "$3" ]; then echo "ok: $1"; else fail "$1"$'\n  expected: '"$2"$'\n  actual:   '"$3"; fi
}
finish() {
    if ((failures > 0)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}

# The figures the window is made of, as the program states them, rather
# than copies of them here. A Windows build prints its lines with a carriage
# return; anything that is not a plain figure stops the test.
read_geometry() {
    geometry=("$@")
    local figures line
    figures=$("${geometry[@]}" | tr -d '\r') || { echo "no window geometry from ${geometry[*]}" >&2; exit 1; }
    while IFS= read -r line; do
        [[ $line =~ ^[a-z_]+=([0-9]+|\'[^\']*\')$ ]] || { echo "not a figure: $line" >&2; exit 1; }
        eval "$line"
    done <<<"$figures"
}

# The visible keys as users see them, from the tests' key file: caption
# and code, in key order, and where the program puts each in the client
# area.
read_keys() {
    local number x y visible caption code cp
    declare -A at=()
    while read -r number x y; do at[$number]="$x $y"; done < <("${geometry[@]}" --keys "$2" | tr -d '\r')
    captions=
    codes=
    first_caption=
    first_code=
    places=()
    last_caption=
    last_code=
    declare -gA caption_of=() place_of=()
    while IFS=$'\t' read -r number visible caption code; do
        [[ $number =~ ^[0-9]+$ && $visible == yes ]] || continue
        last_caption=
        for cp in $caption; do last_caption+=$(printf "\\U${cp#U+}"); done
        caption_of[$number]=$last_caption
        [ -n "${at[$number]:-}" ] || { echo "no key $number among the $2 keys" >&2; exit 1; }
        place_of[$number]=${at[$number]}
        last_code=$code
        first_caption=${first_caption:-$last_caption}
        first_code=${first_code:-$code}
        captions+=$last_caption
        codes+=$code
        places+=("${at[$number]}")
    done <"$1"
    ((${#places[@]} > 0)) || { echo "no visible keys in $1" >&2; exit 1; }
}

# The program's window: its title names the language whatever the locale.
find_window() {
    wait_for xdotool search --onlyvisible --name Ithkuil || true
    window=$(xdotool search --onlyvisible --name Ithkuil 2>/dev/null | head -1 || true)
    [ -n "$window" ] || { echo "no window" >&2; cat "$work/program.log" >&2; exit 1; }
    # The window manager frames the window after mapping it.
    wait_for sh -c "xprop -id $window _NET_FRAME_EXTENTS | grep -q ="
}
# What the task bar shows.
title() {
    xprop -id "$window" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//'
}
# The client area's top-left corner on the screen, as "X Y".
client_origin() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}

# The client area's size, as "WxH".
client_size() {
    xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'
}
# The window as it was drawn above the strip under the keys, which the
# widget tests hold to its figures; the strip is a line of the window's
# font with room above and below, whose height in pixels is the widget
# tests' to hold.
check_fixed_size() {
    local size hints width height
    size=$(client_size)
    width=${size%x*}
    height=${size#*x}
    check "$1: width" "$designed_width" "$width"
    ((height >= designed_height + 16 && height <= designed_height + 48)) \
        && echo "ok: $1: height, $designed_height and a strip of $((height - designed_height))" \
        || fail "$1: height $height, not $designed_height and a strip"
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    check "$1: smallest size" "$width by $height" "$(sed -n 's/.*minimum size: //p' <<<"$hints")"
    check "$1: largest size" "$width by $height" "$(sed -n 's/.*maximum size: //p' <<<"$hints")"
}

click_key() {
    local cx cy x y
    read -r cx cy < <(client_origin)
    read -r x y <<<"${place_of[$1]}"
    xdotool mousemove $((cx + x + key_size / 2)) $((cy + y + key_size / 2)) mousedown 1 mouseup 1 sleep 0.05
}
symbol_pane() { xdotool mousemove $((cx + designed_width / 2)) $((cy + bar_y / 2)) click 1; }
code_pane() { xdotool mousemove $((cx + designed_width / 2)) $((cy + code_pane_y + code_pane_height / 2)) click 1; }
click_every_key() {
    local cx cy x y place
    read -r cx cy < <(client_origin)
    # A pause after each release, as a hand makes: the toolkit folds pointer
    # motion together, and a move straight after a release can carry the
    # release off the key.
    local clicks=()
    for place in "${places[@]}"; do
        read -r x y <<<"$place"
        clicks+=(mousemove $((cx + x + key_size / 2)) $((cy + y + key_size / 2)) mousedown 1 mouseup 1 sleep 0.05)
    done
    xdotool "${clicks[@]}"
}

# Alt+F4 asks the window to close, as the title bar's button does; the
# program started last ($started) must end, and end well.
close() {
    xdotool windowactivate --sync "$window" key alt+F4
    local _
    for _ in $(seq $polls); do kill -0 "$started" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$started" 2>/dev/null; then
        fail "closing the window ends the program"
        kill "$started"
    fi
    wait "$started" && echo "ok: closing the window ends the program" || fail "exit status $?"
    # Qt's warnings go to the terminal: each one is a fault of ours.
    if [ -s "$work/program.log" ]; then
        fail "the program wrote to its terminal:"
        cat "$work/program.log" >&2
    else
        echo "ok: nothing on the terminal"
    fi
}

# What the clipboard holds once the window has answered Ctrl+A Ctrl+C:
# a marker owns the clipboard first, so that old contents never pass for new.
copy_all() {
    local marker="morvadel-marker-$RANDOM$RANDOM"
    printf %s "$marker" | xclip -selection clipboard -i
    wait_for sh -c "[ \"\$(xclip -selection clipboard -o)\" = '$marker' ]"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    local _
    for _ in $(seq $polls); do
        [ "$(xclip -selection clipboard -o 2>/dev/null)" != "$marker" ] && return 0
        sleep 0.05
    done
    fail "the window copied nothing"
    return 1
}

# Copies the focused pane and checks its text.
check_copied() {
    copy_all
    check "$1" "$2" "$(xclip -selection clipboard -o -t UTF8_STRING)"
}
# The symbol pane's copy as HTML, as word processors take it: the letters,
# in the symbol face at the pane's size, or a word processor shows them
# in its own.
check_copied_html() {
    local html
    html=$(xclip -selection clipboard -o -t text/html)
    check "symbol pane, as HTML, read as text" "$1" "$(decode_html <<<"$html")"
    grep -qF "font-family:'$face'" <<<"$html" && echo "ok: HTML names the face" \
        || fail "HTML does not name the face: $html"
    grep -qF "font-size:${face_pixels}px" <<<"$html" && echo "ok: HTML gives the face's size" \
        || fail "HTML does not give the face's size: $html"
}
# HTML character references and tags off, characters left.
decode_html() {
    perl -CS -0777 -pe '
        s/.*<!--StartFragment-->(.*)<!--EndFragment-->.*/$1/s;
        s/<[^>]*>//g;
        my %named = (ccedil => 0xE7, Iacute => 0xCD, Igrave => 0xCC, auml => 0xE4, acirc => 0xE2,
                     agrave => 0xE0, aacute => 0xE1, iuml => 0xEF, icirc => 0xEE, igrave => 0xEC,
                     iacute => 0xED, ouml => 0xF6, ocirc => 0xF4, ograve => 0xF2, oacute => 0xF3,
                     euml => 0xEB, ecirc => 0xEA, egrave => 0xE8, eacute => 0xE9, uuml => 0xFC,
                     ucirc => 0xFB, ugrave => 0xF9, uacute => 0xFA, yuml => 0xFF, oslash => 0xF8,
                     macr => 0xAF, nbsp => 0xA0, quot => 0x22, apos => 0x27, lt => 0x3C, gt => 0x3E);
        s/&#x([0-9a-fA-F]+);/chr(hex $1)/ge;
        s/&#([0-9]+);/chr($1)/ge;
        s/&([a-zA-Z]+);/exists $named{$1} ? chr($named{$1}) : "&$1;"/ge;
        s/&amp;/&/g;'
}
