// SPDX-License-Identifier: GPL-3.0-or-later
// The search in homes laid out as players' are, with no registry.ini: 50 and
// 1,000 prefixes holding the registry files of a real prefix (made here by
// wineboot; without Wine these rows are skipped, saying so), one of them
// holding the game, and 1,000 synthetic ones. Each warm, and cold (the files'
// pages dropped from the page cache before each search); each a start with
// nothing changed since the cache was written, a first run (no cache yet),
// a start after one system.reg changed, and without any cache. The counter
// read_KiB is what the process read per search (/proc/self/io rchar);
// peak_MiB, of the first runs, the peak memory of a process searching once.
#include "real_prefix.h"

#include "services/game_search.h"

#if __has_include("registry_memo.h")
#include "registry_memo.h"
#define GRV_HAS_REGISTRY_MEMO 1
#endif

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

namespace {

// The synthetic prefixes' files: a user.reg of about 30 KiB, a bare system.reg.
RealRegistry syntheticRegistry() {
    QByteArray user = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21\n"
                      "\n#arch=win64\n";
    for (int key = 0; user.size() < 30 * 1024; ++key) {
        user += "\n[Software\\\\Wine\\\\Component" + QByteArray::number(key) +
                "] 1798128274\n#time=1dd93c077c7462e\n";
        for (int value = 0; value < 3; ++value)
            user += "\"Value" + QByteArray::number(value) + "\"=\"C:\\\\windows\\\\system32\"\n";
    }
    return {user, "WINE REGISTRY Version 2\n", {}};
}

struct PlayersHome {
    QTemporaryDir dir;
    QString home;
    QStringList files; // every registry file
    QString changing;  // the system.reg a "one changed" start finds changed

    PlayersHome(int prefixes, const RealRegistry& registry) {
        home = dir.path();
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/.local/share"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + "/.config"));
        qunsetenv("WINEPREFIX");
        const QStringList folders = layPlayersPrefixes(home, prefixes, registry);
        for (const QString& folder : folders)
            files << folder + "/user.reg" << folder + "/system.reg";
        changing = folders.last() + "/system.reg";
        ::sync(); // clean pages, so that dropping them works
    }
};

enum class Start { Steady, FirstRun, OneChanged, NoCache };

QString cacheFolder(const PlayersHome& home, Start start) {
    // Without a cache: a folder that cannot be made.
    return start == Start::NoCache ? QStringLiteral("/proc/gravenmoor-no-cache")
                                   : home.home + "/.cache";
}

void forgetInMemory() {
#ifdef GRV_HAS_REGISTRY_MEMO
    RegistryMemo::forget();
#endif
}

qint64 bytesRead() {
    const QList<QByteArray> lines = readWhole("/proc/self/io").split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return 0;
}

void dropFromPageCache(const QString& path) {
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        close(fd);
    }
}

// This process's peak resident memory (VmHWM), in KiB.
QByteArray ownPeakKib() {
    for (const QByteArray& line : readWhole("/proc/self/status").split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0);
    return "-1";
}

// The peak memory of a process that starts, searches home once and ends,
// in MiB: exec'd afresh, so that nothing of this one counts.
double peakOfSearch(const QString& home) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--search-once", home});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble() / 1024.0;
}

void search(benchmark::State& state, int prefixes, bool real, bool cold, Start start) {
    const RealRegistry registry = real ? realRegistry() : syntheticRegistry();
    if (!registry.why.isEmpty()) {
        state.SkipWithError(qPrintable(registry.why));
        return;
    }
    PlayersHome home(prefixes, registry);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheFolder(home, start)));
    const PrefixPlaces places{QString(), QString(), home.home};
    forgetInMemory();
    const GameSearch first = searchGame(places, SearchReach::UntilChosen);
    if (first.installs.size() != 1)
        state.SkipWithError("the game is not found once");
    const QString cache = home.home + "/.cache/gravenmoor-tools/registry-files";
    qint64 read = 0;
    qint64 touch = 0;
    for (auto _ : state) {
        state.PauseTiming();
        forgetInMemory(); // a start: nothing in memory
        if (start == Start::FirstRun)
            QFile::remove(cache);
        if (start == Start::OneChanged) {
            const timespec when{1800000000 + ++touch, 0};
            const timespec times[2] = {when, when};
            utimensat(AT_FDCWD, QFile::encodeName(home.changing).constData(), times, 0);
        }
        if (cold) {
            for (const QString& file : home.files)
                dropFromPageCache(file);
            dropFromPageCache(cache);
        }
        const qint64 before = bytesRead();
        state.ResumeTiming();
        benchmark::DoNotOptimize(searchGame(places, SearchReach::UntilChosen));
        state.PauseTiming();
        read += bytesRead() - before;
        state.ResumeTiming();
    }
    state.counters["read_KiB"] =
        benchmark::Counter(double(read) / 1024, benchmark::Counter::kAvgIterations);
    if (start == Start::FirstRun && !cold) {
        QFile::remove(cache);
        state.counters["peak_MiB"] = peakOfSearch(home.home);
    }
}

void registerAll() {
    struct Home {
        const char* name;
        int prefixes;
        bool real;
    };
    const Home homes[] = {
        {"Real50", 50, true}, {"Real1000", 1000, true}, {"Synthetic1000", 1000, false}};
    const std::pair<const char*, Start> starts[] = {{"Steady", Start::Steady},
                                                    {"FirstRun", Start::FirstRun},
                                                    {"OneChanged", Start::OneChanged},
                                                    {"NoCache", Start::NoCache}};
    for (const Home& home : homes)
        for (const bool cold : {false, true})
            for (const auto& [startName, start] : starts) {
                const std::string name = std::string("BM_Search_") + home.name +
                                         (cold ? "_Cold_" : "_Warm_") + startName;
                benchmark::RegisterBenchmark(name.c_str(), [home, cold,
                                                            start = start](benchmark::State& s) {
                    search(s, home.prefixes, home.real, cold, start);
                })->Unit(benchmark::kMillisecond);
            }
}

} // namespace

int main(int argc, char** argv) {
    // The child of peakOfSearch: one search, nothing else.
    if (argc == 3 && std::strcmp(argv[1], "--search-once") == 0) {
        benchmark::DoNotOptimize(searchGame({QString(), QString(), QFile::decodeName(argv[2])},
                                            SearchReach::UntilChosen));
        std::printf("%s\n", ownPeakKib().constData());
        return 0;
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
