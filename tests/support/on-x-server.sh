#!/usr/bin/env bash
# Runs one test program on a private X server with a window manager, so that
# frames, outer sizes and centring are real: Xvfb picks a free display itself,
# openbox manages it, and both end with the test.
#   on-x-server.sh PROGRAM [ARGS...]
set -euo pipefail
scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "on-x-server: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(tr -d '\n' <"$scratch/display")

# openbox's own settings folder stays in the scratch folder.
XDG_CONFIG_HOME=$scratch openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "on-x-server: openbox did not start" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
"$@"
