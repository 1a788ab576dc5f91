// SPDX-License-Identifier: GPL-3.0-or-later
// Each of the three programs from its launch until its window is mapped, by
// turns with the bare window, in a player's setting. Run it on X with a
// window manager, from a Release build:
//   tests/support/on-x-server.sh build/bench/start/bench_programs_start
//     [--rounds=N]      rounds of each program against the bare window (40)
//     [--program=PATH]  that program as well (an earlier build, to compare with)

#include "launch_to_mapped.h"
#include "start_sandbox.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QStringList>

namespace {

void registerProgram(const StartSandbox& sandbox, const std::string& name, const QString& program,
                     int rounds) {
    benchmark::RegisterBenchmark(
        ("BM_LaunchToMapped/" + name).c_str(),
        [&sandbox, program](benchmark::State& state) {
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
    for (const char* program : {"GRVTuner", "GRVBinder", "GRVLaunch"})
        registerProgram(sandbox, program,
                        QStringLiteral(GRV_PROGRAM_DIR "/") + QLatin1String(program), rounds);
    for (const QString& program : given)
        registerProgram(sandbox, "given", program, rounds);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
