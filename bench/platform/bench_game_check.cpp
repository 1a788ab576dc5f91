// SPDX-License-Identifier: GPL-3.0-or-later
// The game check a save makes, on a machine with 500 more processes: children
// of this program that sleep until it ends. The counter gives every process
// the check looked at.
#include "services/game_process.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int sleepers = 500;

std::vector<pid_t> spawnSleepers() {
    std::vector<pid_t> children;
    for (int i = 0; i < sleepers; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            for (;;)
                pause();
        }
        if (child < 0)
            break;
        children.push_back(child);
    }
    return children;
}

void endSleepers(const std::vector<pid_t>& children) {
    for (const pid_t child : children)
        kill(child, SIGKILL);
    for (const pid_t child : children)
        waitpid(child, nullptr, 0);
}

void gameCheckAmong500Processes(benchmark::State& state) {
    QTemporaryDir game;
    const std::vector<pid_t> children = spawnSleepers();
    if (children.size() != sleepers)
        state.SkipWithError("could not start 500 processes");
    for (auto _ : state)
        benchmark::DoNotOptimize(isGameRunning(game.path()));
    state.counters["processes"] = double(
        QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs).size());
    endSleepers(children);
}

BENCHMARK(gameCheckAmong500Processes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
