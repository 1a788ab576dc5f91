#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the three programs and their tests for 64-bit Windows, and writes the
# installer and the zip into build-windows/dist/.
#
# Everything comes from Debian: MinGW-w64, and the source package of Qt's
# base, fetched with apt-get source through a sources list and state folder of
# this script's own (the system's package sources are left as they are). It is
# built once into a cache folder named after its version and the options it
# was built with, and built again only when that folder is missing (the YAML
# reader is not needed: Windows has no Wine prefixes and no managers' files):
#   ${XDG_CACHE_HOME:-~/.cache}/gravenmoor-tools/windows/
# The tools the build runs (the help tables, the icon renderer) are built for
# this machine in build-windows/host, since nothing of the Windows build runs
# here but through Wine.
#
#   scripts/build-windows.sh            libraries, programs, tests, installer, zip
#   scripts/build-windows.sh --deps     the libraries only
# scripts/test-windows.sh runs the tests under Wine. JOBS sets the build's
# parallelism (default: the number of cores, at most 8).
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
source=$PWD
mode=${1:-all}
jobs=${JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
scripts/install-deps.sh --windows
out=$source/build-windows
cache=${XDG_CACHE_HOME:-$HOME/.cache}/gravenmoor-tools/windows
toolchain=$source/cmake/mingw-w64-x86_64.cmake
mkdir -p "$cache" "$out"

say() { printf '== %s\n' "$*"; }

# apt-get with a sources list of its own: the deb-src entries of the archives
# the system's own deb entries name, and a state folder in the cache.
apt_private() {
    local dir=$cache/apt
    if [ ! -d "$dir/lists/partial" ]; then
        mkdir -p "$dir/lists/partial" "$dir/sources.list.d" "$dir/cache/archives/partial"
        : >"$dir/sources.list"
        if [ -f /etc/apt/sources.list ]; then
            sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >>"$dir/sources.list"
        fi
        local f
        for f in /etc/apt/sources.list.d/*.list; do
            [ -f "$f" ] && sed -n 's/^deb \(.*\)/deb-src \1/p' "$f" >>"$dir/sources.list"
        done
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$dir/sources.list.d/$(basename "$f")"
        done
    fi
    apt-get -o Dir::Etc::sourcelist="$dir/sources.list" \
        -o Dir::Etc::sourceparts="$dir/sources.list.d" \
        -o Dir::State::lists="$dir/lists" \
        -o Dir::State::status=/var/lib/dpkg/status \
        -o Dir::Cache="$dir/cache" \
        -o APT::Sandbox::User="$(id -un)" "$@"
}

apt_updated=no
# fetch_source PACKAGE VERSION: unpacks Debian's source of that version into
# $cache/src/PACKAGE-VERSION and prints the folder.
fetch_source() {
    local package=$1 version=$2 dir=$cache/src/$1-$2
    if [ ! -f "$dir/.unpacked" ]; then
        if [ $apt_updated = no ]; then
            apt_private update -qq >&2
            apt_updated=yes
        fi
        rm -rf "$dir" "$dir.fetch"
        mkdir -p "$dir.fetch"
        (cd "$dir.fetch" && apt_private source -qq --download-only "$package=$version" >&2)
        dpkg-source --no-check -x "$dir.fetch"/*.dsc "$dir" >&2
        # dpkg-source leaves the tarballs beside the folder it unpacks into.
        rm -rf "$dir.fetch" "$cache/src/${package}_"*
        touch "$dir/.unpacked"
    fi
    echo "$dir"
}

# The version of a package that Debian installed here: the sources built for
# Windows are those of the host's own libraries, so Qt's host tools match.
host_version() { dpkg-query -W -f='${source:Version}' "$1"; }

key_of() { printf '%s\n' "$@" | sha256sum | cut -c1-12; }

qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_png=OFF -DFEATURE_system_doubleconversion=OFF
    # dynamicgl stays on unless OpenGL is off at its input as well.
    -DINPUT_opengl=no -DFEATURE_dynamicgl=OFF
    # Debian's tarball leaves out the tablet headers the windows plugin takes.
    -DFEATURE_tabletevent=OFF
    # The windows plugin does not link without its DirectWrite font database.
    -DFEATURE_direct2d=ON
    # The offscreen plugin, which the tests use, is built with FreeType only.
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_fontconfig=OFF
)

build_qt() {
    local version
    version=$(host_version qt6-base-dev)
    qt_prefix=$cache/qt6-base-$version-$(key_of "${qt_options[@]}" "$(cat "$toolchain")")
    [ -f "$qt_prefix/.complete" ] && return
    local src
    src=$(fetch_source qt6-base "$version")
    say "Building Qt $version for Windows into $qt_prefix"
    rm -rf "$qt_prefix" "$cache/build-qt"
    cmake -S "$src" -B "$cache/build-qt" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        "${qt_options[@]}" >"$cache/qt-configure.log"
    cmake --build "$cache/build-qt" -j"$jobs" >"$cache/qt-build.log"
    cmake --install "$cache/build-qt" >/dev/null
    # The unpacked source is fetched again should other options need it.
    rm -rf "$cache/build-qt" "$src"
    touch "$qt_prefix/.complete"
}

build_qt
[ "$mode" = --deps ] && exit 0

# The build machine's own tools the Windows build runs.
host=$out/host
say "Building the tools the build runs, for this machine"
cmake -S "$source" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DGRV_BUILD_TESTS=OFF -DGRV_BUILD_BENCHMARKS=OFF >"$out/host-configure.log"
cmake --build "$host" -j"$jobs" --target grv_help_tables grv_render_images >"$out/host-build.log"
mkdir -p "$host/tools"
ln -sf "$host/tuner/grv_help_tables" "$host/platform/widgets/grv_render_images" "$host/tools/"

say "Building the programs and their tests for Windows"
build=$out/build
# Qt's toolchain file loads the MinGW one by the path of the clone that built
# the cache, which may be gone: this clone's own is the same file (the cache's
# name holds its digest).
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$qt_prefix" \
    -DGRV_HOST_TOOLS="$host/tools" -DGRV_QT_PREFIX="$qt_prefix" \
    -DGRV_BUILD_TESTS=ON -DGRV_BUILD_BENCHMARKS=OFF >"$out/configure.log"
cmake --build "$build" -j"$jobs" >"$out/build.log" || {
    grep -E -A12 -m8 'error|FAILED' "$out/build.log" | cut -c1-400 >&2
    exit 1
}

# The program folder as a player gets it: the programs and help pages, their
# translations, the licence, the Qt libraries and plugins they load, and MinGW's C++ runtime,
# all stripped.
version=$(sed -n 's/^project(GravenmoorTools VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
stage=$out/stage/Gravenmoor\ tools
say "Putting the program folder together"
rm -rf "$out/stage"
mkdir -p "$stage/platforms" "$stage/styles"
cp "$build/bin/"GRV*.exe "$build/bin/"*.htm "$stage/"
# The translations, with Qt's own of the same languages beside them.
cp -r "$build/bin/translations" "$stage/"
cp "$source/LICENSE" "$stage/LICENSE.txt"
cp "$qt_prefix/bin/"Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)" "$stage/"
done
find "$stage" -name '*.exe' -o -name '*.dll' | while read -r file; do
    x86_64-w64-mingw32-strip --strip-unneeded "$file"
done

say "Writing the installer and the zip into $out/dist"
dist=$out/dist
rm -rf "$dist"
mkdir -p "$dist"
# The uninstaller removes what was installed, file by file, and no more.
filelist=$out/stage/uninstall-files.nsh
(cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort |
    sed 's|.*|    Delete "$INSTDIR\\&"|'
 cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r |
    sed 's|.*|    RMDir "$INSTDIR\\&"|') >"$filelist"
makensis -V2 -DSTAGE="$stage" -DVERSION="$version" -DICON="$build/tuner/GRVTuner.ico" \
    -DFILELIST="$filelist" -DOUTFILE="$dist/gravenmoor-tools-$version-setup.exe" \
    "$source/packaging/windows/installer.nsi" >"$out/installer.log"
(cd "$out/stage" && zip -q -r -9 "$dist/gravenmoor-tools-$version-windows-x64.zip" "Gravenmoor tools")
ls -l "$dist"
