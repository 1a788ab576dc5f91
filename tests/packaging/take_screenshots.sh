#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of each installed program's window, frame and all, as
# the program opens on the game folder of a sandbox. Run by check_package.sh
# inside on-x-server.sh, which provides the X server and window manager.
#   take_screenshots.sh <bin folder> <sandbox> <output folder>
set -u
bin=$1
sandbox=$2
out=$3
failures=0
for command in grvtuner grvbinder grvlaunch; do
    env HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" XDG_DATA_HOME="$sandbox/data" \
        XDG_RUNTIME_DIR="$sandbox/runtime" "$bin/$command" >"$sandbox/$command.log" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    if [ -n "$window" ]; then
        sleep 1.5 # the first paint
        import -window "$window" -frame "$out/$command.png" \
            || { echo "FAIL: no screenshot of $command"; failures=$((failures + 1)); }
    else
        echo "FAIL: $command showed no window: $(cat "$sandbox/$command.log")"
        failures=$((failures + 1))
    fi
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
done
[ "$failures" -eq 0 ]
