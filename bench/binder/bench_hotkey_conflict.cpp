// SPDX-License-Identifier: GPL-3.0-or-later
// The conflict line of the hotkey dialog against the duplicate check it
// repeats: composing 100 hotkeys in a keymap of 100,000 bindings in 500
// sections. None of the hotkeys is bound, so each check reads every section.
#include "GRVBinder2.h"
#include "hotkey_catalogue.h"
#include "keymap_sandbox.h"
#include "keymap_working_copy.h"

#include "desktop/linux_services.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int compositions = 100;

// The hotkey names the dialog composes: keys in catalogue order, with Shift
// for the second lap.
QStringList composedHotkeys() {
    QStringList hotkeys;
    const QStringList& keys = HotkeyCatalogue::keyNames();
    for (int i = 0; i < compositions; ++i)
        hotkeys << HotkeyCatalogue::lowerAscii((i < keys.size() ? "" : "shift+") +
                                               keys[i % keys.size()]);
    return hotkeys;
}

void BM_IsBound100(benchmark::State& state) {
    sandbox().gameFolder(100000, 500);
    LinuxServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    const QStringList hotkeys = composedHotkeys();
    for (auto _ : state)
        for (const QString& hotkey : hotkeys)
            benchmark::DoNotOptimize(keymap.IsBound(hotkey));
}

void BM_FindBinding100(benchmark::State& state) {
    sandbox().gameFolder(100000, 500);
    LinuxServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    const QStringList hotkeys = composedHotkeys();
    for (auto _ : state)
        for (const QString& hotkey : hotkeys)
            benchmark::DoNotOptimize(keymap.findBinding(hotkey));
}

// The whole of what the user waits for: each key chosen in the dialog's key
// list sets the preview and the conflict line.
void BM_ComposeInTheDialog100(benchmark::State& state) {
    sandbox().gameFolder(100000, 500);
    LinuxServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    binder::Form2 dialog(services, keymap);
    dialog.selectDefaults();
    const int keys = dialog.ListBox1->count();
    for (auto _ : state) {
        dialog.btnShift->setChecked(false);
        for (int i = 0; i < compositions; ++i) {
            if (i == keys)
                dialog.btnShift->setChecked(true);
            dialog.ListBox1->setCurrentRow(i % keys);
        }
    }
}

} // namespace

BENCHMARK(BM_IsBound100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindBinding100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeInTheDialog100)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
