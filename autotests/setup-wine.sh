#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows setup as a user meets it, under Wine, in a fresh prefix on a
# display of its own: a silent install, for this user alone; the Start
# menu's shortcut opening the installed program, whose window keeps its
# size; its entry in Apps & features; morvadel typed in the Command
# Prompt from any folder; the window program's answers where there is no
# console; a newer setup into another folder than a running morvadel's,
# which asks first; an older one, which asks too; and uninstalls that leave
# nothing behind but the settings, unless told to take them.
#
# Usage: setup-wine.sh path/to/morvadel-<version>-windows-x86_64-setup.exe VERSION QT_VERSION
#                      path/to/windowgeometry.exe
set -euo pipefail
export LC_ALL=C.UTF-8

setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
version=$2
qt_version=$3
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/desktop.sh"
needs Xvfb openbox xdotool xclip xprop fc-match python3
source "$here/wineenv.sh"
[ -f "$setup" ] || { echo "no setup: $setup (scripts/windows makes it)" >&2; exit 1; }
wine_without_andika "$work"

wine_desktop
# The window's figures, from the tool in the build, beside its Qt.
read_geometry "$wine" "$4"

# What Windows calls a folder, and where it is here.
windows_variable() { "$wine" cmd /c echo "%$1%" | tr -d '\r'; }
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
local_data=$(windows_variable LOCALAPPDATA)
default_folder="$local_data\\Programs\\morvadel"
start_menu="$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
shortcut="$start_menu\\morvadel.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
entry="$uninstall_key\\morvadel"
app_paths='HKCU\Software\Microsoft\Windows\CurrentVersion\App Paths'
settings='HKCU\Software\morvadel'

# The entry's values, NAME=VALUE a line (@ names the default), from the
# registry's own export:
# `reg query` writes in the console's code page.
registry() { # key
    local file=$work/export.reg
    rm -f "$file"
    "$wine" reg export "$1" "$(windows_path "$file")" /y >/dev/null 2>&1 || return 0
    # A long value goes on over lines that end in a backslash; one that
    # Windows expands (hex(2), as PATH is) is UTF-16 in hexadecimal.
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | perl -0pe 's/\\\n\s*//g' | perl -MEncode -ne '
        next unless /^(?:"((?:[^"\\]|\\.)*)"|(@))=(.*)$/;
        my ($name, $value) = ($1 // $2, $3);
        if ($value =~ /^dword:(\w+)$/) {
            $value = hex $1;
        } elsif ($value =~ /^hex\(2\):(.*)$/) {
            $value = Encode::encode("UTF-8", Encode::decode("UTF-16LE", pack("C*", map { hex } split /,/, $1)));
            $value =~ s/\0+$//;
        } else {
            $value =~ s/^"|"$//g; $value =~ s/\\(.)/$1/g;
        }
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
    registry "$app_paths"
    registry 'HKCU\Environment'
    registry "$settings"
    system_fonts
}
user_path() { registry 'HKCU\Environment' | sed -n 's/^Path=//p'; }
# Keys for a setup's pages and message boxes, each button's underlined
# letter, with time for each page to show.
press_on() { # KEY...
    local key
    for key in "$@"; do
        sleep 1
        xdotool key "$key"
    done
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
check "App Paths" "$default_folder\\morvadel.exe" "$(registry "$app_paths" | sed -n 's/^@=//p')"
check "App Paths' folder" "$default_folder" "$(registry "$app_paths" | sed -n 's/^Path=//p')"
check "the user's PATH" "$default_folder" "$(user_path)"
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
# answers before the next prompt, with its exit status; from any folder,
# through the user's PATH.
cd "$work"
check "cmd /c morvadel --version, elsewhere" "morvadel $version"$'\n'"Qt $qt_version" \
    "$("$wine" cmd /c morvadel --version | tr -d '\r')"
cd "$folder"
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
# The window, which Qt warns of its style for, writes nothing to the
# console once the prompt is back: in a Command Prompt on a terminal, as
# Wine gives it a console only there. What the terminal shows, with its
# escapes taken out.
transcript=$(python3 - "$wine" <<'END' | perl -pe 's/\e\[[0-9;?]*[A-Za-z]//g; s/\e\][^\a]*\a//g; s/\r//g'
import os, pty, select, subprocess, sys, time
pid, terminal = pty.fork()
if pid == 0:
    os.execv(sys.argv[1], [sys.argv[1], "cmd"])
shown = b""
def read_for(seconds, until=None):
    global shown
    end = time.time() + seconds
    while time.time() < end and not (until and until()):
        if select.select([terminal], [], [], 0.2)[0]:
            try:
                shown += os.read(terminal, 65536)
            except OSError:
                return
def window():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Ithkuil"],
                          capture_output=True, text=True).stdout.split()
read_for(10, lambda: shown.rstrip().endswith(b">"))
os.write(terminal, b"morvadel -style nosuchstyle\r")
read_for(30, window)
read_for(3)
for w in window():
    subprocess.run(["xdotool", "windowactivate", "--sync", w, "key", "alt+F4"])
read_for(10, lambda: not window())
os.write(terminal, b"echo after\r")
read_for(3)
os.write(terminal, b"exit\r")
read_for(3)
sys.stdout.write(shown.decode("utf-8", "replace"))
END
)
grep -q "^after$" <<<"$transcript" || fail "the Command Prompt on a terminal: $transcript"
! grep -q "QApplication\|qt\.qpa" <<<"$transcript" && echo "ok: the window writes nothing to the console" \
    || fail "the window writes to the console:"$'\n'"$transcript"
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
wait_for xdotool search --onlyvisible --name '^morvadel$' || true
box=$(xdotool search --onlyvisible --name '^morvadel$' 2>/dev/null | head -1)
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

# --- A silent uninstall leaves nothing behind but the settings, which are
# the user's.
"$wine" reg add "$settings\\morvadel" /v keys /d 2023 /f >/dev/null 2>&1
"$wine" "$default_folder\\uninstall.exe" /S || fail "silent uninstall: status $?"
settle
wait_for sh -c "! test -e '$folder'" || true
check "the settings after a silent uninstall" "keys=2023" "$(registry "$settings")"
"$wine" reg delete "$settings" /f >/dev/null 2>&1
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

# --- The user's upgrade into another folder than the running program's:
# asked before it is closed, asked again on Try Again while it still runs,
# closed on Continue; the old folder goes, uninstaller and all.
setup_title='^morvadel Setup'
# The windows on the desktop, as the window manager lists them: "id name"
# a line.
desktop_windows() {
    local w
    for w in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        echo "$((w)) $(xdotool getwindowname "$((w))" 2>/dev/null)"
    done
}
# A window of that title other than those given: a message box over the
# setup's pages.
other_window() {
    local w name
    while read -r w name; do
        [[ $name =~ $setup_title ]] || continue
        [[ " $* " == *" $w "* ]] || { echo "$w"; return 0; }
    done < <(desktop_windows)
    return 1
}
"$wine" reg add "$entry" /v DisplayVersion /d 0.9 /f >/dev/null 2>&1
old_uninstaller=$work/old-uninstall.exe
cp "$(unix_path "$elsewhere")/uninstall.exe" "$old_uninstaller"
"$wine" start "$shortcut" || fail "start the shortcut: status $?"
wait_for has_program_window || fail "the shortcut opens the program installed elsewhere"
("$wine" "$setup" "/D=$default_folder" && echo 0 >"$work/upgrade-status" || echo $? >"$work/upgrade-status") &
wait_for other_window || fail "the setup shows no window"
wizard=$(other_window)
# Next on the welcome and the licence, Install on the folder's page: each
# button by its underlined letter.
xdotool windowactivate --sync "$wizard"
press_on alt+n alt+n alt+i
if wait_for other_window "$wizard"; then
    box=$(other_window "$wizard")
    has_program_window && echo "ok: the upgrade asks before closing the program" \
        || fail "the program closed before the question"
    xdotool windowactivate --sync "$box"
    press_on t
    if wait_for other_window "$wizard" "$box"; then
        has_program_window && echo "ok: Try Again asks again while it runs" || fail "Try Again closed the program"
        xdotool windowactivate --sync "$(other_window "$wizard" "$box")"
        press_on c
        wait_for no_program_window && echo "ok: Continue closes the program" || fail "Continue left the program open"
    else
        fail "Try Again, with the program running, asks nothing"
    fi
else
    fail "the upgrade asks nothing of a program running from the old folder; the windows:"$'\n'"$(desktop_windows)"
fi
# Finish, once installed. (Wine's user is an administrator, whom the
# finish page offers no start.)
installed_in() { [ "$(value InstallLocation)" = "$1" ]; }
wait_for installed_in "$default_folder" || true
sleep 2
xdotool windowactivate --sync "$wizard" 2>/dev/null || true
press_on alt+f
wait_for test -s "$work/upgrade-status" || true
settle
check "status of the upgrade into another folder" 0 "$(cat "$work/upgrade-status" 2>/dev/null)"
[ ! -e "$(unix_path "$elsewhere")" ] && echo "ok: the old folder is gone" \
    || fail "the old folder holds: $(ls "$(unix_path "$elsewhere")")"
[ -s "$folder/morvadel.exe" ] && echo "ok: installed in the folder chosen" || fail "nothing in $default_folder"
entries=$({ "$wine" reg query "$uninstall_key" 2>/dev/null || true; } | tr -d '\r' | grep -ci 'morvadel' || true)
check "entries after the upgrade into another folder" 1 "$entries"
check "entry's location after the upgrade into another folder" "$default_folder" "$(value InstallLocation)"
check "the user's PATH after the upgrade into another folder" "$default_folder" "$(user_path)"

# An uninstaller of the old folder, had one been left there, takes nothing
# of the new install away.
mkdir -p "$(unix_path "$elsewhere")"
cp "$old_uninstaller" "$(unix_path "$elsewhere")/uninstall.exe"
"$wine" "$elsewhere\\uninstall.exe" /S || fail "the old uninstaller: status $?"
settle
check "entry's location after an old uninstaller" "$default_folder" "$(value InstallLocation)"
[ -f "$(unix_path "$shortcut")" ] && echo "ok: the shortcut stays" || fail "an old uninstaller removed the shortcut"
check "App Paths after an old uninstaller" "$default_folder\\morvadel.exe" "$(registry "$app_paths" | sed -n 's/^@=//p')"
check "the user's PATH after an old uninstaller" "$default_folder" "$(user_path)"

# --- An older setup than the version installed: silent, it refuses, with
# status 1, unless told /ALLOWDOWNGRADE; otherwise it asks, No by default.
"$wine" reg add "$entry" /v DisplayVersion /d 99.0 /f >/dev/null 2>&1
status=0
"$wine" "$setup" /S || status=$?
settle
check "status of a silent downgrade" 1 "$status"
check "entry's version after a refused downgrade" "99.0" "$(value DisplayVersion)"
("$wine" "$setup" && echo 0 >"$work/downgrade-status" || echo $? >"$work/downgrade-status") &
if wait_for other_window; then
    echo "ok: a downgrade asks"
    xdotool windowactivate --sync "$(other_window)"
    press_on Return
    wait_for test -s "$work/downgrade-status" || true
    check "status of a downgrade answered No" 1 "$(cat "$work/downgrade-status" 2>/dev/null)"
else
    fail "a downgrade asks nothing"
fi
settle
"$wine" "$setup" /S /ALLOWDOWNGRADE || fail "a silent downgrade with /ALLOWDOWNGRADE: status $?"
settle
check "entry's version after /ALLOWDOWNGRADE" "$version" "$(value DisplayVersion)"

# --- Uninstalled as Apps & features does it, the user saying Yes to
# removing the settings: nothing is left.
"$wine" reg add "$settings\\morvadel" /v keys /d 2023 /f >/dev/null 2>&1
uninstall=$(value UninstallString)
uninstall=${uninstall#\"}
uninstall=${uninstall%\"}
setup_title='^morvadel Uninstall'
"$wine" "$uninstall" || fail "the entry's UninstallString: status $?"
if wait_for other_window; then
    wizard=$(other_window)
    xdotool windowactivate --sync "$wizard"
    press_on alt+u
    if wait_for other_window "$wizard"; then
        echo "ok: the uninstall offers to remove the settings"
        xdotool windowactivate --sync "$(other_window "$wizard")"
        press_on y
    else
        fail "the uninstall does not offer to remove the settings"
    fi
    wait_for sh -c "! test -e '$folder'" || true
    sleep 1
    xdotool windowactivate --sync "$wizard" 2>/dev/null || true
    press_on alt+c
else
    fail "the uninstall shows no window"
fi
settle
snapshot >"$work/after"
diff "$work/before" "$work/after" >"$work/left" && echo "ok: the uninstall after the upgrades leaves nothing" \
    || fail "the uninstall after the upgrades leaves:"$'\n'"$(cat "$work/left")"

finish
