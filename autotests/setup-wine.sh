#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows setup as a user meets it, under Wine, in a fresh prefix on a
# display of its own: a silent install, for this user alone; the Start
# menu's shortcut opening the installed program, whose window keeps its
# size; its entry in Apps & features; morvadel typed in the Command
# Prompt; the window program's answers where there is no console; a newer
# setup over a running morvadel installed elsewhere; and silent uninstalls
# that leave nothing behind.
#
# Usage: setup-wine.sh path/to/morvadel-<version>-windows-x86_64-setup.exe VERSION
set -euo pipefail
export LC_ALL=C.UTF-8

setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
version=$2
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/desktop.sh"
needs Xvfb openbox xdotool xclip xprop fc-match
source "$here/wineenv.sh"
[ -f "$setup" ] || { echo "no setup: $setup (scripts/windows makes it)" >&2; exit 1; }
wine_without_andika "$work"

wine_desktop

# What Windows calls a folder, and where it is here.
windows_variable() { "$wine" cmd /c echo "%$1%" | tr -d '\r'; }
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
local_data=$(windows_variable LOCALAPPDATA)
default_folder="$local_data\\Programs\\morvadel"
start_menu="$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
shortcut="$start_menu\\morvadel.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
entry="$uninstall_key\\morvadel"

# The entry's values, NAME=VALUE a line, from the registry's own export:
# `reg query` writes in the console's code page.
registry() { # key
    local file=$work/export.reg
    rm -f "$file"
    "$wine" reg export "$1" "$(windows_path "$file")" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | perl -ne '
        next unless /^"((?:[^"\\]|\\.)*)"=(.*)$/;
        my ($name, $value) = ($1, $2);
        if ($value =~ /^dword:(\w+)$/) { $value = hex $1 } else { $value =~ s/^"|"$//g; $value =~ s/\\(.)/$1/g }
        print "$name=$value\n"'
}
value() { registry "$entry" | sed -n "s/^$1=//p"; }
# The fonts Windows knows of, in its folder and its registry.
system_fonts() {
    ls "$WINEPREFIX/drive_c/windows/Fonts"
    for fonts in 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
                 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Fonts'; do
        "$wine" reg query "$fonts" 2>/dev/null | tr -d '\r' || true
    done
}
# Everything of the user's and the registry's that a setup could touch;
# not the text the program keeps for the user, which an uninstall leaves
# as it leaves the user's documents.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune \
        -o -path '*/AppData/Local/morvadel' -prune -o -print | sort)
    registry "$uninstall_key"
    system_fonts
}
# Waits for every process of the prefix to end, the setup's, the
# uninstaller's and the program's: an uninstaller runs on from a copy of
# itself, and returns at once.
settle() {
    timeout 120 "$wineserver" --wait || fail "the prefix's processes end"
}
program_window() { xdotool search --onlyvisible --name Ithkuil 2>/dev/null | head -1; }
has_program_window() { [ -n "$(program_window)" ]; }
no_program_window() { [ -z "$(program_window)" ]; }

# Windows always has the key of the entries; a fresh Wine, not yet. The
# folder that a user installs into later is theirs.
"$wine" reg add "$uninstall_key" /f >/dev/null 2>&1
# (Wine's shortcuts lose letters outside the code page of its locale.)
elsewhere="$local_data\\My programs\\morvadel"
mkdir -p "$(dirname "$(unix_path "$elsewhere")")"
snapshot >"$work/before"

# --- A silent install, for this user: no administrator, no questions.
"$wine" "$setup" /S && echo "ok: silent install" || fail "silent install: status $?"
settle
folder=$(unix_path "$default_folder")
for file in morvadel.exe morvadel.com uninstall.exe README.txt COPYING.txt "morvadel-$version-source.tar.gz" \
            fonts/Andika-Regular.ttf platforms/qwindows.dll; do
    [ -s "$folder/$file" ] && echo "ok: installed $file" || fail "not installed: $file in $default_folder"
done
# Andika stays the program's own: not among the system's fonts.
if system_fonts | grep -qi andika; then
    fail "Andika is installed into the system"
else
    echo "ok: Andika stays the program's"
fi

# --- Its entry in Apps & features.
check "entry: DisplayName" "morvadel" "$(value DisplayName)"
check "entry: DisplayVersion" "$version" "$(value DisplayVersion)"
check "entry: Publisher" "The morvadel developers" "$(value Publisher)"
check "entry: DisplayIcon" "$default_folder\\morvadel.exe" "$(value DisplayIcon)"
check "entry: InstallLocation" "$default_folder" "$(value InstallLocation)"
check "entry: UninstallString" "\"$default_folder\\uninstall.exe\"" "$(value UninstallString)"
check "entry: QuietUninstallString" "\"$default_folder\\uninstall.exe\" /S" "$(value QuietUninstallString)"
size=$(value EstimatedSize)
used=$(du -sk "$folder" | cut -f1)
((size > used * 9 / 10 && size < used * 11 / 10)) && echo "ok: entry: EstimatedSize, $size KiB" \
    || fail "entry: EstimatedSize $size KiB, the folder holds $used KiB"

# --- The Start menu's shortcut opens the installed program, whose window
# has a fixed size: the window manager is told so.
"$wine" start "$shortcut" || fail "start the shortcut: status $?"
wait_for has_program_window || true
window=$(program_window)
if [ -z "$window" ]; then
    fail "the shortcut opens no window"
else
    check "the shortcut's window" "Ithkuil Virtual Keyboard" "$(title)"
    check_fixed_size "the shortcut's window"
    xdotool windowactivate --sync "$window" key alt+F4
    wait_for no_program_window || fail "the window closes"
fi

# --- "morvadel" typed in the Command Prompt runs morvadel.com, which
# answers before the next prompt, with its exit status.
cd "$folder"
check "cmd /c morvadel --version" "morvadel $version" "$("$wine" cmd /c morvadel --version | tr -d '\r')"
status=0
errors=$("$wine" cmd /c morvadel --foo 2>&1 >/dev/null | tr -d '\r') || status=$?
check "cmd /c morvadel --foo" "morvadel: Unknown option 'foo'. (status 1)" "$errors (status $status)"
# As typed into an interactive Command Prompt, one line after each prompt.
coproc shell { "$wine" cmd 2>&1; }
shell_pid=$shell_PID
upto_prompt() {
    local text= c
    while IFS= read -r -d '' -n 1 -t 30 c <&"${shell[0]}"; do
        text+=$c
        [[ $text == *'>' ]] && break
    done
    printf %s "$text" | tr -d '\r'
}
type_line() { printf '%s\r\n' "$1" >&"${shell[1]}"; upto_prompt; }
upto_prompt >/dev/null
answered=$(type_line 'morvadel --foo')
echoed=$(type_line 'echo status %errorlevel%')
type_line 'exit' >/dev/null || true
wait "$shell_pid" 2>/dev/null || true
grep -q "^morvadel: Unknown option 'foo'.$" <<<"$answered" && echo "ok: the answer comes before the next prompt" \
    || fail "the answer comes before the next prompt: $answered"
grep -q "^status 1$" <<<"$echoed" && echo "ok: %errorlevel% after a bad option" || fail "%errorlevel%: $echoed"
# The window it leaves to morvadel.exe, with the same arguments, quoted
# over again; and it returns at once.
title_asked='Two "words", back\ slashes\'
"$wine" morvadel.com -qwindowtitle "$title_asked" && echo "ok: morvadel.com returns" || fail "morvadel.com: $?"
wait_for has_program_window || true
window=$(xdotool search --onlyvisible --name 'Two' 2>/dev/null | head -1)
if [ -n "$window" ]; then
    # xprop escapes quotes and backslashes.
    check "the arguments morvadel.com hands on" "$title_asked" "$(title | sed 's/\\\(.\)/\1/g')"
    xdotool windowactivate --sync "$window" key alt+F4
    wait_for sh -c "! xdotool search --onlyvisible --name Two | grep -q ." || fail "the window closes"
else
    fail "morvadel.com opens no window"
fi

# --- Started from Explorer or a shortcut, with no console to answer in,
# the window program shows its answer; Ctrl+C copies a message box.
("$wine" start /wait morvadel.exe --foo && echo 0 >"$work/box-status" || echo $? >"$work/box-status") &
wait_for xdotool search --onlyvisible --name '^Morvadel$' || true
box=$(xdotool search --onlyvisible --name '^Morvadel$' 2>/dev/null | head -1)
if [ -n "$box" ]; then
    printf marker | xclip -selection clipboard -i
    xdotool windowactivate --sync "$box" key ctrl+c
    wait_for sh -c '[ "$(xclip -selection clipboard -o)" != marker ]' || true
    grep -q "^Unknown option 'foo'.$" <(xclip -selection clipboard -o | tr -d '\r') \
        && echo "ok: a bad option in a message box" || fail "the message box says: $(xclip -selection clipboard -o)"
    xdotool windowactivate --sync "$box" key Return
    wait_for test -s "$work/box-status" || true
    check "status after the message box" 1 "$(cat "$work/box-status" 2>/dev/null)"
else
    fail "a bad option without a console shows no message box"
fi
cd "$work"

# --- A silent uninstall leaves nothing behind.
"$wine" "$default_folder\\uninstall.exe" /S || fail "silent uninstall: status $?"
settle
wait_for sh -c "! test -e '$folder'" || true
snapshot >"$work/after"
diff "$work/before" "$work/after" >"$work/left" && echo "ok: the uninstall leaves nothing" \
    || fail "the uninstall leaves:"$'\n'"$(cat "$work/left")"

# --- Installed elsewhere, then a newer setup over it while it runs: the
# same folder, one entry, the running program closed first. The entry's
# version is made older, as an older setup would have left it.
# NSIS takes /D= only unquoted, as no Unix command line passes it on to
# Windows when it holds spaces: the Command Prompt takes the line as it is.
cp "$setup" "$work/"
"$wine" cmd /c "$(windows_path "$work/$(basename "$setup")") /S /D=$elsewhere" || fail "install elsewhere: status $?"
settle
"$wine" reg add "$entry" /v DisplayVersion /d 0.9 /f >/dev/null 2>&1
"$wine" start "$shortcut" || fail "start the shortcut: status $?"
wait_for has_program_window || fail "the shortcut opens the program installed elsewhere"
"$wine" "$setup" /S || fail "upgrade: status $?"
settle
no_program_window && echo "ok: the upgrade closes the running program" || fail "the running program is still open"
[ -s "$(unix_path "$elsewhere")/morvadel.exe" ] && [ ! -e "$folder" ] \
    && echo "ok: the upgrade goes where the program is" || fail "the upgrade went elsewhere"
entries=$({ "$wine" reg query "$uninstall_key" 2>/dev/null || true; } | tr -d '\r' | grep -ci 'morvadel' || true)
check "entries after the upgrade" 1 "$entries"
check "entry's version after the upgrade" "$version" "$(value DisplayVersion)"
check "entry's location after the upgrade" "$elsewhere" "$(value InstallLocation)"
# The entry's command line, as Windows runs it: a quoted program, then its
# arguments.
quiet=$(value QuietUninstallString)
quiet_program=${quiet#\"}
quiet_program=${quiet_program%%\"*}
read -ra quiet_arguments <<<"${quiet#\"$quiet_program\"}"
"$wine" "$quiet_program" "${quiet_arguments[@]}" || fail "the entry's QuietUninstallString: status $?"
settle
wait_for sh -c "! test -e '$(unix_path "$elsewhere")'" || true
snapshot >"$work/after"
diff "$work/before" "$work/after" >"$work/left" && echo "ok: the uninstall after the upgrade leaves nothing" \
    || fail "the uninstall after the upgrade leaves:"$'\n'"$(cat "$work/left")"

finish
