// How the keymap editor's start, duplicate check and add grow with the keymap:
// 10,000 bindings in 50 sections and 100,000 in 500.
#include "keymap_working_copy.h"
#include "linux_services.h"
#include "paths.h"
#include "registry.h"

#include <benchmark/benchmark.h>
#include <map>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A sandbox of its own: settings and the game folder live in a temporary
// folder, so the benchmark never touches the user's files.
class Sandbox {
public:
    Sandbox() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("config")));
        qputenv("HOME", QFile::encodeName(dir_.filePath("home")));
    }

    // A game folder whose default.kmp holds `bindings` keys over `sections`.
    QString gameFolder(int bindings, int sections) {
        const QString folder =
            dir_.filePath(QStringLiteral("game-%1-%2").arg(bindings).arg(sections));
        if (!QDir(folder).exists()) {
            QDir().mkpath(folder);
            QByteArray bytes("; generated keymap\r\n");
            const int perSection = bindings / sections;
            for (int s = 0; s < sections; ++s) {
                bytes += "[Section" + QByteArray::number(s) + "]\r\n";
                for (int k = 0; k < perSection; ++k) {
                    bytes += "ctrl+k" + QByteArray::number(s * perSection + k) + "=jump";
                    bytes += k % 3 == 0 ? " ; with a comment\r\n" : "\r\n";
                }
            }
            QFile file(folderJoin(folder, "default.kmp"));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
        writeRegistryValue("Software\\Talvenor\\Gravenmoor", "Install Path", folder);
        return folder;
    }

private:
    QTemporaryDir dir_;
};

Sandbox& sandbox() {
    static Sandbox instance;
    return instance;
}

void BM_OpenAndFirstLoadSection(benchmark::State& state) {
    sandbox().gameFolder(int(state.range(0)), int(state.range(1)));
    LinuxServices services;
    for (auto _ : state) {
        KeymapWorkingCopy keymap(services);
        keymap.Open();
        benchmark::DoNotOptimize(keymap.LoadSection(keymap.sections().value(0)));
    }
}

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
    int added = 0;
    for (auto _ : state)
        keymap.Add(section, QStringLiteral("alt+new%1").arg(added++), "jump");
}

} // namespace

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
