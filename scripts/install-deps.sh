#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the build and the demo need, only when one
# is missing; with --tests also what the tests need beyond them: an X server
# with a window manager, the accessibility bus and its Python reader, the tools
# that drive it and take screenshots, Wine and a compiler for Windows programs,
# the desktops' own readers of autostart entries (GLib's gio, systemd's
# generator), Debian's checkers of the package, the Orca screen reader with
# speech, and clang-format for the format check. With --tests or --windows
# also what the Windows build needs (MinGW's -posix compilers, Ninja, NSIS,
# zip, Wine and an X server to check it on).
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
    libbenchmark-dev libyaml-cpp-dev libxcb1-dev
    clang libclang-rt-14-dev
    fonts-liberation fonts-dejavu-core
    desktop-file-utils dpkg-dev file
)
if [ "${1:-}" = --tests ]; then
    packages+=(
        xvfb openbox x11-utils xdotool imagemagick
        dbus at-spi2-core python3-pyatspi
        wine wine64 g++-mingw-w64-x86-64
        orca speech-dispatcher speech-dispatcher-espeak-ng libao4 python3
        libglib2.0-bin systemd
        lintian appstream man-db
        clang-format
    )
fi
# The Windows build (scripts/build-windows.sh, or --windows alone) and its checks under Wine.
if [ "${1:-}" = --tests ] || [ "${1:-}" = --windows ]; then
    packages+=(wine wine64 g++-mingw-w64-x86-64-posix ninja-build nsis zip unzip xvfb)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "There is no sudo here: run $0${1:+ $1} as root to install them." >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
