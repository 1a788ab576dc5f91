// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the game's Wine prefixes with 50 and 1,000 of them and with
// a libraryfolders.vdf of 20 MB of junk (time, and the peak memory of a
// process doing one search), against reading registry.ini; and the services'
// start-up reads with and without any prefix on the machine.
#include "desktop/linux_services.h"
#include "services/game_search.h"
#include "services/paths.h"
#include "services/registry.h"
#include "services/registry_names.h"

#include <cstdio>
#include <cstring>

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

// The search as a program does it at start, with no prefix chosen: everywhere.
GameSearch searchFrom(const QString& home) {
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
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
