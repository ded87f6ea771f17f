#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows zip as it is handed out: one folder, morvadel.exe stripped
# with its version and icon, every DLL that a program or plugin in it
# loads from Qt or the compiler beside it and none that nothing loads, and
# the translations, fonts and notices.
#
# Usage: checkzip.sh ZIP VERSION OBJDUMP RC_COMPILER DLL_DIR...
# DLL_DIR: where Qt's and the compiler's DLLs come from; a DLL found in
# none of them is the system's.
set -euo pipefail
zip=$1 version=$2 objdump=$3 windres=$4
shift 4
dll_dirs=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

[ -f "$zip" ] || { echo "no zip: $zip (scripts/windows packs it)" >&2; exit 1; }
(cd "$work" && cmake -E tar xf "$zip")
top=$(ls "$work")
[ "$top" = "$(basename "$zip" .zip)" ] && ok "one folder, named as the zip" || fail "top level: $top"
dir=$work/$top

for file in morvadel.exe README.txt COPYING.txt translations/qtbase_ru.qm fonts/Andika-Regular.ttf fonts/OFL.txt \
            licenses/Qt/LGPL-3.txt licenses/Qt/GPL-3.txt licenses/Qt/copyright.txt \
            licenses/mingw-w64/gcc-runtime-copyright.txt licenses/mingw-w64/winpthreads-copyright.txt \
            platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
    [ -s "$dir/$file" ] && ok "$file" || fail "no $file"
done
grep -q "SIL OPEN FONT LICENSE Version 1.1" "$dir/fonts/OFL.txt" && ok "the OFL's text" || fail "fonts/OFL.txt is no OFL"
for copy in "FreeType Project" "PCRE2\|pcre2"; do
    grep -q "$copy" "$dir/licenses/Qt/copyright.txt" && ok "Qt's terms name $copy" || fail "Qt's terms lack $copy"
done
grep -q "$version" "$dir/README.txt" && ok "README.txt names the version" || fail "README.txt lacks $version"

resources=$("$windres" -i "$dir/morvadel.exe" -O rc)
grep -q '"FileVersion", "'"$version"'"' <<<"$resources" && ok "version resource" || fail "no version $version"
grep -q "RT_GROUP_ICON" <<<"$resources" && ok "icon" || fail "no icon"
if "$objdump" -h "$dir/morvadel.exe" | grep -q '\.debug_'; then fail "morvadel.exe is not stripped"; else ok "stripped"; fi

# What each program and library imports, as lower-case names.
imports() { "$objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p' | tr '[:upper:]' '[:lower:]'; }
shipped() { [ -n "$(find "${dll_dirs[@]}" -maxdepth 1 -iname "$1" 2>/dev/null | head -1)" ]; }
declare -A needed
while IFS= read -r -d '' binary; do
    for dll in $(imports "$binary"); do
        needed[$dll]=1
        if shipped "$dll" && [ -z "$(find "$dir" -maxdepth 1 -iname "$dll")" ]; then
            fail "${binary#"$dir"/} needs $dll, which is not beside morvadel.exe"
        fi
    done
done < <(find "$dir" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
# Plugins are loaded by name, not imported; the DLLs beside the program
# must each be needed.
for dll in "$dir"/*.dll; do
    name=$(basename "$dll" | tr '[:upper:]' '[:lower:]')
    [ -n "${needed[$name]:-}" ] && ok "$name is needed" || fail "$name is needed by nothing"
done

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
