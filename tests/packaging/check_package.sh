#!/bin/bash
# Builds the Debian package from a build folder, unpacks it into a scratch
# root and checks what a user gets: the layout, the launchers, the desktop
# entries and icons, the derived dependencies, and that each installed program
# starts and stays up. Only this project's own programs are started, each in a
# sandbox of its own settings, and each is ended by its process id.
#
# usage: check_package.sh <build folder> <source folder>
set -u
build=$1
source=$2
scratch=$(mktemp -d)
pids=()
failures=0

cleanup() {
    for pid in "${pids[@]}"; do
        kill -TERM "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# --- the package ---
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    tail -n 40 "$scratch"/cpack/_CPack_Packages/*/DEB/PreinstallOutput.log 2>/dev/null
    echo "FAIL: cpack could not build the package"
    exit 1
fi
deb=$(ls "$scratch"/cpack/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: cpack made no .deb"; exit 1; }
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libqt6svg6; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done

root=$scratch/root
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x"; exit 1; }
programs=$root/usr/libexec/gravenmoor-tools

# --- layout: each program beside its help page, GRVBinder beside GRVTuner ---
for program in GRVTuner GRVBinder GRVLaunch; do
    [ -x "$programs/$program" ] && [ -f "$programs/$program" ] || fail "$program is not in $programs"
    folder=$(tr '[:upper:]' '[:lower:]' <<<"${program#GRV}")
    cmp -s "$programs/${program}Help.htm" "$source/$folder/${program}Help.htm" \
        || fail "${program}Help.htm is not beside $program"
    readelf -d "$programs/$program" | grep -q 'NEEDED.*libQt6Svg\.so' \
        || fail "$program does not link the SVG library"
done

# --- launchers in bin resolve to the programs, also through a further link ---
for program in GRVTuner GRVBinder GRVLaunch; do
    command=$(tr '[:upper:]' '[:lower:]' <<<"$program")
    launcher=$root/usr/bin/$command
    [ -L "$launcher" ] || fail "$launcher is not a link"
    [ "$(readlink -f "$launcher")" = "$(readlink -f "$programs/$program")" ] \
        || fail "$launcher does not lead to $program"
    case "$(readlink "$launcher")" in
        /*) fail "$launcher is an absolute link: it breaks when the root moves" ;;
    esac
    ln -s "$launcher" "$scratch/link-to-$command"
    [ "$(readlink -f "$scratch/link-to-$command")" = "$(readlink -f "$programs/$program")" ] \
        || fail "a link to $command does not lead to $program"
done

# --- desktop entries and icons ---
apps=$root/usr/share/applications
icons=$root/usr/share/icons/hicolor/scalable/apps
check_entry() { # file, name, command
    local entry=$apps/$1
    [ -f "$entry" ] || { fail "no $1"; return; }
    local report
    report=$(desktop-file-validate "$entry" 2>&1) || fail "$1 is invalid: $report"
    grep -Eq '(error|warning):' <<<"$report" && fail "$1: $report"
    grep -qx "Name=$2" "$entry" || fail "$1 is not named \"$2\""
    grep -qx "Exec=$3" "$entry" || fail "$1 does not run $3"
    [ -e "$root/usr/bin/$3" ] || fail "$1 runs $3, which is not installed"
    grep -qx "Icon=$3" "$entry" || fail "$1 has not the icon $3"
    [ -f "$icons/$3.svg" ] || fail "icon $3.svg is not installed"
}
check_entry grvtuner.desktop "Gravenmoor Game Options & Tweaks" grvtuner
check_entry grvbinder.desktop "Gravenmoor Keymap Editor" grvbinder
check_entry grvlaunch.desktop "Gravenmoor Starter" grvlaunch
cmp -s "$icons/grvtuner.svg" "$source/tuner/icons/grvtuner.svg" || fail "grvtuner.svg differs"
cmp -s "$icons/grvbinder.svg" "$source/binder/icons/grvbinder.svg" || fail "grvbinder.svg differs"
cmp -s "$icons/grvlaunch.svg" "$source/launch/icons/grvlaunch.svg" || fail "grvlaunch.svg differs"

# --- each installed program starts offscreen and stays up until ended ---
# A sandbox game folder in the sandbox registry, so nothing is read or written
# outside the scratch folder (an empty game folder would be "/").
sandbox=$scratch/sandbox
mkdir -p "$sandbox/home" "$sandbox/config/gravenmoor-tools" "$sandbox/game"
mkdir -m 0700 "$sandbox/runtime"
printf '[Game]\r\nGamma=1\r\n[Interface]\r\nCurrent_Keymap=default.kmp\r\n' >"$sandbox/game/options.ini"
printf '[General]\r\nescape=ESCAPE_MENU\r\n' >"$sandbox/game/default.kmp"
printf '\xef\xbb\xbf[Software\\Talvenor\\Gravenmoor]\r\nInstall Path=%s\r\n' "$sandbox/game" \
    >"$sandbox/config/gravenmoor-tools/registry.ini"
for command in grvtuner grvbinder grvlaunch; do
    env HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" XDG_RUNTIME_DIR="$sandbox/runtime" \
        QT_QPA_PLATFORM=offscreen \
        "$root/usr/bin/$command" >"$scratch/$command.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    sleep 2
    if kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid"
        wait "$pid" 2>/dev/null
    else
        wait "$pid"
        fail "$command ended by itself (exit $?): $(cat "$scratch/$command.log")"
    fi
    grep -Ei 'cannot (load|open)|could not (load|find)|not found' "$scratch/$command.log" \
        && fail "$command could not load what it needs"
done
# Starting the programs wrote nothing outside the sandbox game folder.
[ -z "$(find "$root" -newer "$deb" -type f)" ] || fail "a program wrote into the installed tree"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checks passed"
