#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-format.sh on a scratch repository: it fails naming exactly the
# tracked C++ files that drifted (not the formatted ones, not untracked files,
# not other kinds of file), and --fix formats those and nothing else.
#   usage: test_check_format.sh <source folder>
set -u
source=$1
repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

mkdir -p "$repo/scripts" "$repo/src/with space"
cp "$source/scripts/check-format.sh" "$repo/scripts/"
cp "$source/.clang-format" "$repo/"
printf 'int formatted = 1;\n' >"$repo/src/formatted.cpp"
printf 'int  drifted = 1;\n' >"$repo/src/drifted.cpp"
printf 'struct  Drifted {};\n' >"$repo/src/with space/drifted.h"
printf 'int  notCpp = 1;\n' >"$repo/src/notes.txt"
git -C "$repo" init -q
git -C "$repo" add .
printf 'int  untracked = 1;\n' >"$repo/src/untracked.cpp"
cp -r "$repo/src" "$repo/before"

out=$("$repo/scripts/check-format.sh" 2>&1)
status=$?
[ $status -eq 1 ] || fail "a drift ended with $status, not 1: $out"
named=$(sed -n 's/^not formatted: //p' <<<"$out")
expected=$'src/drifted.cpp\nsrc/with space/drifted.h'
[ "$named" = "$expected" ] || fail "named $named, not $expected"
diff -r "$repo/before" "$repo/src" >/dev/null || fail "the check changed a file"

out=$("$repo/scripts/check-format.sh" --fix 2>&1) || fail "--fix ended with $?: $out"
[ "$(cat "$repo/src/drifted.cpp")" = 'int drifted = 1;' ] || fail "--fix left src/drifted.cpp"
[ "$(cat "$repo/src/with space/drifted.h")" = 'struct Drifted {};' ] \
    || fail "--fix left src/with space/drifted.h"
for kept in formatted.cpp notes.txt untracked.cpp; do
    cmp -s "$repo/before/$kept" "$repo/src/$kept" || fail "--fix changed src/$kept"
done
out=$("$repo/scripts/check-format.sh" 2>&1) || fail "after --fix the check ended with $?: $out"

# A file clang-format cannot read is a failure, not a pass.
rm "$repo/src/formatted.cpp"
out=$("$repo/scripts/check-format.sh" 2>&1) && fail "a tracked file gone passed: $out"

[ $failures -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "format check checks passed"
