#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the build and the demo need (Qt's
# translation tools and Qt's own translations among them), only when one
# is missing, and after any other install that runs; with --tests also what
# the tests need beyond them: an X server with a window manager, the
# accessibility bus and its Python reader, the tools that drive it and take
# screenshots, Wine and a compiler for Windows programs, the desktops' own
# readers of autostart entries (GLib's gio, systemd's generator), Debian's
# checkers of the package, the Orca screen reader with speech, and
# clang-format for the format check. With --tests or --windows also what the
# Windows build needs (MinGW's -posix compilers, Ninja, NSIS, zip, Wine and an
# X server to check it on).
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libbenchmark-dev libyaml-dev libxcb1-dev
    clang libclang-rt-14-dev lld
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

# Another install that holds the package locks (a second run of this script,
# an upgrade) is waited for, up to ten minutes, saying what for. apt-get waits
# for the dpkg locks itself (DPkg::Lock::Timeout), but silently when quiet,
# and an update does not wait for the lock of the package lists: it is tried
# again while apt-get says a lock is held.
deadline=$((SECONDS + 600))
left() { echo $((deadline > SECONDS ? deadline - SECONDS : 0)); }
say_holder() { # lock...: tells of the first one another process holds
    local pid command path lock
    while read -r pid command path; do
        for lock in "$@"; do
            if [ "$path" = "$lock" ]; then
                echo "Waiting up to $(left) s for $lock, held by process $pid ($command)"
                return
            fi
        done
    done < <("${sudo[@]}" lslocks --noheadings --raw --output PID,COMMAND,PATH 2>/dev/null)
}

echo "Installing: ${missing[*]}"
said=
until out=$(LC_ALL=C "${sudo[@]}" apt-get update -qq 2>&1); do
    if ! grep -q 'Could not get lock' <<<"$out" || ((SECONDS >= deadline)); then
        echo "$out" >&2
        exit 1
    fi
    [ -n "$said" ] || echo "Waiting up to $(left) s for the package lists: ${out#E: }" | head -n 1
    said=1
    sleep 1
done
[ -z "$out" ] || echo "$out"
say_holder /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout="$(left)" "${missing[@]}"
