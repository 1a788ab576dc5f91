// SPDX-License-Identifier: GPL-3.0-or-later
// Each of the three programs from its launch until its window is mapped, by
// turns with the bare window, in a player's setting: with registry.ini naming
// the game folder, and (/PlayersHome) in a home of 50 prefixes of real
// registry files and no registry.ini, after a first start. Run it on X with a
// window manager, from a Release build:
//   tests/support/on-x-server.sh build/bench/start/bench_programs_start
//     [--rounds=N]      rounds of each program against the bare window (40)
//     [--program=PATH]  that program as well (an earlier build, to compare with)

#include "launch_to_mapped.h"
#include "real_prefix.h"
#include "start_sandbox.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QStringList>
#include <type_traits>

namespace {

// A player's home of 50 prefixes of real registry files and no
// registry.ini, the game in one of them, as it is after a first start (what
// the finder read is in its cache).
class PlayersHomeSandbox {
public:
    PlayersHomeSandbox() {
        const RealRegistry& registry = realRegistry();
        why_ = registry.why;
        if (!why_.isEmpty())
            return;
        QDir().mkpath(path("run"));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        enter();
        game_ = playersGameFolder(layPlayersPrefixes(dir_.path(), 50, registry));
        restoreGameFolder();
        LaunchToMapped::runToEnd(QStringLiteral(GRV_PROGRAM_DIR "/GRVTuner"), {"--find-game"});
    }

    // Why there is no such home; empty when there is.
    const QString& why() const { return why_; }

    void enter() const {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(".config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path(".local/share")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path(".cache")));
        qputenv("HOME", QFile::encodeName(dir_.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path("run")));
        qunsetenv("WINEPREFIX");
    }

    void restoreGameFolder() const {
        for (const char* name : {"options.ini", "default.kmp"}) {
            QFile::remove(game_ + u'/' + QLatin1String(name));
            QFile::copy(QStringLiteral(GRV_DEMO_DIR "/") + QLatin1String(name),
                        game_ + u'/' + QLatin1String(name));
        }
    }

private:
    QString path(const char* relative) const { return dir_.filePath(QLatin1String(relative)); }
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/grv-home-XXXXXX")};
    QString game_;
    QString why_;
};

template <typename Sandbox>
void registerProgram(const Sandbox& sandbox, const std::string& name, const QString& program,
                     int rounds) {
    benchmark::RegisterBenchmark(
        ("BM_LaunchToMapped/" + name).c_str(),
        [&sandbox, program](benchmark::State& state) {
            if constexpr (std::is_same_v<Sandbox, PlayersHomeSandbox>)
                if (!sandbox.why().isEmpty()) {
                    state.SkipWithError(qPrintable(sandbox.why()));
                    return;
                }
            sandbox.enter();
            launchAgainstBareWindow(state, program, [&sandbox] { sandbox.restoreGameFolder(); });
        })
        ->Iterations(rounds)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    StartSandbox sandbox;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    int rounds = 40;
    QStringList given;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QStringLiteral("--rounds=")))
            rounds = std::max(1, argument.mid(9).toInt());
        else if (argument.startsWith(QStringLiteral("--program=")))
            given.append(argument.mid(10));
    }
    const PlayersHomeSandbox playersHome;
    for (const char* program : {"GRVTuner", "GRVBinder", "GRVLaunch"}) {
        const QString path = QStringLiteral(GRV_PROGRAM_DIR "/") + QLatin1String(program);
        registerProgram(sandbox, program, path, rounds);
        registerProgram(playersHome, std::string(program) + "/PlayersHome", path, rounds);
    }
    for (const QString& program : given) {
        registerProgram(sandbox, "given", program, rounds);
        registerProgram(playersHome, "given/PlayersHome", program, rounds);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
