#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# remove-prefix.sh DIR: ends the prefix's Wine server and removes the prefix.
set -uo pipefail
prefix=$1
WINEPREFIX=$prefix wineserver -k 2>/dev/null
rm -rf "$prefix"
