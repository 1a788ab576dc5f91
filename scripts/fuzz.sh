#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the libFuzzer target for profile files for the given number of seconds
# (default 600), starting from the seed corpus in tests/data/corpus.
#   scripts/fuzz.sh [seconds] [extra libFuzzer flags...]
# Builds with clang in build-fuzz. It stops at the first finding; add
# -fork=2 -ignore_crashes=1 to go on past findings and collect them all.
# Seeds above 16 KiB are cut to that length here (the corpus replay test runs
# them whole). New inputs found go to build-fuzz/corpus (the seeds are never
# touched); a finding is saved as build-fuzz/crash-*, replayed with
#   build-fuzz/tests/fuzz/profile_fuzzer build-fuzz/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true

# Only the target itself is built: the rest of the tree has no use for clang here.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGRV_FUZZ=ON -DGRV_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target profile_fuzzer -j"$(nproc)"
mkdir -p build-fuzz/corpus
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec build-fuzz/tests/fuzz/profile_fuzzer -max_total_time="$seconds" -timeout=10 \
    -max_len=16384 -artifact_prefix=build-fuzz/ "$@" build-fuzz/corpus tests/data/corpus
