#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make-prefix.sh DIR: a fresh Wine prefix for one test run, without the .NET
# and browser parts nothing here needs. remove-prefix.sh DIR ends its server
# and removes it.
set -euo pipefail
prefix=$1
rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
wineserver -w
