// SPDX-License-Identifier: GPL-3.0-or-later
// What a window's icon costs before the window is mapped: the X platform asks
// a fresh icon for a pixmap at 16, 32, 64 and 128 px. svgIcon against a QIcon
// of the same file drawn by the SVG plugin. Run it on X, from a Release build.

#include "widgets/svg_images.h"

#include <benchmark/benchmark.h>
#include <QApplication>

namespace {

template <typename MakeIcon>
void windowIcon(benchmark::State& state, const char* program, MakeIcon make) {
    const QString file = QStringLiteral(GRV_SOURCE_DIR "/") + QLatin1String(program);
    for (auto _ : state) {
        const QIcon icon = make(file);
        for (int size : {16, 32, 64, 128})
            benchmark::DoNotOptimize(icon.pixmap(QSize(size, size)).toImage());
    }
}

void BM_WindowIcon(benchmark::State& state, const char* program) {
    windowIcon(state, program, [](const QString& file) { return svgIcon(file); });
}
void BM_WindowIconPlugin(benchmark::State& state, const char* program) {
    windowIcon(state, program, [](const QString& file) { return QIcon(file); });
}

BENCHMARK_CAPTURE(BM_WindowIcon, GRVTuner, "tuner/icons/grvtuner.svg")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowIconPlugin, GRVTuner, "tuner/icons/grvtuner.svg")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowIcon, GRVBinder, "binder/icons/grvbinder.svg")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowIconPlugin, GRVBinder, "binder/icons/grvbinder.svg")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowIcon, GRVLaunch, "launch/icons/grvlaunch.svg")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowIconPlugin, GRVLaunch, "launch/icons/grvlaunch.svg")
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
