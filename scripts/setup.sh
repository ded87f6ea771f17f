# SPDX-FileCopyrightText: 2026 The morvadel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the other scripts: the Debian packages each task needs, installed
# only when missing, and one build tree shared by all of them. Run on its
# own, it installs what building and running morvadel take (run_packages):
# the README's Install section points here rather than keep a copy.

set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${MORVADEL_BUILD:-$top/build}

# Building and running the program.
run_packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
              fonts-sil-andika qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# Testing it as a user would, on a virtual display, and as a screen reader
# hears it; its input method through libm17n, as IBus and Fcitx use it;
# ICU, which the keys' names are held to; Node.js and npm, which bring
# Keyman's compilers and the community's parser of New Ithkuil that typed
# sentences are held to (install_npm_packages); the Keyman keyboards' icon
# (icotool), Keyman Core, which types through them, and IBus with
# ibus-keyman, through which a user does.
test_packages=(xvfb xauth openbox xdotool xclip x11-utils desktop-file-utils appstream
               fonts-dejavu-core libbenchmark-dev dpkg-dev file lintian
               dbus-daemon at-spi2-core python3-pyatspi libm17n-dev m17n-db libicu-dev nodejs npm
               icoutils libkmnkbp-dev ibus ibus-keyman)
# Taking the README's pictures of the window (scripts/screenshot): a
# virtual display with a window manager, and xwd's pictures made PNG.
screenshot_packages=(xvfb xauth openbox xdotool x11-utils x11-apps netpbm)
# Building it for Windows with the Qt for Windows beside the checkout (the
# host's Qt tools generate the code, Debian's mingw-w64 compiles it), and
# packing the zip and the setup: the icon, Qt's Russian words, the notices
# of what it holds, the source (git), NSIS.
windows_packages=(cmake g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
                  qt6-translations-l10n fonts-sil-andika icoutils git nsis)
# Running it under Wine, its window read back pixel by pixel (xwd), in a
# Wine whose fonts are the ones fontconfig is told of.
wine_packages=(wine64 x11-apps fontconfig)
# Building that Qt for Windows from Debian's source (scripts/windows-qt).
qt_windows_packages=(dpkg-dev xz-utils cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools
                     qt6-base-dev qt6-base-dev-tools)
# Where the Qt for Windows is: beside the checkout, as the README of
# ../shared/windows tells, or else where scripts/windows-qt builds it.
qt_windows_build=${MORVADEL_QT_WINDOWS_BUILD:-$top/build-qt-windows}
qt_windows_built=$qt_windows_build/qt6-mingw
qt_windows=$top/../shared/windows/qt6-mingw
[ -d "$qt_windows" ] || qt_windows=$qt_windows_built

need_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' && continue
        # Provided by another package (a Node.js that brings its own npm,
        # which then conflicts with Debian's).
        dpkg-query -W -f='${db:Status-Abbrev} ${Provides}\n' 2>/dev/null \
            | grep -qE "^ii .*(^| |,)$p( |,|\(|$)" && continue
        missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}" >&2
    local sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What the build and the tests take from npm, as package.json and its lock
# file pin it, into node_modules beside them, where the build and the tests
# look (the CMake variable MORVADEL_NODE_MODULES names another place). From
# npm's cache alone once it has been fetched; a registry that does not
# answer is given up within seconds, and then the Keyman keyboards and the
# parser's test are left out, saying why, and everything else goes on.
install_npm_packages() {
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        echo "No node or npm: the Keyman keyboards and the parser's test are left out" >&2
        return 0
    fi
    local stamp=$top/node_modules/.morvadel-package-lock.json
    cmp -s "$top/package-lock.json" "$stamp" && return 0
    mkdir -p "$build"
    local log=$build/npm.log
    local npm=(npm ci --no-audit --no-fund --prefix "$top")
    if "${npm[@]}" --offline >"$log" 2>&1; then
        cp "$top/package-lock.json" "$stamp"
        return 0
    fi
    echo "Installing what package.json takes from npm" >&2
    if timeout 20 npm ping --fetch-retries=0 --fetch-timeout=5000 >>"$log" 2>&1 \
        && timeout 300 "${npm[@]}" --fetch-retries=1 >>"$log" 2>&1; then
        cp "$top/package-lock.json" "$stamp"
        return 0
    fi
    echo "npm cannot install package.json's packages (no registry?): the Keyman keyboards and the parser's test are left out. npm said:" >&2
    tail -n 5 "$log" >&2
}

configure() {
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

configure_and_build() {
    configure "$@"
    cmake --build "$build" --parallel "$(nproc)"
}

# The program alone: a build tree made here leaves the tests and
# benchmarks out, and one that has them (from scripts/test) keeps them for
# the next test run, but only the program is built now.
build_program() {
    if [ -f "$build/CMakeCache.txt" ]; then
        configure
    else
        configure -DBUILD_TESTING=OFF
    fi
    cmake --build "$build" --parallel "$(nproc)" --target morvadel
}

# Qt keeps its sockets in a private runtime directory and complains once
# per program started when there is none, as in a container or under sudo;
# the benchmarks start a program eighty times.
use_runtime_dir() {
    [ -z "${XDG_RUNTIME_DIR:-}" ] || return 0
    export XDG_RUNTIME_DIR="$build/runtime"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

source "$top/scripts/virtualdisplay.sh"

# Without a display, starts a virtual one for this script's lifetime and
# exports DISPLAY; with one, leaves it as it is.
start_virtual_display() {
    [ -z "${DISPLAY:-}" ] || return 0
    local log
    log=$(mktemp)
    if ! start_xvfb 1280x1024x24 "$log"; then
        echo "The virtual display did not start:" >&2
        cat "$log" >&2
        rm -f "$log"
        exit 1
    fi
    trap 'kill $xvfb 2>/dev/null || true; rm -f "'"$log"'"' EXIT
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    need_packages "${run_packages[@]}"
    # `setup.sh npm`: npm's packages too, for a build made by hand.
    if [ "${1:-}" = npm ]; then
        need_packages nodejs npm
        install_npm_packages
    fi
fi
