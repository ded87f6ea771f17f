# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by what runs programs built for Windows under Wine: finds Wine,
# or skips (exit 77, as ctest is told), and quiets it.
#
# $wine, $wineserver   the loader and the server
# wine_boot            a fresh prefix in $WINEPREFIX
# windows_path PATH    PATH as Windows programs name it
# wine_without_andika DIR
#                      a Wine whose system fonts lack Andika, so that what
#                      draws the keys is what the program brings
# wine_desktop         after desktop.sh: a desktop of its own
#                      (start_desktop) and a fresh prefix in $work/prefix,
#                      Wine's server ended with the script

wine=$(command -v wine64 || true)
# Debian's wine64 keeps its loader out of PATH.
[ -n "$wine" ] || [ ! -x /usr/lib/wine/wine64 ] || wine=/usr/lib/wine/wine64
[ -n "$wine" ] || { echo "Skipped: needs wine64"; exit 77; }
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver || echo wineserver)

# Of Wine's own messages only the DLLs it could not load: what it takes to
# tell why a program did not start.
export WINEDEBUG=${WINEDEBUG:--all,err+module}
# Without Wine's Mono and Gecko, which it would offer to download.
export WINEDLLOVERRIDES="mscoree,mshtml="

wine_boot() {
    rm -rf "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1
    "$wineserver" --wait
}

wine_desktop() {
    start_desktop
    export WINEPREFIX=$work/prefix
    wine_boot
    trap '"$wineserver" --kill 2>/dev/null || true; cleanup' EXIT
}

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# Wine takes the system's fonts from fontconfig: here only DejaVu's.
wine_without_andika() {
    mkdir -p "$1/fontcache"
    cat >"$1/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$1/fontcache</cachedir>
</fontconfig>
EOF
    export FONTCONFIG_FILE=$1/fonts.conf
    if fc-match -f '%{family}\n' Andika | grep -q Andika; then
        echo "fontconfig still finds Andika" >&2
        exit 1
    fi
}
