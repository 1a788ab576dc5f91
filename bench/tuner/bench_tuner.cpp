// GRVTuner's costs: loading the catalogue from a typical options.ini, opening
// the window beside a bare window of the same size, and a full save.

#include "GRVTuner1.h"
#include "linux_services.h"
#include "options_catalogue.h"
#include "profile_file.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A sandbox of its own: settings, the registry value and a game folder.
struct Sandbox {
    QTemporaryDir dir;
    QString game;
    QString options;
    QByteArray demo;

    Sandbox() {
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8() + "/config");
        qputenv("HOME", dir.path().toUtf8());
        game = dir.path() + QStringLiteral("/Gravenmoor");
        QDir().mkpath(game);
        QDir().mkpath(dir.path() + QStringLiteral("/config/gravenmoor-tools"));
        QFile registry(dir.path() + QStringLiteral("/config/gravenmoor-tools/registry.ini"));
        registry.open(QIODevice::WriteOnly);
        registry.write("\xef\xbb\xbf[Software\\Talvenor\\Gravenmoor]\r\nInstall Path=" +
                       game.toUtf8() + "\r\n");
        registry.close();
        QFile source(QStringLiteral(GRV_DEMO_DIR "/options.ini"));
        source.open(QIODevice::ReadOnly);
        demo = source.readAll();
        options = game + QStringLiteral("/options.ini");
        restore();
    }

    void restore() const {
        QFile file(options);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(demo);
    }
};

Sandbox* sandbox = nullptr;

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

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

// Construct, load and show each window until it is exposed; the tuner's time
// is the benchmark's, the bare window's and the ratio are counters.
void BM_WindowShownAgainstBareWindow(benchmark::State& state) {
    LinuxServices services;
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
            frmGRV window(services);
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
}
BENCHMARK(BM_WindowShownAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SaveAndExit(benchmark::State& state) {
    LinuxServices services;
    frmGRV window(services);
    window.FormCreate();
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Sandbox box;
    sandbox = &box;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GRVTuner"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
