#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the one-line licence tag at the top of every tracked source file that
# lacks one, in the comment form of its type; a #! line or an HTML doctype
# stays first. A file that has a tag is left as it is, so running it again
# changes nothing.
#   add-licence-tags.sh           tag the files that lack it
#   add-licence-tags.sh --check   only list them; fails when there is one
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
[ "${1:-}" = --check ] && check=1

spdx='SPDX-License-Identifier: GPL-3.0-or-later'

tag_for() { # file: the tag line, or nothing for a file that takes none
    case $1 in
        *.cpp | *.h) echo "// $spdx" ;;
        */CMakeLists.txt | CMakeLists.txt | *.cmake | *.sh | *.py) echo "# $spdx" ;;
        *.htm) echo "<!-- $spdx -->" ;;
    esac
}

# Tracked files; outside a git checkout, every file but build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files() { git ls-files -z; }
else
    files() { find . -path ./.git -prune -o -path './build*' -prune -o -type f -printf '%P\0'; }
fi

lacking=0
while IFS= read -r -d '' file; do
    tag=$(tag_for "$file")
    [ -n "$tag" ] || continue
    # The tag counts on the first line, or on the second after a #! or doctype.
    head -n 2 "$file" | grep -q 'SPDX-License-Identifier:' && continue
    lacking=$((lacking + 1))
    if [ $check = 1 ]; then
        echo "no licence tag: $file"
        continue
    fi
    first=$(head -n 1 "$file")
    if [ ! -s "$file" ]; then
        printf '%s\n' "$tag" >"$file"
    elif [[ $first == '#!'* || $first == '<!DOCTYPE'* || $first == '<!doctype'* ]]; then
        sed -i "1a\\$tag" "$file"
    else
        sed -i "1i\\$tag" "$file"
    fi
    echo "tagged: $file"
done < <(files)

[ $check = 1 ] && [ $lacking -gt 0 ] && { echo "$lacking file(s) lack the licence tag"; exit 1; }
exit 0
