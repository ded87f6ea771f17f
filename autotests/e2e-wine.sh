#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows zip as a user meets it, under Wine: unpacked, started on a
# display of its own with a real window manager, in a fresh Wine whose
# system knows no Andika, so that what draws the keys' marks is what the
# zip brings. Every key clicked with the mouse where it shows, the panes
# read back through the clipboard, which Wine hands on to X, as text and
# as HTML; a second start while it runs, and the text kept through a kill.
#
# Usage: e2e-wine.sh path/to/morvadel-<version>-windows-x86_64.zip path/to/keys.tsv
#                   path/to/windowgeometry.exe
set -euo pipefail
export LC_ALL=C.UTF-8

zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
key_file=$2
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/desktop.sh"
needs Xvfb openbox xdotool xclip xprop xwininfo xwd perl cmake fc-match
source "$here/wineenv.sh"
[ -f "$zip" ] || { echo "no zip: $zip (scripts/windows packs it)" >&2; exit 1; }

(cd "$work" && cmake -E tar xf "$zip")
program=$(echo "$work"/morvadel-*-windows-x86_64/morvadel.exe)
[ -f "$program" ] || { echo "no morvadel.exe in $zip" >&2; exit 1; }

wine_without_andika "$work"

wine_desktop
read_geometry "$wine" "$3"
read_keys "$key_file" 2004

window=
started=
"$wine" "$program" >"$work/program.log" 2>&1 &
started=$!
pids+=("$started")
find_window

check "window title" "Ithkuil Virtual Keyboard" "$(title)"
check_fixed_size "the window"

# --- The marks that fonts drop most often, drawn on their keys: each key
# against the key of its bare letter, which shares its baseline. The mark
# must add ink above the letter, over the letter, inside the key.
# The window is mapped before it is painted: the picture counts once two
# taken in turn are the same.
: >"$work/window.xwd"
for _ in $(seq $polls); do
    xwd -id "$window" -silent >"$work/next.xwd"
    cmp -s "$work/next.xwd" "$work/window.xwd" && break
    mv "$work/next.xwd" "$work/window.xwd"
    sleep 0.2
done
marks=$(perl -CS -e '
    my ($xwd, $key_size, $keys, $places) = @ARGV;
    open my $f, "<:raw", $xwd or die "$xwd: $!";
    my $data = do { local $/; <$f> };
    my @h = unpack "N25", $data;
    my ($header, $byte_order, $bytes_per_line, $colours) = @h[0, 7, 12, 19];
    my $bpp = $bytes_per_line / $h[4];
    my $pixels = $header + 12 * $colours;
    sub dark {
        my ($x, $y) = @_;
        my $p = unpack $byte_order ? "N" : "V", substr $data, $pixels + $y * $bytes_per_line + $x * $bpp, 4;
        my ($r, $g, $b) = (($p >> 16) & 255, ($p >> 8) & 255, $p & 255);
        return 0.299 * $r + 0.587 * $g + 0.114 * $b < 128;
    }
    # The ink inside a key, within its frame, as (left, top, right, bottom).
    sub ink {
        my ($kx, $ky) = @_;
        my @box;
        for my $y ($ky + 1 .. $ky + $key_size - 2) {
            for my $x ($kx + 1 .. $kx + $key_size - 2) {
                next unless dark($x, $y);
                @box = ($x, $y, $x, $y) unless @box;
                $box[0] = $x if $x < $box[0]; $box[1] = $y if $y < $box[1];
                $box[2] = $x if $x > $box[2]; $box[3] = $y if $y > $box[3];
            }
        }
        return @box;
    }
    my (%at, %place, %number);
    open my $p, "<", $places or die "$places: $!";
    while (<$p>) { my ($n, $x, $y) = split; $at{$n} = [$x, $y]; }
    open my $k, "<:encoding(UTF-8)", $keys or die "$keys: $!";
    while (<$k>) {
        chomp;
        my ($n, $visible, $caption) = split /\t/;
        next unless defined $visible && $visible eq "yes" && $n =~ /^\d+$/;
        my $text = join "", map { chr hex s/^U\+//r } split / /, $caption;
        $place{$text} = $at{$n};
        $number{$text} = $n;
    }
    for my $marked ("m\x{300}", "\x{142}\x{301}", "q\x{30C}", "y\x{30C}", "\x{157}\x{301}") {
        my $bare = substr $marked, 0, 1;
        my @m = ink(@{$place{$marked}});
        my @b = ink(@{$place{$bare}});
        my $what = "key $number{$marked} ($marked)";
        if (!@m || !@b) { print "FAIL $what: no ink\n"; next; }
        # Both boxes where the marked key is.
        my ($kx, $ky) = @{$place{$marked}};
        my ($bx, $by) = @{$place{$bare}};
        @b = ($b[0] - $bx + $kx, $b[1] - $by + $ky, $b[2] - $bx + $kx, $b[3] - $by + $ky);
        # The ink that the mark adds: above the letter, and within its width.
        # A mark may touch its letter; one that starts on the first row
        # inside the frame of the key is cut off by it.
        my $slack = 2;
        my ($above, $beside) = (0, 0);
        for my $y ($m[1] .. $b[1] - 1) {
            for my $x ($m[0] .. $m[2]) {
                next unless dark($x, $y);
                if ($x >= $b[0] - $slack && $x <= $b[2] + $slack) { $above++ } else { $beside++ }
            }
        }
        my $ok = $above >= 3 && $beside == 0 && $m[1] > $ky + 1;
        print(($ok ? "ok" : "FAIL"), " $what: $above pixels above its letter, $beside beside it, ink from row ",
              $m[1] - $ky, " of the key, the bare letter from row ", $b[1] - $ky, "\n");
    }
' "$work/window.xwd" "$key_size" "$key_file" <(for n in "${!place_of[@]}"; do echo "$n ${place_of[$n]}"; done))
while IFS= read -r line; do
    case $line in
    ok*) echo "ok: marks drawn: ${line#ok }" ;;
    *) fail "marks drawn: ${line#FAIL }" ;;
    esac
done <<<"$marks"

# --- Every visible key, clicked where it shows: the letters in the symbol
# pane, where the focus stays, and their codes in the code pane.
click_every_key
read -r cx cy < <(client_origin)
check_copied "symbol pane" "$captions"
# Wine hands the Windows clipboard's HTML on to X as well.
check_copied_html "$captions"
code_pane
check_copied "code pane" "$codes"

# --- Typed text, then Ctrl+Shift+H: the code pane becomes the HTML of the
# whole symbol pane.
symbol_pane
xdotool key --clearmodifiers ctrl+End
# ">" after b makes no letter of it, so the markup stays as typed.
xdotool type --delay 20 ', <b> & "x"'
xdotool key --clearmodifiers ctrl+shift+h
code_pane
check_copied "code pane after Ctrl+Shift+H" "$codes, &lt;b&gt; &amp; &quot;x&quot;"

# --- Started again while it runs, with Qt Core's files alone: the running
# window takes the arguments, no second window opens, and the text stays.
"$wine" "$program" --keys 2023 >"$work/second.log" 2>&1 && echo "ok: the second start ends" \
    || fail "the second start: exit status $?"
check "windows after a second start" 1 "$(xdotool search --onlyvisible --name Ithkuil | wc -l)"
xdotool windowactivate --sync "$window"
symbol_pane
xdotool key --clearmodifiers ctrl+End
click_key 1
check_copied "the keys the second start asked for" "$captions, <b> & \"x\"p"

# --- Ended without warning a second after typing, and started again: the
# text is back.
sleep 1.2
kill -9 "$started"
wait "$started" 2>/dev/null || true
"$wine" "$program" >"$work/program.log" 2>&1 &
started=$!
pids+=("$started")
find_window
check_copied "the text after a kill" "$captions, <b> & \"x\"p"
close

# --- The title in Windows' language, from the catalogue in the program.
LC_ALL=ru_RU.UTF-8 "$wine" "$program" >"$work/program.log" 2>&1 &
started=$!
pids+=("$started")
find_window
check "window title in Russian" "Виртуальная клавиатура Ithkuil" "$(title)"
close

finish
