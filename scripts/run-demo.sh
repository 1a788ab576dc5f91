#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the programs and starts GRVTuner on a demo game installation under
# build-demo/demo, with settings of its own: the user's real settings are not
# touched. Its build folder is its own, so it and the tests never rebuild each
# other's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh demo

demo=$PWD/build-demo/demo
game=$demo/Gravenmoor
config=$demo/config
mkdir -p "$game" "$config/gravenmoor-tools"
# The game's files are copied once, so edits made in the demo survive a rerun.
for f in options.ini default.kmp; do
    [ -e "$game/$f" ] || cp demo/$f "$game/$f"
done
printf '\xef\xbb\xbf[Software\\Talvenor\\Gravenmoor]\r\nInstall Path=%s\r\n' "$game" \
    >"$config/gravenmoor-tools/registry.ini"

echo "Demo game folder: $game"
XDG_CONFIG_HOME=$config exec build-demo/bin/GRVTuner
