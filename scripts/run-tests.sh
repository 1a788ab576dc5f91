#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: offscreen, the window tests again on a
# private X server with a window manager, permission rows as an ordinary user,
# the Wine tests on a throw-away prefix; then all again under the sanitizers;
# then the Windows build under Wine.
# Both builds are the presets of CMakePresets.json: dev in build, asan in
# build-asan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
jobs=${JOBS:-$(nproc)}

# Both passes run as on a fresh machine: no session bus, none to be started
# (tests/support/as-fresh-machine.sh), so a test that needs a bus and brings
# none fails here, whatever this machine has installed or running.
fresh=tests/support/as-fresh-machine.sh

# The preset sets every option the tests need, whatever an earlier configure
# left in the cache, and warnings fail the build; its tests run offscreen, and
# ctest finding no test is a failure, not a pass.
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$jobs"
"$fresh" ctest --preset dev -j"$jobs"

# The same tests again under AddressSanitizer and UndefinedBehaviorSanitizer;
# the first report fails the run. Only leaks inside system libraries are
# suppressed, each with its reason, in tests/sanitizer-suppressions.txt.
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
"$fresh" ctest --preset asan -j"$jobs"

# The Windows build, its tests under Wine, the installer and the zip.
"$fresh" scripts/test-windows.sh
