#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every tracked C++ source against the root .clang-format and names the
# files that have drifted; fails when there is one.
#   check-format.sh         only check
#   check-format.sh --fix   format the drifted files in place
# The formatting is Debian 12's clang-format (14): another version may wrap
# differently, so it says so when it runs another one. CLANG_FORMAT names
# the program to use.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
case "${1:-}" in
    --fix) fix=1 ;;
    "") ;;
    *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac

format=${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}
if [ -z "$format" ]; then
    echo "clang-format is missing: scripts/install-deps.sh --tests installs it" >&2
    exit 1
fi
version=$("$format" --version)
[[ $version =~ version\ 14\. ]] || echo "note: $version is not Debian 12's clang-format 14" >&2

# One clang-format per batch of files, batches in parallel; each drifted file
# comes out as "file:line:column: error: code should be clang-formatted".
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
git ls-files -z -- '*.cpp' '*.h' \
    | xargs -0 -r -n 32 -P "$(nproc)" "$format" --style=file --dry-run --Werror --ferror-limit=1 \
        >"$log" 2>&1 || status=$?
drifted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' "$log" | sort -u)

if [ $status -ne 0 ] && [ -z "$drifted" ]; then
    cat "$log" >&2
    echo "clang-format failed" >&2
    exit 1
fi
[ -z "$drifted" ] && exit 0
if [ $fix = 1 ]; then
    xargs -d '\n' "$format" --style=file -i <<<"$drifted"
    sed 's/^/formatted: /' <<<"$drifted"
    exit 0
fi
sed 's/^/not formatted: /' <<<"$drifted"
echo "$(wc -l <<<"$drifted") file(s) differ from .clang-format; scripts/check-format.sh --fix formats them" >&2
exit 1
