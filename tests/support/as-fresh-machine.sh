#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a fresh machine would (ssh, a container, a CI runner): no
# D-Bus session bus and no way to start one. The variables that lead to a bus
# or a desktop are unset, and in a mount namespace of its own dbus-launch,
# which libdbus runs to start a bus on demand, cannot be run, whatever is
# installed. A test that needs a bus and does not bring its own fails there,
# as it would on such a machine.
#   as-fresh-machine.sh COMMAND [ARGS...]
set -euo pipefail
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR

# libdbus runs it by this path, whatever PATH says.
launcher=/usr/bin/dbus-launch
hide='[ ! -e "$0" ] || mount --bind /dev/null "$0"; exec "$@"'
# Root has a mount namespace at once. An ordinary user is root of a user
# namespace for the mount, and then itself again, so that its files and
# permissions are what they are outside.
if [ "$(id -u)" -eq 0 ]; then
    namespace=(unshare --mount)
    back=()
else
    namespace=(unshare --map-root-user --mount)
    back=(unshare --map-user="$(id -u)" --map-group="$(id -g)" --)
fi
if "${namespace[@]}" true 2>/dev/null; then
    exec "${namespace[@]}" bash -c "$hide" "$launcher" "${back[@]}" "$@"
fi
echo "as-fresh-machine: no mount namespace here: $launcher stays, only the variables are unset" >&2
exec "$@"
