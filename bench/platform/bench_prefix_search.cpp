// The search for the game's Wine prefix against reading registry.ini, and the
// services' start-up reads with and without any prefix on the machine.
#include "linux_services.h"
#include "paths.h"
#include "registry.h"
#include "registry_names.h"
#include "wine_prefix.h"

#include <QDir>
#include <QFile>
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
QByteArray userRegWithoutGame() {
    QByteArray bytes = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21\n"
                       "\n#arch=win64\n";
    for (int key = 0; bytes.size() < 30 * 1024; ++key) {
        bytes += "\n[Software\\\\Wine\\\\Component" + QByteArray::number(key) +
                 "] 1798128274\n#time=1dd93c077c7462e\n";
        for (int value = 0; value < 3; ++value)
            bytes += "\"Value" + QByteArray::number(value) + "\"=\"C:\\\\windows\\\\system32\"\n";
    }
    return bytes;
}

void makePrefix(const QString& folder, const QByteArray& userReg) {
    write(folder + "/user.reg", userReg);
    write(folder + "/system.reg", "WINE REGISTRY Version 2\n");
    QDir().mkpath(folder + "/drive_c/windows");
}

// A home with 50 prefixes of the game managers, none holding the game.
struct ManagedHome {
    QTemporaryDir dir;
    QString home;

    ManagedHome() {
        home = dir.path();
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/.local/share"));
        const QByteArray userReg = userRegWithoutGame();
        for (int i = 0; i < 20; ++i)
            makePrefix(home + "/Games/game-" + QString::number(i), userReg);
        for (int i = 0; i < 10; ++i)
            makePrefix(home + "/.local/share/bottles/bottles/bottle-" + QString::number(i),
                       userReg);
        for (int i = 0; i < 10; ++i)
            makePrefix(home + "/Games/Heroic/Prefixes/game-" + QString::number(i), userReg);
        for (int i = 0; i < 10; ++i)
            makePrefix(home + "/.local/share/Steam/steamapps/compatdata/" +
                           QString::number(1000 + i) + "/pfx",
                       userReg);
        write(home + "/.local/share/Steam/steamapps/libraryfolders.vdf",
              "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + home.toUtf8() +
                  "/.local/share/Steam\"\n\t}\n}\n");
    }
};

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

void BM_PrefixSearch_50ManagedNoGame(benchmark::State& state) {
    ManagedHome managed;
    const PrefixPlaces places{QString(), QString(), managed.home};
    if (managedPrefixes(managed.home).size() != 50)
        state.SkipWithError("the home does not hold 50 prefixes");
    for (auto _ : state)
        benchmark::DoNotOptimize(findGamePrefix(places));
}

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

BENCHMARK(BM_PrefixSearch_50ManagedNoGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegistryIniRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartupReads_RegistryIni_Before)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartupReads_RegistryIni_NoPrefix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartupReads_NoRegistryIni_Before)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartupReads_NoRegistryIni_NoPrefix)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
