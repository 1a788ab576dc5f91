#!/usr/bin/env bash
# Runs one test program on a private X server with a window manager, so that
# frames, outer sizes and centring are real: Xvfb picks a free display itself,
# openbox manages it, and both end with the test.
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
deadline=$((SECONDS + (budget > 20 ? budget - 10 : budget / 2)))
# wait_for WHAT PID LOG CHECK...: runs CHECK until it succeeds; gives up when
# the time is spent or the process PID has ended, showing its LOG.
wait_for() {
    local what=$1 pid=$2 log=$3
    shift 3
    until "$@"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "on-x-server: it ended while waiting for $what; its output:" >&2
            cat "$log" >&2
            exit 1
        fi
        if ((SECONDS >= deadline)); then
            echo "on-x-server: gave up after $((SECONDS - start)) s waiting for $what" >&2
            cat "$log" >&2
            exit 1
        fi
        sleep 0.1
    done
}
start=$SECONDS

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
wait_for "Xvfb to report its display number" "$!" "$scratch/xvfb.log" test -s "$scratch/display"
export DISPLAY=:$(tr -d '\n' <"$scratch/display")

# openbox's own settings folder stays in the scratch folder.
XDG_CONFIG_HOME=$scratch openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
pids+=($!)
wm_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for "openbox to manage display $DISPLAY (_NET_SUPPORTING_WM_CHECK on its root window)" \
    "$!" "$scratch/openbox.log" wm_is_up

export QT_QPA_PLATFORM=xcb
"$@"
