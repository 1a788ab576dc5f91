#!/bin/bash
# Builds the Debian package from a build folder, unpacks it into a scratch
# root and checks what a user gets: the layout, the launchers, the desktop
# entries and icons, the derived dependencies, and that each installed program
# starts and stays up; then the same for a per-user install into a scratch
# prefix. Only this project's own programs are started, each in a sandbox of
# its own settings, and each is ended by its process id.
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
# A game installed in a Wine prefix is started through Wine.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -Eq "(^|, )wine( |,|$)" <<<"$recommends" || fail "Recommends lacks wine: $recommends"

# --- layout below a prefix: each program beside its help page, GRVBinder
# beside GRVTuner, and the launchers in bin leading to them ---
check_layout() { # prefix
    local programs=$1/libexec/gravenmoor-tools program folder command launcher
    for program in GRVTuner GRVBinder GRVLaunch; do
        [ -x "$programs/$program" ] && [ -f "$programs/$program" ] || fail "$program is not in $programs"
        folder=$(tr '[:upper:]' '[:lower:]' <<<"${program#GRV}")
        cmp -s "$programs/${program}Help.htm" "$source/$folder/${program}Help.htm" \
            || fail "${program}Help.htm is not beside $program in $programs"
        readelf -d "$programs/$program" | grep -q 'NEEDED.*libQt6Svg\.so' \
            || fail "$program does not link the SVG library"

        # The launcher resolves to the program, also through a further link.
        command=$(tr '[:upper:]' '[:lower:]' <<<"$program")
        launcher=$1/bin/$command
        [ -L "$launcher" ] || fail "$launcher is not a link"
        [ "$(readlink -f "$launcher")" = "$(readlink -f "$programs/$program")" ] \
            || fail "$launcher does not lead to $program"
        case "$(readlink "$launcher")" in
            /*) fail "$launcher is an absolute link: it breaks when the root moves" ;;
        esac
        ln -sfn "$launcher" "$scratch/link-to-$command"
        [ "$(readlink -f "$scratch/link-to-$command")" = "$(readlink -f "$programs/$program")" ] \
            || fail "a link to $launcher does not lead to $program"
    done
}

# --- desktop entries and icons below a prefix: each entry runs its launcher
# by the full path it has once installed, so it works whether or not that bin
# folder is on the desktop session's PATH ---
check_entries() { # prefix as installed, where that prefix is now
    local apps=$2/share/applications icons=$2/share/icons/hicolor/scalable/apps
    local command name entry report exec
    for command in grvtuner grvbinder grvlaunch; do
        case $command in
            grvtuner) name="Gravenmoor Game Options & Tweaks" ;;
            grvbinder) name="Gravenmoor Keymap Editor" ;;
            grvlaunch) name="Gravenmoor Starter" ;;
        esac
        entry=$apps/$command.desktop
        [ -f "$entry" ] || { fail "no $entry"; continue; }
        report=$(desktop-file-validate "$entry" 2>&1) || fail "$entry is invalid: $report"
        grep -Eq '(error|warning):' <<<"$report" && fail "$entry: $report"
        grep -qx "Name=$name" "$entry" || fail "$entry is not named \"$name\""
        exec=$1/bin/$command
        [[ $exec == *" "* ]] && exec="\"$exec\""
        grep -qxF "Exec=$exec" "$entry" \
            || fail "$entry does not run $1/bin/$command: $(grep '^Exec=' "$entry")"
        [ -x "$2/bin/$command" ] || fail "$entry runs $command, which is not installed"
        grep -qx "Icon=$command" "$entry" || fail "$entry has not the icon $command"
        cmp -s "$icons/$command.svg" "$source/${command#grv}/icons/$command.svg" \
            || fail "icon $command.svg is not installed in $icons"
    done
}

# --- each program starts offscreen through its launcher and stays up until
# ended ---
# A sandbox game folder in the sandbox registry, so nothing is read or written
# outside the scratch folder (an empty game folder would be "/").
sandbox=$scratch/sandbox
mkdir -p "$sandbox/home" "$sandbox/config/gravenmoor-tools" "$sandbox/game"
mkdir -m 0700 "$sandbox/runtime"
printf '[Game]\r\nGamma=1\r\n[Interface]\r\nCurrent_Keymap=default.kmp\r\n' >"$sandbox/game/options.ini"
printf '[General]\r\nescape=ESCAPE_MENU\r\n' >"$sandbox/game/default.kmp"
printf '\xef\xbb\xbf[Software\\Talvenor\\Gravenmoor]\r\nInstall Path=%s\r\n' "$sandbox/game" \
    >"$sandbox/config/gravenmoor-tools/registry.ini"
# Whether the process's main thread waits in poll or ppoll (7 and 271 on
# amd64), as an idle event loop does: started, window built, waiting.
waits_in_event_loop() { # pid
    local call
    read -r call _ 2>/dev/null <"/proc/$1/syscall" && { [ "$call" = 7 ] || [ "$call" = 271 ]; }
}
check_starts() { # bin folder
    local command pid log deadline idle
    for command in grvtuner grvbinder grvlaunch; do
        log=$scratch/$command.log
        env HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" XDG_RUNTIME_DIR="$sandbox/runtime" \
            QT_QPA_PLATFORM=offscreen \
            "$1/$command" >"$log" 2>&1 &
        pid=$!
        pids+=("$pid")
        deadline=$((SECONDS + 60))
        idle=false
        until ! kill -0 "$pid" 2>/dev/null || ((SECONDS >= deadline)); do
            # Seen once is enough: a timer wakes the loop now and then.
            waits_in_event_loop "$pid" && { idle=true; break; }
            sleep 0.05
        done
        if $idle; then
            kill -TERM "$pid"
            wait "$pid" 2>/dev/null
        elif kill -0 "$pid" 2>/dev/null; then
            fail "$1/$command did not reach its event loop within 60 s: $(cat "$log")"
        else
            wait "$pid"
            fail "$1/$command ended by itself (exit $?): $(cat "$log")"
        fi
        grep -Ei 'cannot (load|open)|could not (load|find)|not found' "$log" \
            && fail "$1/$command could not load what it needs"
    done
}

# --- the package, unpacked ---
root=$scratch/root
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x"; exit 1; }
check_layout "$root/usr"
check_entries /usr "$root/usr"
check_starts "$root/usr/bin"
# Starting the programs wrote nothing outside the sandbox game folder.
[ -z "$(find "$root" -newer "$deb" -type f)" ] || fail "a program wrote into the installed tree"

# --- a per-user install, as cmake --install --prefix ~/.local makes it ---
user="$scratch/user home/.local"
if cmake --install "$build" --prefix "$user" >"$scratch/install.log" 2>&1; then
    touch "$scratch/installed"
    check_layout "$user"
    check_entries "$user" "$user"
    check_starts "$user/bin"
    [ -z "$(find "$user" -newer "$scratch/installed" -type f)" ] \
        || fail "a program wrote into the installed tree"
else
    fail "cmake --install: $(cat "$scratch/install.log")"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checks passed"
