// Graphics presets' costs: filling the list from a folder of 1,000 presets,
// telling what one would change, and what a full folder adds to opening the
// window, beside a bare window of the same size.

#include "builtin_presets.h"
#include "catalogue_values.h"
#include "graphics_presets.h"
#include "GRVTuner1.h"
#include "linux_services.h"
#include "preset_file.h"
#include "preset_store.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int presetCount = 1000;

// Settings, the registry value, a game folder with the demo options and a
// presets folder, all in a folder of its own.
struct Sandbox {
    QTemporaryDir dir;
    QString presets;

    Sandbox() {
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8() + "/config");
        qputenv("XDG_DATA_HOME", dir.path().toUtf8() + "/data");
        qputenv("HOME", dir.path().toUtf8());
        const QString game = dir.path() + QStringLiteral("/Gravenmoor");
        QDir().mkpath(game);
        QDir().mkpath(dir.path() + QStringLiteral("/config/gravenmoor-tools"));
        QFile registry(dir.path() + QStringLiteral("/config/gravenmoor-tools/registry.ini"));
        registry.open(QIODevice::WriteOnly);
        registry.write("\xef\xbb\xbf[Software\\Talvenor\\Gravenmoor]\r\nInstall Path=" +
                       game.toUtf8() + "\r\n");
        registry.close();
        QFile::copy(QStringLiteral(GRV_DEMO_DIR "/options.ini"), game + "/options.ini");
        presets = presetsFolder();
    }

    // presetCount presets of all five pages, each as "Save..." writes it.
    void fillPresets(frmGRV& window) const {
        QDir().mkpath(presets);
        const QString first = presets + QStringLiteral("/first.vpre");
        writePreset(first,
                    presetFromControls(SaveView(window), QStringLiteral("@NAME@"),
                                       {"General", "Engine", "Lighting", "Caches", "Other"},
                                       {QStringLiteral("by a player"), QStringLiteral("notes")}));
        QFile model(first);
        model.open(QIODevice::ReadOnly);
        const QByteArray bytes = model.readAll();
        model.remove();
        for (int i = 0; i < presetCount; ++i) {
            const QString name = QStringLiteral("Player preset %1").arg(i, 4, 10, QChar(u'0'));
            QFile file(presets + u'/' + presetFileName(name));
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(bytes).replace("@NAME@", name.toLatin1()));
        }
    }
    void removePresets() const { QDir(presets).removeRecursively(); }
};

Sandbox* sandbox = nullptr;

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_FillPresetList(benchmark::State& state) {
    LinuxServices services;
    frmGRV window(services);
    window.FormCreate();
    sandbox->fillPresets(window);
    for (auto _ : state)
        window.graphicsPresets().fill();
    state.counters["presets"] = presetCount;
    sandbox->removePresets();
}
BENCHMARK(BM_FillPresetList)->Unit(benchmark::kMillisecond);

// Choosing a preset: reading its file and the lines of what it would change.
void BM_WouldChangeLines(benchmark::State& state) {
    LinuxServices services;
    frmGRV window(services);
    window.FormCreate();
    // Everything unlike the demo's values, so every option makes a line.
    const Preset& best = builtinPresets().back();
    QDir().mkpath(sandbox->presets);
    const QString path = sandbox->presets + QStringLiteral("/best.vpre");
    writePreset(path, best);
    int lines = 0;
    for (auto _ : state) {
        const QStringList changes = window.graphicsPresets().wouldChange(readPreset(path));
        lines = int(changes.size());
        benchmark::DoNotOptimize(changes);
    }
    state.counters["lines"] = lines;
    sandbox->removePresets();
}
BENCHMARK(BM_WouldChangeLines)->Unit(benchmark::kMicrosecond);

// Construct, load and show the window until it is exposed, with and without a
// full presets folder; the bare window of the same size is the yardstick.
void BM_WindowShownAgainstBareWindow(benchmark::State& state) {
    const bool full = state.range(0) != 0;
    LinuxServices services;
    if (full) {
        frmGRV maker(services);
        maker.FormCreate();
        sandbox->fillPresets(maker);
    }
    double tunerTotal = 0;
    double bareTotal = 0;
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
            window.FormCreate();
            window.show();
            benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
        }
        const double tuner = seconds(std::chrono::steady_clock::now() - start);
        state.SetIterationTime(tuner);
        tunerTotal += tuner;
        bareTotal += bare;
    }
    state.counters["bare_ms"] =
        benchmark::Counter(bareTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bareTotal > 0 ? tunerTotal / bareTotal : 0;
    if (full)
        sandbox->removePresets();
}
BENCHMARK(BM_WindowShownAgainstBareWindow)
    ->ArgName("presets_folder_full")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
