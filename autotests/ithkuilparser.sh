#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# ithkuilparser.sh TYPEDSENTENCES SCRIPT WORK NODE_MODULES: has the
# community's parser of New Ithkuil, from npm, read every New Ithkuil
# sample sentence as the engine types it with the New Ithkuil keys. The
# parser is in NODE_MODULES, where scripts/setup.sh has npm install what
# package.json pins (so that a new release of it cannot fail or pass the
# test by itself). Exit status 77 (skipped), saying why, where node or the
# parser is missing.
set -euo pipefail

typed=$1 script=$2 work=$3 modules=$4

if ! command -v node >/dev/null; then
    echo "Skipped: needs node (Debian's nodejs)"
    exit 77
fi
if [ ! -f "$modules/@zsnout/ithkuil/package.json" ]; then
    echo "Skipped: needs the parser @zsnout/ithkuil from npm in $modules, which bash scripts/setup.sh npm installs"
    exit 77
fi
mkdir -p "$work"
# An ES module finds its packages beside itself.
cp "$script" "$work/ithkuilparser.mjs"
ln -sfn "$modules" "$work/node_modules"
"$typed" 2023 | node "$work/ithkuilparser.mjs"
