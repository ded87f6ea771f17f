#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# keymanibus.sh KMP RECEIVER TYPEDSENTENCES: the Keyman keyboards as a
# Debian user meets them, through ibus-keyman: the package unpacked where
# Keyman for Linux finds a user's keyboards, IBus on a desktop and a
# session bus of its own, and each set's sample sentences typed with
# xdotool into a Qt text field (RECEIVER) with that set's keyboard on. What
# the field holds must be the sentences, exactly. Skips (exit 77), saying
# why, where IBus, ibus-keyman or Qt's IBus plugin is missing.
set -euo pipefail
kmp=$1 receiver=$2 typed=$3

for tool in dbus-run-session ibus-daemon ibus; do
    command -v "$tool" >/dev/null || { echo "Skipped: needs $tool (Debian's ibus)"; exit 77; }
done
engine_program=$(ls /usr/libexec/ibus-engine-keyman /usr/lib/ibus/ibus-engine-keyman 2>/dev/null | head -1 || true)
[ -n "$engine_program" ] || { echo "Skipped: needs ibus-keyman"; exit 77; }
ls /usr/lib/*/qt6/plugins/platforminputcontexts/libibusplatforminputcontextplugin.so >/dev/null 2>&1 \
    || { echo "Skipped: needs Qt's IBus plugin (qt6-base's)"; exit 77; }
# IBus talks over the session bus: one of the test's own.
if [ -z "${MORVADEL_KEYMAN_SESSION:-}" ]; then
    MORVADEL_KEYMAN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"
needs xdotool openbox xprop
start_desktop

# Where Keyman for Linux looks for a user's keyboards.
keyboards=${XDG_DATA_HOME:-$HOME/.local/share}/keyman/morvadel_ithkuil
mkdir -p "$keyboards" "${XDG_CACHE_HOME:-$HOME/.cache}"
(cd "$keyboards" && cmake -E tar xf "$kmp")
ibus-daemon --panel=disable --daemonize --replace >"$work/ibus.log" 2>&1
wait_for ibus list-engine || { echo "IBus did not start:" >&2; cat "$work/ibus.log" >&2; exit 1; }
pids+=("$(pgrep -n -x ibus-daemon || true)")

for set in 2004 2023; do
    case $set in
    2004) id=morvadel_ithkuil ;;
    2023) id=morvadel_new_ithkuil ;;
    esac
    engine=$(ibus list-engine | grep -o "[^ ]*:$keyboards/$id\.kmx" | head -1 || true)
    if [ -z "$engine" ]; then
        fail "IBus does not list the keyboard $id"
        continue
    fi
    QT_IM_MODULE=ibus "$receiver" >"$work/typed-$set.txt" 2>"$work/receiver-$set.log" &
    app=$!
    wait_for xdotool search --name '^imreceiver$' || { fail "no window for $set"; kill $app; continue; }
    window=$(xdotool search --name '^imreceiver$' | head -1)
    xdotool windowactivate --sync "$window"
    ibus engine "$engine"
    expected=
    while IFS=$'\t' read -r keys text; do
        xdotool type --delay 15 "$keys"
        xdotool key Return
        expected+=$text$'\n'
    done < <("$typed" --samples $set)
    xdotool key ctrl+q
    for _ in $(seq $polls); do kill -0 $app 2>/dev/null || break; sleep 0.05; done
    kill $app 2>/dev/null || true
    check "the $set sample sentences through $id in IBus" "$expected" "$(cat "$work/typed-$set.txt")"$'\n'
done
ibus exit >/dev/null 2>&1 || true
finish
