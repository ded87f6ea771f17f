#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program as a user meets it: started on a display of its own with a
# real window manager, every key of both sets clicked with the mouse where
# it shows and typed by its sequence, the sample sentences typed, the
# choice of keys made in the window and remembered, and both panes read
# back through the system clipboard.
#
# Usage: e2e.sh path/to/morvadel path/to/keys.tsv path/to/newithkuilkeys.tsv
#               path/to/typedsentences path/to/windowgeometry
set -euo pipefail
export LC_ALL=C.UTF-8

# Made absolute, so that it starts from any directory, and left unresolved
# through links, as a user's shell would start it.
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
key_file=$2
new_key_file=$3
typed_sentences=$4
source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
needs Xvfb openbox xdotool xclip xprop xwininfo perl

start_desktop
read_geometry "$5"
read_keys "$key_file" 2004

window=
started=
# Each start with empty panes, as the checks below expect; keeping.sh
# holds what the program keeps.
start() {
    forget_kept_text
    "$program" "$@" >"$work/program.log" 2>&1 &
    started=$!
    pids+=("$started")
    find_window
}
# The frame's top-left corner: where the program asked the window to go.
frame_origin() {
    local x y l t
    read -r x y < <(client_origin)
    read -r l _ t _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - l)) $((y - t))"
}

# --- Where the window goes, and that it stays the size it was drawn for.
start
check "window title" "Ithkuil Virtual Keyboard" "$(title)"
check "designed position" "$designed_x $designed_y" "$(frame_origin)"
check_fixed_size "the window"
size=$(client_size)
# Read whole before matching: grep -q would stop at the first match and
# leave xprop writing the rest of the icons into a closed pipe.
icons=$(xprop -id "$window" _NET_WM_ICON)
grep -q "Icon (32 x 32)" <<<"$icons" && echo "ok: 32x32 icon" || fail "no 32x32 icon"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
for action in MINIMIZE CLOSE; do
    grep -q "_NET_WM_ACTION_$action\b" <<<"$actions" && echo "ok: can $action" || fail "cannot $action: $actions"
done
for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    grep -q "_NET_WM_ACTION_$action\b" <<<"$actions" && fail "can $action: $actions" || echo "ok: cannot $action"
done
xdotool windowsize "$window" 900 700
sleep 0.2
check "size after a resize request" "$size" "$(client_size)"

# --- Every visible key, clicked where it shows.
click_every_key
read -r cx cy < <(client_origin)

# The focus is back in the symbol pane after every click.
copy_all
check "symbol pane, as text" "$captions" "$(xclip -selection clipboard -o -t UTF8_STRING)"
check_copied_html "$captions"

code_pane
copy_all
copied_codes=$(xclip -selection clipboard -o -t UTF8_STRING)
check "code pane" "$codes" "$copied_codes"
check "code pane decodes to the symbol text" "$captions" "$(decode_html <<<"$copied_codes")"

# Undo and redo with the keys a user presses: the last click is one step
# of both panes, taken back and brought back from either.
xdotool key --clearmodifiers ctrl+z
check_copied "code pane after Ctrl+Z" "${codes%"$last_code"}"
symbol_pane
check_copied "symbol pane after Ctrl+Z in the code pane" "${captions%"$last_caption"}"
xdotool key --clearmodifiers ctrl+shift+z
check_copied "symbol pane after Ctrl+Shift+Z" "$captions"
code_pane
check_copied "code pane after Ctrl+Shift+Z in the symbol pane" "$codes"
symbol_pane

# Typed letters, markup and a new line, then Ctrl+Shift+H: the code pane
# becomes the HTML of everything in the symbol pane, the keys' letters as
# the clicks wrote them, and the line break as one that a page shows too.
xdotool key --clearmodifiers ctrl+End
# ">" after b makes no letter of it, so the markup stays as typed.
xdotool type --delay 20 ', <b> & "x"'
xdotool key --clearmodifiers Return
xdotool type --delay 20 'y'
xdotool key --clearmodifiers ctrl+shift+h
code_pane
copy_all
copied_codes=$(xclip -selection clipboard -o -t UTF8_STRING)
check "code pane after Ctrl+Shift+H" "$codes, &lt;b&gt; &amp; &quot;x&quot;<br>"$'\n'"y" "$copied_codes"
check "HTML of All Text decodes to them" "$captions, <b> & \"x\""$'\n'"y" "$(decode_html <<<"$copied_codes")"

# Typing on the focused first key goes to the end of the symbol text, where
# the caret is; the focus stays on the key, so that Space then presses it.
symbol_pane
xdotool key --clearmodifiers ctrl+End Tab
xdotool type --delay 20 'qz'
xdotool key --clearmodifiers BackSpace
xdotool type --delay 20 'w'
xdotool key --clearmodifiers space
symbol_pane
check_copied "typed on a focused key" "$captions, <b> & \"x\""$'\n'"yqw$first_caption"

# Ctrl+Shift+H with the code pane dragged shut opens it again.
x=$((cx + designed_width / 2))
xdotool mousemove $x $((cy + bar_y + bar_height / 2)) mousedown 1 sleep 0.1 \
    mousemove $x $((cy + panel_y + key_size)) sleep 0.1 mousemove $x $((cy + designed_height)) sleep 0.1 mouseup 1
xdotool key --clearmodifiers ctrl+shift+h
code_pane
check_copied "Ctrl+Shift+H opens the shut code pane" "$codes, &lt;b&gt; &amp; &quot;x&quot;<br>"$'\n'"yqw$first_code"
close

# What typing every key of the set whose file read_keys read last gives:
# $typed, each key's sequence after a space (the glottal stop after a
# letter), and $wanted, each key's letter after a space.
key_sequences() { # set
    local number sequence
    typed=
    wanted=
    while IFS=$'\t' read -r number _ _ sequence; do
        if [ "${caption_of[$number]}" == "’" ]; then
            typed+="a$sequence "
            wanted+="a’ "
        else
            typed+="$sequence "
            wanted+="${caption_of[$number]} "
        fi
    done < <("$program" --keys "$1" --list-keys)
}

# --- Every key typed on the computer's keyboard: its sequence, after a
# space, then an Ithkuil sentence with marks, capitals and punctuation.
start
key_sequences 2004
typed+="Tram-ml<o=i hha^smar^pt<ukto^x. Mr^r^al li, iolmawo/t<."
wanted+="Tram-mļöi hhâsmařpţuktôx. Mřřal li, iolmawóţ."
xdotool type --delay 15 "$typed"
check_copied "every key typed by its sequence, and a sentence" "$wanted"
# Backspace right after a conversion gives back what was typed.
xdotool key --clearmodifiers ctrl+End
xdotool type --delay 20 " c'"
xdotool key --clearmodifiers BackSpace
check_copied "Backspace after c' gives back c'" "$wanted c'"
# Ctrl+Shift+M turns it off.
xdotool key --clearmodifiers ctrl+End ctrl+shift+m
xdotool type --delay 20 " a/"
check_copied "Ctrl+Shift+M turns marks after letters off" "$wanted c' a/"
# Back on, as the next starts expect: the choice is remembered.
xdotool key --clearmodifiers ctrl+shift+m
close

# --- Writing in the middle of a word, copying the codes, undoing a click
# and writing more lines than the pane shows, in a fresh window.
start
read -r cx cy < <(client_origin)

# Each letter goes where the one before it ended.
symbol_pane
xdotool type --delay 20 abc
xdotool key --clearmodifiers Home Right
click_key 44
click_key 77
check_copied "two clicks in the middle of a word" "aţäbc"
xdotool key --clearmodifiers End

# The codes copied out of the code pane stay: the next code goes after them.
code_pane
check_copied "code pane before copying" "&#355;&auml;"
click_key 1
code_pane
check_copied "a click after the codes were copied" "&#355;&auml;c"

# One Ctrl+Z takes the click back from both panes.
xdotool key --clearmodifiers ctrl+z
check_copied "code pane after undoing a click" "&#355;&auml;"
symbol_pane
check_copied "symbol pane after undoing a click" "aţäbc"

# The caret stays in sight after each new line: a click at the foot of the
# pane lands on the last line, not on one the view jumped back to.
copy_all
lines=$(xclip -selection clipboard -o -t UTF8_STRING)
xdotool key --clearmodifiers ctrl+End
for i in 1 2 3 4 5 6 7 8; do
    lines+=$'\n'"line$i"
    xdotool key --clearmodifiers Return
    xdotool type --delay 20 "line$i"
done
xdotool key --clearmodifiers Return
xdotool mousemove $((cx + designed_width / 2)) $((cy + bar_y - 7)) click 1
xdotool type --delay 20 X
check_copied "typed at the foot of the pane after many lines" "$lines"$'\n'"X"
close

# --- The New Ithkuil keys, chosen in the strip with the keyboard alone:
# the text stays, and every key types its letter and its code.
start
read -r cx cy < <(client_origin)
symbol_pane
xdotool type --delay 20 "la "
# Shift+Tab from the symbol pane reaches the marks, then the keys shown;
# Right chooses the others.
xdotool key --clearmodifiers shift+Tab shift+Tab Right
symbol_pane
check_copied "the text stays when the keys change" "la "
xdotool key --clearmodifiers ctrl+End
read_keys "$new_key_file" 2023
click_every_key
check_copied "every New Ithkuil key clicked" "la $captions"
code_pane
check_copied "every New Ithkuil key's code" "$codes"
close

# --- Remembered at the next start: every key typed by its sequence and
# the sample sentences typed as their writers type them, with the New
# Ithkuil marks.
start
read -r cx cy < <(client_origin)
click_key 1
check_copied "the New Ithkuil keys at the next start" "p"
xdotool key --clearmodifiers ctrl+End
key_sequences 2023
typed="${typed% }"
wanted="p${wanted% }"
xdotool type --delay 6 "$typed"
# Each sentence on a line of its own.
while IFS=$'\t' read -r keys text; do
    xdotool key --clearmodifiers Return
    xdotool type --delay 6 "$keys"
    wanted+=$'\n'"$text"
done < <("$typed_sentences" --samples 2023)
check_copied "every New Ithkuil key by its sequence, and the sample sentences" "$wanted"
xdotool key --clearmodifiers ctrl+End
# One click in the strip brings back the 2004 keys, and their marks.
read -r _ height <<<"$(client_size | tr x ' ')"
xdotool mousemove $((cx + 10)) $((cy + (designed_height + height) / 2)) click 1
xdotool type --delay 20 " th"
check_copied "the 2004 marks, one click away" "$wanted tʰ"
close

# --- --keys shows a set for its run only: the choice made in the window
# stays for the next start.
start --keys 2023
read -r cx cy < <(client_origin)
click_key 1
check_copied "--keys 2023" "p"
close
start
read -r cx cy < <(client_origin)
click_key 1
check_copied "the choice made in the window, after a run with --keys" "c"
close

# --- -geometry moves the window, and does not resize it.
start -geometry 500x500+300+150
check "position from -geometry" "300 150" "$(frame_origin)"
check "client size with -geometry" "$size" "$(client_size)"
close

# --- The title in the desktop's language.
LC_ALL=ru_RU.UTF-8 start
check "window title in Russian" "Виртуальная клавиатура Ithkuil" "$(title)"
close

finish
