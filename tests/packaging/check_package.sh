#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder, unpacks it into a scratch
# root and checks what a user gets: the layout, the launchers, the desktop
# entries and icons, the derived dependencies, the manual pages and the
# AppStream metainfo, Debian's own checks (lintian, appstreamcli,
# desktop-file-validate, man), --help and --version without a display, and
# that each installed program starts and stays up; then the same for a
# per-user install into a scratch prefix. Last it takes the screenshots the
# metainfo names, on a private X server, into <build folder>/screenshots.
# Only this project's own programs are started, each in a sandbox of its own
# settings, and each is ended by its process id.
#
# usage: check_package.sh <build folder> <source folder>
set -u
build=$1
# The languages shipped besides English, as ctest hands them over.
: "${GRV_LANGUAGES:?set GRV_LANGUAGES to the shipped languages, as ctest does}"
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
twice=$(sed 's/, /\n/g' <<<"$depends" | sed 's/ .*//' | sort | uniq -d)
[ -z "$twice" ] || fail "Depends names $twice more than once"
version=$(dpkg-deb -f "$deb" Version)

# Debian's own checker: no error and no warning. An override, if one is ever
# needed, goes into the package with its reason and is listed here.
lintian_log=$scratch/lintian.log
lintian --tag-display-limit 0 "$deb" >"$lintian_log" 2>&1
grep -v 'running with root privileges' "$lintian_log"
grep -Eq '^[EW]: ' "$lintian_log" && fail "lintian reports errors or warnings"
dpkg-deb -c "$deb" | grep -q 'lintian/overrides' && echo "lintian overrides: $(dpkg-deb -c "$deb" | grep 'lintian/overrides')"
# A game installed in a Wine prefix is started through Wine.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -Eq "(^|, )wine( |,|$)" <<<"$recommends" || fail "Recommends lacks wine: $recommends"

# --- layout below a prefix: each program beside its help page, GRVBinder
# beside GRVTuner, and the launchers in bin leading to them ---
check_layout() { # prefix
    local programs=$1/libexec/gravenmoor-tools program command launcher
    for program in GRVTuner GRVBinder GRVLaunch; do
        [ -x "$programs/$program" ] && [ -f "$programs/$program" ] || fail "$program is not in $programs"
        cmp -s "$programs/${program}Help.htm" "$build/bin/${program}Help.htm" \
            || fail "${program}Help.htm is not beside $program in $programs"
        readelf -d "$programs/$program" | grep -q 'NEEDED.*libQt6Svg\.so' \
            || fail "$program does not link the SVG library"
        readelf -d "$programs/$program" | grep -E 'RUNPATH|RPATH' \
            && fail "$program has a run path, and links no library of its own"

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
    # Each shipped language's catalogue beside the programs, as the build made it.
    for language in $GRV_LANGUAGES; do
        cmp -s "$programs/translations/gravenmoor-tools_$language.qm" \
            "$build/bin/translations/gravenmoor-tools_$language.qm" \
            || fail "the $language translation is not in $programs/translations"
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
        grep -Eq '(error|warning|hint):' <<<"$report" && fail "$entry: $report"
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

# --- manual pages: each renders without a complaint from man, and names
# every option the program's --help lists ---
check_manuals() { # prefix, bin folder
    local command page text option
    for command in grvtuner grvbinder grvlaunch; do
        page=$1/share/man/man1/$command.1.gz
        [ -f "$page" ] || { fail "no manual page $page"; continue; }
        text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$scratch/man.log")
        [ -s "$scratch/man.log" ] && fail "man -l $page: $(cat "$scratch/man.log")"
        grep -q "^NAME" <<<"$text" && grep -Eq "^ +$command +- " <<<"$text" \
            || fail "$page has no NAME line for $command"
        grep -q "$version" <<<"$text" || fail "$page does not name version $version"
        for option in $("$2/$command" --help 2>/dev/null | grep -Eo -- '--[a-z-]+' | sort -u); do
            grep -q -- "$option" <<<"$text" || fail "$page does not describe $option"
        done
    done
}

# --- --help and --version print and end with 0 without a display: with the
# X platform asked for and no display, a window-system object would abort ---
check_terminal_options() { # bin folder
    local command program out
    for command in grvtuner grvbinder grvlaunch; do
        case $command in
            grvtuner) program=GRVTuner ;;
            grvbinder) program=GRVBinder ;;
            grvlaunch) program=GRVLaunch ;;
        esac
        if out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$sandbox/home" \
            XDG_CONFIG_HOME="$sandbox/config" "$1/$command" --help 2>&1); then
            grep -q "^Usage: $command " <<<"$out" && grep -q -- '--version' <<<"$out" \
                || fail "$command --help: $out"
        else
            fail "$command --help ended with $?: $out"
        fi
        # In German, as the system asks: the installed catalogues are found.
        out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL LANGUAGE= LANG=de_DE.UTF-8 \
            QT_QPA_PLATFORM=xcb HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/config" \
            "$1/$command" --help 2>&1)
        grep -q "^Aufruf: $command " <<<"$out" && grep -q 'Zeigt diese Hilfe' <<<"$out" \
            || fail "$command --help in German: $out"
        if out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$sandbox/home" \
            XDG_CONFIG_HOME="$sandbox/config" "$1/$command" --version 2>&1); then
            [ "$(head -n 1 <<<"$out")" = "$program $version" ] || fail "$command --version: $out"
            grep -q 'GPL version 3 or later' <<<"$out" || fail "$command --version names no licence"
        else
            fail "$command --version ended with $?: $out"
        fi
    done
}

# --- AppStream: each program's metainfo validates with nothing to say and
# launches its installed desktop entry ---
check_metainfo() { # root, prefix below it
    local command file report
    report=$(appstreamcli validate-tree --no-net --pedantic "$1" 2>&1) \
        || fail "appstreamcli validate-tree: $report"
    shift
    for command in grvtuner grvbinder grvlaunch; do
        file=$1/share/metainfo/org.example.grvtools.$command.metainfo.xml
        [ -f "$file" ] || { fail "no metainfo $file"; continue; }
        report=$(appstreamcli validate --no-net --pedantic "$file" 2>&1) \
            || fail "appstreamcli validate $file: $report"
        grep -Eq '^[EWIP]: ' <<<"$report" && fail "appstreamcli validate $file: $report"
        grep -q "<launchable type=\"desktop-id\">$command.desktop</launchable>" "$file" \
            && [ -f "$1/share/applications/$command.desktop" ] \
            || fail "$file does not launch the installed $command.desktop"
        grep -q "<release version=\"$version\"" "$file" || fail "$file has no release $version"
        for language in $GRV_LANGUAGES; do
            grep -q "<lang>$language</lang>" "$file" || fail "$file does not list $language"
        done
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
check_terminal_options "$root/usr/bin"
check_manuals "$root/usr" "$root/usr/bin"
check_metainfo "$root" "$root/usr"
zcat "$root/usr/share/doc/gravenmoor-tools/changelog.gz" >"$scratch/changelog"
changelog=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$changelog" = "$version" ] || fail "the changelog's last entry is $changelog, the package $version"
check_starts "$root/usr/bin"
# Starting the programs wrote nothing outside the sandbox game folder.
[ -z "$(find "$root" -newer "$deb" -type f)" ] || fail "a program wrote into the installed tree"

# --- a per-user install, as cmake --install --prefix ~/.local makes it ---
user="$scratch/user home/.local"
if cmake --install "$build" --prefix "$user" >"$scratch/install.log" 2>&1; then
    touch "$scratch/installed"
    check_layout "$user"
    check_entries "$user" "$user"
    check_terminal_options "$user/bin"
    check_manuals "$user" "$user/bin"
    check_starts "$user/bin"
    [ -z "$(find "$user" -newer "$scratch/installed" -type f)" ] \
        || fail "a program wrote into the installed tree"
else
    fail "cmake --install: $(cat "$scratch/install.log")"
fi

# --- the screenshots the metainfo names, of the packaged programs on a
# private X server with a window manager, on the demo game folder ---
shots=$build/screenshots
rm -rf "$shots"
mkdir -p "$shots"
demo=$scratch/demo
mkdir -p "$demo/home" "$demo/config/gravenmoor-tools" "$demo/data" "$demo/Gravenmoor"
mkdir -m 0700 "$demo/runtime"
cp "$source/demo/options.ini" "$source/demo/default.kmp" "$demo/Gravenmoor/"
printf '\xef\xbb\xbf[Software\\Talvenor\\Gravenmoor]\r\nInstall Path=%s\r\n[GRVLaunch\\Settings]\r\nGrvfolder=%s\r\n' \
    "$demo/Gravenmoor" "$demo/Gravenmoor" >"$demo/config/gravenmoor-tools/registry.ini"
bash "$source/tests/support/on-x-server.sh" \
    bash "$source/tests/packaging/take_screenshots.sh" "$root/usr/bin" "$demo" "$shots" \
    || fail "the screenshots could not be taken"
for command in grvtuner grvbinder grvlaunch; do
    image=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' \
        "$root/usr/share/metainfo/org.example.grvtools.$command.metainfo.xml")
    [ -n "$image" ] || { fail "the metainfo of $command names no screenshot"; continue; }
    # A window not yet painted comes out of one colour or two.
    colours=$(identify -format '%k' "$shots/$image" 2>/dev/null)
    [ "${colours:-0}" -gt 16 ] || fail "the screenshot $image of $command was not taken or is blank"
done
echo "screenshots: $(cd "$shots" && ls ./*.png | tr '\n' ' ')"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checks passed"
