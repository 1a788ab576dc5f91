#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: offscreen, the window tests again on a
# private X server with a window manager, permission rows as an ordinary user,
# the Wine tests on a throw-away prefix; then all again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests

export QT_QPA_PLATFORM=offscreen
# Every option the tests need is set, whatever an earlier configure left in the
# cache; ctest finding no test is a failure, not a pass.
BUILD_TYPE=RelWithDebInfo scripts/build.sh build -DGRV_BUILD_TESTS=ON -DGRV_BUILD_BENCHMARKS=ON
(cd build && ctest --no-tests=error --output-on-failure -j"${JOBS:-$(nproc)}")

# The same tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# in a build folder of their own; the first report fails the run. Only leaks
# inside system libraries are suppressed, each with its reason, in
# tests/sanitizer-suppressions.txt.
BUILD_TYPE=RelWithDebInfo scripts/build.sh build-asan -DGRV_SANITIZE=ON -DGRV_BUILD_TESTS=ON \
    -DGRV_BUILD_BENCHMARKS=OFF
suppressions=$PWD/tests/sanitizer-suppressions.txt
(cd build-asan &&
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$suppressions:print_suppressions=0 \
    ctest --no-tests=error --output-on-failure -j"${JOBS:-$(nproc)}")
