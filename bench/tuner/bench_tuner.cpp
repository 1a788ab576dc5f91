// SPDX-License-Identifier: GPL-3.0-or-later
// GRVTuner's costs: loading the catalogue from a typical options.ini, opening
// the window beside a bare window of the same size (with and without a full
// presets folder), and a full save.

#include "catalogue/catalogue_binding.h"
#include "catalogue/options_catalogue.h"
#include "GRVTuner1.h"
#include "tuner_bench.h"

#include "desktop/linux_services.h"
#include "profile/profile_file.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <QTest>

namespace {

// The demo options.ini in the sandbox's game folder, put back before each save.
struct Sandbox : TunerSandbox {
    QByteArray demo = demoOptions();
    QString options = optionsPath();

    Sandbox() { restore(); }
    void restore() const { write(options, demo); }
};

Sandbox* sandbox = nullptr;

void BM_LoadCatalogue(benchmark::State& state) {
    QWidget form;
    for (const CatalogueEntry& entry : optionsCatalogue())
        createCatalogueControl(entry, &form);
    int parses = 0;
    for (auto _ : state) {
        ProfileFile file(sandbox->options);
        loadCatalogue(file, form, {});
        parses = file.parseCount();
    }
    state.counters["parses_per_load"] = parses;
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMicrosecond);

// Construct, load and show each window until it is exposed, with an empty
// presets folder and with 1,000 presets; the tuner's time is the benchmark's,
// the bare window's and the ratio are counters.
void BM_WindowShownAgainstBareWindow(benchmark::State& state) {
    LinuxServices services;
    if (state.range(0) != 0) {
        tuner::frmGRV maker(services);
        maker.FormCreate();
        fillPresetsFolder(maker, 1000);
    }
    double tunerTotal = 0;
    double bareTotal = 0;
    double constructTotal = 0;
    double createTotal = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            QWidget bare;
            bare.setFixedSize(542, 395);
            bare.show();
            benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&bare));
        }
        const double bare = seconds(std::chrono::steady_clock::now() - start);

        start = std::chrono::steady_clock::now();
        {
            tuner::frmGRV window(services);
            const auto built = std::chrono::steady_clock::now();
            window.FormCreate();
            const auto loaded = std::chrono::steady_clock::now();
            window.show();
            benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
            constructTotal += seconds(built - start);
            createTotal += seconds(loaded - built);
        }
        const double tuner = seconds(std::chrono::steady_clock::now() - start);
        state.SetIterationTime(tuner);
        tunerTotal += tuner;
        bareTotal += bare;
    }
    state.counters["bare_ms"] =
        benchmark::Counter(bareTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["construct_ms"] =
        benchmark::Counter(constructTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["formcreate_ms"] =
        benchmark::Counter(createTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bareTotal > 0 ? tunerTotal / bareTotal : 0;
    emptyPresetsFolder();
}
BENCHMARK(BM_WindowShownAgainstBareWindow)
    ->ArgName("presets")
    ->Arg(0)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_SaveAndExit(benchmark::State& state) {
    SavingServices services;
    tuner::frmGRV window(services);
    window.FormCreate();
    // A change, so that every save has something to write: the file is put
    // back before each one.
    const CatalogueEntry& eax = requireCatalogueEntry(QStringLiteral("chkEAX"));
    CatalogueBinding& bound = CatalogueBinding::of(window);
    bound.set(eax, {bound.texts(eax).value(0) == QLatin1String("1") ? QStringLiteral("0")
                                                                    : QStringLiteral("1")});
    for (auto _ : state) {
        state.PauseTiming();
        sandbox->restore();
        state.ResumeTiming();
        window.Button1Click();
    }
}
BENCHMARK(BM_SaveAndExit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Sandbox box;
    sandbox = &box;
    return runTunerBenchmarks(argc, argv);
}
