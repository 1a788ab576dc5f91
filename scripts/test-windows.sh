#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build tested under Wine: builds it (scripts/build-windows.sh),
# runs its tests with ctest on a prefix made for the run, then checks the
# installer and the zip as a player would use them, on a throw-away prefix of
# their own: a silent install, the installed programs answering --version and
# --find-game with the game's key written as the game writes it, GRVBinder
# making default.kmp's backup and its hidden working copy, and a silent
# uninstall that leaves nothing behind. Without Wine there is nothing to run
# it on, and it says so.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
if ! command -v wine >/dev/null || ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
    echo "test-windows: Wine or MinGW-w64 is missing (scripts/install-deps.sh --tests): not run"
    exit 0
fi
scripts/build-windows.sh
jobs=${JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
(cd build-windows/build && ctest -j"$jobs" --output-on-failure --timeout 300)

dist=$source/build-windows/dist
version=$(sed -n 's/^project(GravenmoorTools VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
setup=$dist/gravenmoor-tools-$version-setup.exe
zip=$dist/gravenmoor-tools-$version-windows-x64.zip

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
finish() {
    wineserver -k 2>/dev/null || true
    [ -n "${xserver:-}" ] && kill "$xserver" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "test-windows: $*" >&2
    exit 1
}
wineboot -i >/dev/null 2>&1
wineserver -w

echo "== A silent install"
wine "$setup" /S
wineserver -w
drive_c=$WINEPREFIX/drive_c
installed="$drive_c/Program Files/Gravenmoor tools"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Gravenmoor tools"
for file in GRVTuner.exe GRVBinder.exe GRVLaunch.exe GRVTunerHelp.htm GRVBinderHelp.htm \
    GRVLaunchHelp.htm LICENSE.txt Uninstall.exe platforms/qwindows.dll; do
    [ -f "$installed/$file" ] || fail "the install lacks $file"
done
for entry in "Gravenmoor Options" "Gravenmoor Keymap Editor" "Gravenmoor Starter" Licence; do
    [ -f "$menu/$entry.lnk" ] || fail "the Start menu lacks $entry"
done
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\GravenmoorTools' \
    /v UninstallString >/dev/null || fail "the uninstaller is not registered"

echo "== The installed programs answer on the console or pipe they were started from"
run() { wine "C:\\Program Files\\Gravenmoor tools\\$1" "${@:2}"; }
for program in GRVTuner GRVBinder GRVLaunch; do
    run $program.exe --version | grep -q "^$program $version" ||
        fail "$program --version does not name $version"
done
# Not found is its exit status 1.
if report=$(run GRVTuner.exe --find-game) || ! grep -qx 'Game folder: not found' <<<"$report"; then
    fail "--find-game found a game that is not there: $report"
fi

echo "== The game's key as the game writes it"
game="$drive_c/Games/Gravenmoor"
mkdir -p "$game"
cp demo/options.ini demo/default.kmp "$game/"
wine reg add 'HKCU\Software\Talvenor\Gravenmoor' /v 'Install Path' /t REG_SZ \
    /d 'C:\Games\Gravenmoor' /f >/dev/null
report=$(run GRVTuner.exe --find-game)
echo "$report"
grep -qx 'Game folder: C:\\Games\\Gravenmoor' <<<"$report" ||
    fail "GRVTuner --find-game does not name the game folder"

echo "== GRVBinder started on it: the backup and the hidden working copy"
# A window of Windows' own platform, which Wine draws on an X server of the test's own.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xserver=$!
read -r -t 30 -u "$fd" display || fail "Xvfb did not start"
DISPLAY=:$display run GRVBinder.exe &
binder=$!
for _ in $(seq 1 300); do
    [ -f "$game/~keymaptmp.kmp" ] && [ -f "$game/default_backup.kmp" ] && break
    sleep 0.1
done
cmp -s "$game/default.kmp" "$game/default_backup.kmp" || fail "no backup of default.kmp"
cmp -s "$game/default.kmp" "$game/~keymaptmp.kmp" || fail "no working copy of default.kmp"
attributes=$(wine cmd /c attrib 'C:\Games\Gravenmoor\~keymaptmp.kmp' | tr -d '\r')
echo "$attributes"
[[ $attributes =~ ^[^C]*H ]] || fail "the working copy is not hidden: $attributes"
kill "$binder" 2>/dev/null || true
wine taskkill /f /im GRVBinder.exe >/dev/null 2>&1 || true
wineserver -w

echo "== A silent uninstall leaves nothing behind"
wine "C:\\Program Files\\Gravenmoor tools\\Uninstall.exe" /S
wineserver -w
[ ! -e "$installed" ] || fail "the uninstall left $(ls "$installed")"
[ ! -e "$menu" ] || fail "the uninstall left the Start menu folder"
if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\GravenmoorTools' \
    >/dev/null 2>&1; then
    fail "the uninstall left its registration"
fi

echo "== The zip: unpacked anywhere, the programs start"
mkdir -p "$drive_c/Unpacked"
(cd "$drive_c/Unpacked" && unzip -q "$zip")
wine 'C:\Unpacked\Gravenmoor tools\GRVLaunch.exe' --version | grep -q "^GRVLaunch $version" ||
    fail "the unpacked GRVLaunch does not start"
report=$(wine 'C:\Unpacked\Gravenmoor tools\GRVTuner.exe' --find-game) &&
    grep -qx 'Game folder: C:\\Games\\Gravenmoor' <<<"$report" ||
    fail "the unpacked GRVTuner does not find the game"
echo "test-windows: the installer and the zip work under Wine"
