// SPDX-License-Identifier: GPL-3.0-or-later
// The finder over a keymap of 100,000 bindings in 500 sections: gathering
// every binding once when the window opens, then one search by hotkey and one
// by part of an action name, each over all of them.
#include "binding_finder.h"
#include "GRVBinder3.h"
#include "keymap_sandbox.h"
#include "keymap_working_copy.h"

#include "desktop/linux_services.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

struct OpenKeymap {
    LinuxServices services;
    KeymapWorkingCopy keymap{services};
    OpenKeymap() {
        sandbox().gameFolder(100000, 500);
        keymap.Open();
    }
};

void BM_GatherEveryBinding(benchmark::State& state) {
    OpenKeymap open;
    for (auto _ : state)
        benchmark::DoNotOptimize(BindingFinder(open.keymap).size());
}

// A hotkey bound once, in the last section: every binding is compared.
void BM_SearchByHotkey(benchmark::State& state) {
    OpenKeymap open;
    const BindingFinder finder(open.keymap);
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.byHotkey(QStringLiteral("CTRL+K99999")));
}

// Part of an action: "jum" matches all 100,000, "fly" none.
void BM_SearchByAction(benchmark::State& state, const char* part) {
    OpenKeymap open;
    const BindingFinder finder(open.keymap);
    const QString text = QString::fromLatin1(part);
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.byAction(text));
}

// What the player waits for in the window: the search and the list of what it
// found, for part of an action (every row, or none) and for a hotkey.
void BM_FinderWindow(benchmark::State& state, const char* typed) {
    OpenKeymap open;
    binder::Form3 finder(open.services, open.keymap);
    const QString text = QString::fromLatin1(typed);
    for (auto _ : state) {
        state.PauseTiming();
        finder.txtAction->clear();
        state.ResumeTiming();
        finder.txtAction->setText(text);
    }
    state.counters["rows"] = double(finder.lstFound->count());
}

void BM_FinderWindowHotkey(benchmark::State& state) {
    OpenKeymap open;
    binder::Form3 finder(open.services, open.keymap);
    finder.btnCtrl->setChecked(true);
    const int last = int(finder.ListBox1->count()) - 1;
    int searches = 0;
    for (auto _ : state)
        finder.ListBox1->setCurrentRow(++searches % 2 ? last : 0);
}

} // namespace

BENCHMARK(BM_GatherEveryBinding)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByHotkey)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchByAction, all_match, "jum")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchByAction, none_match, "fly")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FinderWindow, action_all_rows, "jum")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FinderWindow, action_no_row, "fly")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinderWindowHotkey)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
