#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program built for Windows under Wine, on the throw-away prefix the
# test run made (make-prefix.sh), with the Qt and MinGW libraries on its path.
# Wine hands a Windows program no QT_* variable: each goes over as WINEQT_*,
# which Wine passes on under its own name.
set -euo pipefail
: "${GRV_WINE_PREFIX:?the test prefix is not set}"
export WINEPREFIX=$GRV_WINE_PREFIX
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
: "${GRV_QT_PREFIX:?the Qt built for Windows is not named}"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
threads=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="Z:$GRV_QT_PREFIX/bin;Z:$runtime;Z:$threads"
# QtTest writes to the debugger's channel when there is no console.
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEQT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\dejavu'
for name in $(compgen -e); do
    case $name in QT_*) export "WINE$name=${!name}" ;; esac
done
exec wine "$@"
