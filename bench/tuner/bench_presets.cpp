// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics presets' costs: filling the list from a folder of 1,000 presets and
// telling what one would change. What a full folder adds to opening the
// window is measured beside the other start-up figures, in bench_tuner.

#include "GRVTuner1.h"
#include "presets/builtin_presets.h"
#include "presets/graphics_presets.h"
#include "presets/preset_file.h"
#include "presets/preset_store.h"
#include "tuner_bench.h"

#include "desktop/linux_services.h"

#include <benchmark/benchmark.h>
#include <QDir>

namespace {

constexpr int presetCount = 1000;

// The demo options.ini in the sandbox's game folder.
struct Sandbox : TunerSandbox {
    Sandbox() { write(optionsPath(), demoOptions()); }
};

void BM_FillPresetList(benchmark::State& state) {
    LinuxServices services;
    tuner::frmGRV window(services);
    window.FormCreate();
    fillPresetsFolder(window, presetCount);
    for (auto _ : state)
        window.graphicsPresets().fill();
    state.counters["presets"] = presetCount;
    emptyPresetsFolder();
}
BENCHMARK(BM_FillPresetList)->Unit(benchmark::kMillisecond);

// Choosing a preset: reading its file and the lines of what it would change.
void BM_WouldChangeLines(benchmark::State& state) {
    LinuxServices services;
    tuner::frmGRV window(services);
    window.FormCreate();
    // Everything unlike the demo's values, so every option makes a line.
    const Preset& best = builtinPresets().back();
    QDir().mkpath(presetsFolder());
    const QString path = presetsFolder() + QStringLiteral("/best.vpre");
    writePreset(path, best);
    int lines = 0;
    for (auto _ : state) {
        const QStringList changes = window.graphicsPresets().wouldChange(readPreset(path));
        lines = int(changes.size());
        benchmark::DoNotOptimize(changes);
    }
    state.counters["lines"] = lines;
    emptyPresetsFolder();
}
BENCHMARK(BM_WouldChangeLines)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Sandbox box;
    return runTunerBenchmarks(argc, argv);
}
