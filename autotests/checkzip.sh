#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows zip as it is handed out: one folder, morvadel.exe and
# morvadel.com stripped with their version, notices and icon, every DLL
# that a program or plugin in it loads from Qt or the compiler beside it
# and none that nothing loads, the translations, fonts and notices, and
# the source the program was built from.
#
# Usage: checkzip.sh ZIP VERSION SOURCE_DIR OBJDUMP RC_COMPILER DLL_DIR...
# DLL_DIR: where Qt's and the compiler's DLLs come from; a DLL found in
# none of them is the system's.
set -euo pipefail
zip=$1 version=$2 source_dir=$3 objdump=$4 windres=$5
shift 5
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

for file in morvadel.exe morvadel.com README.txt COPYING.txt translations/qtbase_ru.qm fonts/Andika-Regular.ttf \
            fonts/OFL.txt licenses/Qt/copyright.txt licenses/Qt/translations-copyright.txt \
            licenses/common-licenses/LGPL-3.txt \
            licenses/mingw-w64/gcc-runtime-copyright.txt licenses/mingw-w64/winpthreads-copyright.txt \
            platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
    [ -s "$dir/$file" ] && ok "$file" || fail "no $file"
done
# The Keyman keyboards, where the build was given them to ship.
if [ -n "${MORVADEL_KEYMAN_SHIPPED:-}" ]; then
    [ -s "$dir/morvadel_ithkuil.kmp" ] && ok "morvadel_ithkuil.kmp" || fail "no morvadel_ithkuil.kmp"
fi
grep -q "SIL OPEN FONT LICENSE Version 1.1" "$dir/fonts/OFL.txt" && ok "the OFL's text" || fail "fonts/OFL.txt is no OFL"
for copy in "FreeType Project" "PCRE2\|pcre2"; do
    grep -q "$copy" "$dir/licenses/Qt/copyright.txt" && ok "Qt's terms name $copy" || fail "Qt's terms lack $copy"
done
grep -q "$version" "$dir/README.txt" && ok "README.txt names the version" || fail "README.txt lacks $version"
grep -q "^Copyright (C) [0-9]* The morvadel developers$" "$dir/README.txt" && grep -q "WITHOUT\s*$" "$dir/README.txt" \
    && ok "README.txt has the copyright and the warranty's absence" || fail "README.txt lacks morvadel's notice"
# The sources of what is built from GCC's own source package, and of the
# other parts, named with their version.
for source in "gcc-[0-9]+ [0-9][^ ]*" "gcc-mingw-w64 [0-9]" "mingw-w64 [0-9]" "qt6-base [0-9]" "qt6-translations [0-9]"; do
    grep -qE "$source" "$dir/README.txt" && ok "README.txt names the source $source" \
        || fail "README.txt names no source $source"
done
# Each licence text that the terms point at is there.
while IFS= read -r named; do
    [ -s "$dir/licenses/common-licenses/$named.txt" ] && ok "licence text $named" || fail "no licence text $named"
done < <(grep -ohE "/usr/share/common-licenses/[A-Za-z0-9.+_-]*[A-Za-z0-9+_-]" "$dir"/licenses/*/*copyright*.txt |
         sed 's,.*/,,' | sort -u)

# The source, as the tree is that was built.
tarball=$dir/morvadel-$version-source.tar.gz
if [ -s "$tarball" ]; then
    mkdir "$work/source"
    tar xzf "$tarball" -C "$work/source"
    unpacked=$work/source/morvadel-$version-source
    differing=0
    while IFS= read -r -d '' file; do
        cmp -s "$file" "$source_dir/${file#"$unpacked"/}" || { fail "the source's ${file#"$unpacked"/} is not the tree's"; differing=1; }
    done < <(find "$unpacked" -type f -print0)
    if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
        while IFS= read -r file; do
            [ ! -e "$source_dir/$file" ] || [ -e "$unpacked/$file" ] || { fail "the source lacks $file"; differing=1; }
        done < <(git -C "$source_dir" ls-files --cached --others --exclude-standard)
    fi
    ((differing)) || ok "the source is the tree's"
else
    fail "no morvadel-$version-source.tar.gz"
fi

for program in morvadel.exe morvadel.com; do
    resources=$("$windres" -i "$dir/$program" -O rc)
    grep -q '"FileVersion", "'"$version"'"' <<<"$resources" && ok "$program: version resource" || fail "$program: no version $version"
    for value in LegalCopyright CompanyName; do
        grep -q "\"$value\", \"[^\"]" <<<"$resources" && ok "$program: $value" || fail "$program: no $value"
    done
    grep -q "RT_GROUP_ICON" <<<"$resources" && ok "$program: icon" || fail "$program: no icon"
    if "$objdump" -h "$dir/$program" | grep -q '\.debug_'; then fail "$program is not stripped"; else ok "$program: stripped"; fi
done
# The Command Prompt waits for a console program only.
subsystem() { "$objdump" -p "$1" | sed -n 's/^Subsystem\s*//p'; }
grep -q "Windows GUI" <<<"$(subsystem "$dir/morvadel.exe")" && ok "morvadel.exe: a window program" \
    || fail "morvadel.exe: subsystem $(subsystem "$dir/morvadel.exe")"
grep -q "Windows CUI" <<<"$(subsystem "$dir/morvadel.com")" && ok "morvadel.com: a console program" \
    || fail "morvadel.com: subsystem $(subsystem "$dir/morvadel.com")"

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
