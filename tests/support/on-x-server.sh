#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program on a private X server with a window manager, so that
# frames, outer sizes and centring are real: Xvfb picks a free display itself,
# openbox manages it, the test has a D-Bus session bus of its own, and all
# three end with the test.
#   on-x-server.sh PROGRAM [ARGS...]
# GRV_TEST_TIMEOUT (seconds, set by CMake from the test's TIMEOUT) bounds the
# waits for the server and the window manager: on a busy machine they may take
# most of it, and the message giving up comes just before ctest would kill us.
set -euo pipefail
scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

budget=${GRV_TEST_TIMEOUT:-120}
start=$SECONDS
deadline=$((start + (budget > 20 ? budget - 10 : budget / 2)))
give_up() { # what log
    echo "on-x-server: gave up after $((SECONDS - start)) s waiting for $1; its output:" >&2
    cat "$2" >&2
    exit 1
}

# wait_for PID CHECK...: 0 once CHECK succeeds, 1 when the process PID ended
# first; past the deadline the caller gives up.
wait_for() {
    local pid=$1
    shift
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || return 1
        ((SECONDS < deadline)) || return 2
        sleep 0.1
    done
}
wm_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# On a busy machine with many servers coming and going, a display reported
# ready now and then cannot be reached; it is started again, twice.
for attempt in 1 2 3; do
    : >"$scratch/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" \
        >"$scratch/xvfb.log" 2>&1 &
    xvfb=$!
    pids+=("$xvfb")
    status=0
    wait_for "$xvfb" test -s "$scratch/display" || status=$?
    ((status != 2)) || give_up "Xvfb to report its display number" "$scratch/xvfb.log"
    if ((status == 0)); then
        export DISPLAY=:$(tr -d '\n' <"$scratch/display")
        # openbox's own settings folder stays in the scratch folder.
        XDG_CONFIG_HOME=$scratch openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
        pids+=($!)
        wait_for $! wm_is_up || status=$?
        ((status != 2)) || give_up "openbox to manage display $DISPLAY (_NET_SUPPORTING_WM_CHECK \
on its root window)" "$scratch/openbox.log"
        ((status != 0)) || break
        echo "on-x-server: openbox ended before it managed display $DISPLAY; its output:" >&2
        cat "$scratch/openbox.log" >&2
    else
        echo "on-x-server: Xvfb ended before it reported a display; its output:" >&2
        cat "$scratch/xvfb.log" >&2
    fi
    ((attempt < 3)) || exit 1
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    pids=()
done

export QT_QPA_PLATFORM=xcb
# Qt looks for the accessibility bus on the session bus at every start on X;
# with no bus given, libdbus would start one through dbus-launch, which stays
# behind, or, where that is missing, fail and keep its buffer. So the test gets
# a bus of its own and no other. Nothing is started on it on demand: what a
# test needs there (the accessibility bus of with-atspi.sh) it starts itself.
unset AT_SPI_BUS_ADDRESS
cat >"$scratch/session-bus.conf" <<END
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$scratch</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
END
dbus-run-session --config-file="$scratch/session-bus.conf" -- "$@"
