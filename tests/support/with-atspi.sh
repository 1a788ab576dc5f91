#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program as on-x-server.sh does, with the accessibility bus up
# on the test's own session bus, so that the test can read its windows through
# AT-SPI as a screen reader does (atspi_dump.py).
#   with-atspi.sh PROGRAM [ARGS...]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GRV_ATSPI_DUMP=$here/atspi_dump.py
# Started on the test's bus and display, and waited for: nothing starts it
# there on demand.
bash "$here/on-x-server.sh" bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    trap "kill $bus 2>/dev/null || true" EXIT
    for ((tries = 0; ; tries++)); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
            grep -q "boolean true" && break
        kill -0 $bus 2>/dev/null || { echo "with-atspi: the accessibility bus ended at start" >&2; exit 1; }
        ((tries < 300)) || { echo "with-atspi: gave up after 30 s waiting for the accessibility bus" \
            "(org.a11y.Bus on the session bus)" >&2; exit 1; }
        sleep 0.1
    done
    "$@"' _ "$@"
