// SPDX-License-Identifier: GPL-3.0-or-later
// Each of the three programs from its launch until its window is mapped, by
// turns with the bare window, in a player's setting. Run it on X with a
// window manager, from a Release build:
//   tests/support/on-x-server.sh build/bench/start/bench_programs_start

#include "launch_to_mapped.h"
#include "start_sandbox.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {

StartSandbox* sandbox = nullptr;

void BM_LaunchToMapped(benchmark::State& state, const char* program) {
    launchAgainstBareWindow(state, QStringLiteral(GRV_PROGRAM_DIR "/") + QLatin1String(program),
                            [] { sandbox->restoreGameFolder(); });
}
BENCHMARK_CAPTURE(BM_LaunchToMapped, GRVTuner, "GRVTuner")
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LaunchToMapped, GRVBinder, "GRVBinder")
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LaunchToMapped, GRVLaunch, "GRVLaunch")
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

// --program=PATH: that program as well (an earlier build, to compare with).
int main(int argc, char** argv) {
    StartSandbox box;
    sandbox = &box;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (!argument.startsWith(QStringLiteral("--program=")))
            continue;
        const QString program = argument.mid(10);
        benchmark::RegisterBenchmark("BM_LaunchToMapped/given",
                                     [program](benchmark::State& state) {
                                         launchAgainstBareWindow(
                                             state, program, [] { sandbox->restoreGameFolder(); });
                                     })
            ->Iterations(40)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
