// SPDX-License-Identifier: GPL-3.0-or-later
// How the keymap editor's start, duplicate check and add grow with the keymap:
// 10,000 bindings in 50 sections and 100,000 in 500.
#include "keymap_sandbox.h"
#include "keymap_working_copy.h"

#include "desktop/linux_services.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {

// The keymap is generated before the loop and an existing game folder is reused, so the timing
// leaves that out. Each iteration builds a new working copy, so every one pays for Open() again.
void BM_OpenAndFirstLoadSection(benchmark::State& state) {
    sandbox().gameFolder(int(state.range(0)), int(state.range(1)));
    LinuxServices services;
    for (auto _ : state) {
        KeymapWorkingCopy keymap(services);
        keymap.Open();
        benchmark::DoNotOptimize(keymap.LoadSection(keymap.sections().value(0)));
    }
}

// The generated hotkeys all read ctrl+k and a number, so the one asked for here matches none of
// them. Opening stays outside the loop.
void BM_IsBoundFreeHotkey(benchmark::State& state) {
    sandbox().gameFolder(int(state.range(0)), int(state.range(1)));
    LinuxServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    for (auto _ : state)
        benchmark::DoNotOptimize(keymap.IsBound("shift+ctrl+alt+f"));
}

void BM_AddOne(benchmark::State& state) {
    sandbox().gameFolder(int(state.range(0)), int(state.range(1)));
    LinuxServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    const QString section = keymap.sections().value(0);
    // Counts on through the loop, so the hotkeys are alt+new0, alt+new1 and so on, and no
    // iteration adds a name that an earlier one used.
    int added = 0;
    for (auto _ : state)
        keymap.Add(section, QStringLiteral("alt+new%1").arg(added++), "jump");
}

} // namespace

// The arguments are bindings, then sections. Both pairs come to 200 bindings a section, so only
// the number of sections differs.
BENCHMARK(BM_OpenAndFirstLoadSection)
    ->Args({10000, 50})
    ->Args({100000, 500})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IsBoundFreeHotkey)
    ->Args({10000, 50})
    ->Args({100000, 500})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddOne)->Args({10000, 50})->Args({100000, 500})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
