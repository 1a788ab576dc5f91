// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the game's Wine prefixes with 50 and 1,000 of them, with
// a libraryfolders.vdf of 20 MB of junk, with Install Paths of 85,000 parts,
// a sparse user.reg of 20 GiB and a YAML file of 520,000 scalars (time, and
// the peak memory of a process doing one search), against reading
// registry.ini; mapping long paths; and the services' start-up reads with
// and without any prefix on the machine.
#include "desktop/linux_services.h"
#include "registry_memo.h"
#include "services/game_search.h"
#include "services/paths.h"
#include "services/registry.h"
#include "services/registry_names.h"
#include "services/windows_path.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A user.reg of a prefix in use, about 30 KiB as wineboot leaves it, without
// the game's key.
QByteArray userRegWithoutGame(qsizetype size = 30 * 1024) {
    QByteArray bytes = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21\n"
                       "\n#arch=win64\n";
    for (int key = 0; bytes.size() < size; ++key) {
        bytes += "\n[Software\\\\Wine\\\\Component" + QByteArray::number(key) +
                 "] 1798128274\n#time=1dd93c077c7462e\n";
        for (int value = 0; value < 3; ++value)
            bytes += "\"Value" + QByteArray::number(value) + "\"=\"C:\\\\windows\\\\system32\"\n";
    }
    return bytes;
}

void makePrefix(const QString& folder, const QByteArray& userReg, const QByteArray& systemReg) {
    write(folder + "/user.reg", userReg);
    write(folder + "/system.reg", systemReg);
    QDir().mkpath(folder + "/drive_c/windows");
}

// A home with the given number of prefixes of the game managers, none
// holding the game: 40% Lutris, 20% each Bottles, Heroic and Steam. Their
// system.reg is a bare one, or one of the size wineboot leaves (about 1.5 MiB)
// when fullSystemReg.
struct ManagedHome {
    QTemporaryDir dir;
    QString home;

    explicit ManagedHome(int prefixes, bool fullSystemReg = false) {
        home = dir.path();
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/.local/share"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
        const QByteArray userReg = userRegWithoutGame();
        const QByteArray systemReg = fullSystemReg ? userRegWithoutGame(1536 * 1024)
                                                   : QByteArray("WINE REGISTRY Version 2\n");
        const int fifth = prefixes / 5;
        for (int i = 0; i < prefixes - 3 * fifth; ++i)
            makePrefix(home + "/Games/game-" + QString::number(i), userReg, systemReg);
        for (int i = 0; i < fifth; ++i)
            makePrefix(home + "/.local/share/bottles/bottles/bottle-" + QString::number(i), userReg,
                       systemReg);
        for (int i = 0; i < fifth; ++i)
            makePrefix(home + "/Games/Heroic/Prefixes/game-" + QString::number(i), userReg,
                       systemReg);
        for (int i = 0; i < fifth; ++i)
            makePrefix(home + "/.local/share/Steam/steamapps/compatdata/" +
                           QString::number(1000 + i) + "/pfx",
                       userReg, systemReg);
        writeVdf("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + home.toUtf8() +
                 "/.local/share/Steam\"\n\t}\n}\n");
    }

    void writeVdf(const QByteArray& bytes) const {
        write(home + "/.local/share/Steam/steamapps/libraryfolders.vdf", bytes);
    }
};

QByteArray junk(qsizetype size) {
    QByteArray bytes(size, '\0');
    quint32 state = 20261226;
    for (char& byte : bytes) {
        state = state * 1664525 + 1013904223;
        byte = char(state >> 24);
    }
    return bytes;
}

// The search as a program does it at start, with no prefix chosen: everywhere,
// with nothing remembered of an earlier one.
GameSearch searchFrom(const QString& home) {
    RegistryMemo::forget(); // as at a start: nothing remembered
    return searchGame({QString(), QString(), home}, SearchReach::UntilChosen);
}

// The peak resident memory (VmHWM) of a process that starts, runs the search
// once in home (or nothing, with an empty home) and ends, in MiB. A process of
// its own, exec'd afresh: a forked one would count the benchmark's pages.
double peakOfChild(const QString& home) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--search-once", home});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble() / 1024.0;
}

// This process's VmHWM in KiB.
QByteArray ownPeakKib() {
    QFile status(QStringLiteral("/proc/self/status")); // its size reads as 0: not a plain read
    if (!status.open(QIODevice::ReadOnly))
        return "-1";
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0);
    return "-1";
}

void search(benchmark::State& state, int prefixes, bool junkVdf, bool fullSystemReg = false) {
    ManagedHome managed(prefixes, fullSystemReg);
    if (junkVdf)
        managed.writeVdf(junk(20 << 20));
    const GameSearch first = searchFrom(managed.home);
    if (!first.installs.isEmpty() ||
        first.report.filter(QStringLiteral("no Install Path")).size() != prefixes)
        state.SkipWithError("the home does not hold the prefixes");
    for (auto _ : state)
        benchmark::DoNotOptimize(searchFrom(managed.home));
    state.counters["peak_MiB"] = peakOfChild(managed.home);
    state.counters["peak_without_search_MiB"] = peakOfChild(QString());
}

void BM_Search_50Prefixes(benchmark::State& state) {
    search(state, 50, false);
}
void BM_Search_1000Prefixes(benchmark::State& state) {
    search(state, 1000, false);
}
void BM_Search_50Prefixes_20MBJunkVdf(benchmark::State& state) {
    search(state, 50, true);
}
void BM_Search_50Prefixes_FullSystemReg(benchmark::State& state) {
    search(state, 50, false, true);
}

// 50 prefixes whose Install Path has 85,000 parts (longer than a Windows path
// can be); the game is in none.
void BM_Search_50Prefixes_85000PartPaths(benchmark::State& state) {
    ManagedHome managed(0);
    QByteArray path = "C:";
    for (int part = 0; part < 85000; ++part)
        path += "\\\\a";
    const QByteArray userReg =
        "WINE REGISTRY Version 2\n[Software\\\\Talvenor\\\\Gravenmoor] 1\n\"Install Path\"=\"" +
        path + "\"\n";
    for (int i = 0; i < 50; ++i)
        makePrefix(managed.home + "/Games/game-" + QString::number(i), userReg,
                   "WINE REGISTRY Version 2\n");
    if (searchFrom(managed.home).report.filter(QStringLiteral("no Install Path")).size() != 50)
        state.SkipWithError("the prefixes are not read as expected");
    for (auto _ : state)
        benchmark::DoNotOptimize(searchFrom(managed.home));
}

// A drive path of parts that all exist, in other case than on disk, mapped
// to its Linux path: linear in the number of parts.
void BM_MapPath(benchmark::State& state) {
    QTemporaryDir dir;
    const QString prefix = dir.path() + "/pfx";
    QDir().mkpath(prefix + "/drive_c");
    QString windows = QStringLiteral("C:");
    int folder = open(QFile::encodeName(prefix + "/drive_c").constData(), O_PATH | O_DIRECTORY);
    for (int part = 0; part < state.range(0); ++part) {
        mkdirat(folder, "d", 0755);
        const int next = openat(folder, "d", O_PATH | O_DIRECTORY);
        close(folder);
        folder = next;
        windows += QStringLiteral("\\D");
    }
    close(folder);
    for (auto _ : state)
        benchmark::DoNotOptimize(linuxPathInPrefix(prefix, windows));
    state.SetComplexityN(state.range(0));
    // Deeper than a path can name: taken apart from the top, each folder's
    // child moved up in its place.
    const int top = open(QFile::encodeName(prefix + "/drive_c").constData(), O_PATH | O_DIRECTORY);
    while (renameat(top, "d/d", top, "d.next") == 0 && unlinkat(top, "d", AT_REMOVEDIR) == 0 &&
           renameat(top, "d.next", top, "d") == 0) {
    }
    unlinkat(top, "d", AT_REMOVEDIR);
    close(top);
}

// A prefix whose user.reg is a sparse file of 20 GiB (4 KB on disk).
void BM_Search_Sparse20GiBUserReg(benchmark::State& state) {
    ManagedHome managed(0);
    const QString prefix = managed.home + "/.wine";
    makePrefix(prefix, "WINE REGISTRY Version 2\n", "WINE REGISTRY Version 2\n");
    if (truncate(QFile::encodeName(prefix + "/user.reg").constData(), qint64(20) << 30) != 0)
        state.SkipWithError("cannot make the sparse file");
    for (auto _ : state)
        benchmark::DoNotOptimize(searchFrom(managed.home));
}

// A Lutris game config of 1 MiB holding 520,000 scalars: the peak memory of
// a search that reads it.
void BM_Search_Yaml520000Scalars(benchmark::State& state) {
    ManagedHome managed(0);
    QByteArray yml = "junk: [";
    while (yml.size() < 1040000)
        yml += "a,";
    yml += "a]\ngame:\n  prefix: /nowhere\n";
    write(managed.home + "/.config/lutris/games/gm.yml", yml);
    for (auto _ : state)
        benchmark::DoNotOptimize(searchFrom(managed.home));
    state.counters["peak_MiB"] = peakOfChild(managed.home);
    state.counters["peak_without_search_MiB"] = peakOfChild(QString());
}

// A sandbox for the services: XDG_CONFIG_HOME and HOME in a temporary folder,
// with or without registry.ini.
struct Sandbox {
    QTemporaryDir dir;

    explicit Sandbox(bool withRegistry, const QString& home = {}) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
        qputenv("HOME", QFile::encodeName(home.isEmpty() ? dir.path() + "/home" : home));
        qunsetenv("WINEPREFIX");
        QDir().mkpath(dir.path() + "/home");
        if (withRegistry)
            write(registryFilePath(),
                  "\xEF\xBB\xBF[Software\\Talvenor\\Gravenmoor]\r\nInstall Path=/games/GM\r\n");
    }
};

void BM_RegistryIniRead(benchmark::State& state) {
    Sandbox sandbox(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            readRegistryValue(RegistryNames::gameKey, RegistryNames::installPath));
}

// What the options editor asks at start-up (game folder, Windows folder,
// Startup folder), as the services answered before prefixes were looked for.
void startupReadsBefore(benchmark::State& state, bool withRegistry) {
    Sandbox sandbox(withRegistry);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            readRegistryValue(RegistryNames::gameKey, RegistryNames::installPath));
        benchmark::DoNotOptimize(folderJoin(settingsRoot(), QStringLiteral("windows")));
        benchmark::DoNotOptimize(
            readRegistryValue(RegistryNames::shellFoldersKey, RegistryNames::startup));
    }
}

// The same through a new LinuxServices, as a program starts, on a machine
// without any Wine prefix.
void startupReadsNow(benchmark::State& state, bool withRegistry) {
    Sandbox sandbox(withRegistry);
    for (auto _ : state) {
        LinuxServices services;
        benchmark::DoNotOptimize(
            services.readRegistryString(RegistryNames::gameKey, RegistryNames::installPath));
        benchmark::DoNotOptimize(services.windowsDirectory());
        benchmark::DoNotOptimize(
            services.readRegistryString(RegistryNames::shellFoldersKey, RegistryNames::startup));
    }
}

void BM_StartupReads_RegistryIni_Before(benchmark::State& state) {
    startupReadsBefore(state, true);
}
void BM_StartupReads_RegistryIni_NoPrefix(benchmark::State& state) {
    startupReadsNow(state, true);
}
void BM_StartupReads_NoRegistryIni_Before(benchmark::State& state) {
    startupReadsBefore(state, false);
}
void BM_StartupReads_NoRegistryIni_NoPrefix(benchmark::State& state) {
    startupReadsNow(state, false);
}

} // namespace

BENCHMARK(BM_Search_50Prefixes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_1000Prefixes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_50Prefixes_20MBJunkVdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_50Prefixes_FullSystemReg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_50Prefixes_85000PartPaths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapPath)->RangeMultiplier(4)->Range(250, 16000)->Complexity(benchmark::oN);
BENCHMARK(BM_Search_Sparse20GiBUserReg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Yaml520000Scalars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegistryIniRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartupReads_RegistryIni_Before)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartupReads_RegistryIni_NoPrefix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartupReads_NoRegistryIni_Before)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartupReads_NoRegistryIni_NoPrefix)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // The child of peakOfChild: one search, nothing else.
    if (argc == 3 && std::strcmp(argv[1], "--search-once") == 0) {
        if (argv[2][0])
            benchmark::DoNotOptimize(searchFrom(QFile::decodeName(argv[2])));
        std::printf("%s\n", ownPeakKib().constData());
        return 0;
    }
    // The searches here read every file each time: no cache of what was read
    // (bench_real_prefixes times the search with it).
    qputenv("XDG_CACHE_HOME", "/proc/gravenmoor-no-cache");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
