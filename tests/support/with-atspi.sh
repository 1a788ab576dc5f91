#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program as on-x-server.sh does, inside a D-Bus session of its
# own with the accessibility bus up, so that the test can read its windows
# through AT-SPI as a screen reader does (atspi_dump.py).
#   with-atspi.sh PROGRAM [ARGS...]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GRV_ATSPI_DUMP=$here/atspi_dump.py
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    trap "kill $bus 2>/dev/null || true" EXIT
    bash "$@"' _ "$here/on-x-server.sh" "$@"
