// SPDX-License-Identifier: GPL-3.0-or-later
// "Save and exit" as GRVTuner does it, the catalogue's writes gathered into one
// commit of options_tmp.bak, beside the same save with every write synced on
// its own (the save as it was), on a fresh options.ini, the demo file and a
// 50 MB file. Counters per save: fsyncs (counted by the atomic-file seam) and
// whole-file writes (bytes written over the size of the saved file).
//   bench_save --benchmark_filter=demo
// The sandbox is made below GRV_BENCH_DIR when set, else the system's
// temporary folder: on a RAM disk a sync costs nothing.

#include "atomic_file_hooks.h"
#include "catalogue/catalogue_binding.h"
#include "catalogue/options_catalogue.h"
#include "GRVTuner1.h"
#include "tuner_bench.h"

#include "desktop/linux_services.h"
#include "profile/atomic_file.h"
#include "profile/profile_file.h"
#include "services/paths.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

enum class Fixture { Fresh, Demo, Huge };
enum class Save { Gathered, OneByOne };

QByteArray fixtureBytes(Fixture fixture) {
    switch (fixture) {
    case Fixture::Fresh:
        return "[Game]\r\n";
    case Fixture::Demo:
        return demoOptions();
    case Fixture::Huge:
        break;
    }
    // Lines the catalogue does not know, so that each of its keys is added.
    QByteArray big("[Game]\r\n");
    const QByteArray padding = "; padding line of a very large options file, kept as it is\r\n";
    big.reserve(50 * 1000 * 1000 + padding.size());
    while (big.size() < 50 * 1000 * 1000)
        big += padding;
    return big;
}

// Below GRV_BENCH_DIR when set: on a RAM disk a sync costs nothing.
struct Sandbox : TunerSandbox {
    Sandbox()
        : TunerSandbox(qEnvironmentVariable("GRV_BENCH_DIR", QDir::tempPath())) {}
    void restore(const QByteArray& options) const { write(optionsPath(), options); }
};

Sandbox* sandbox = nullptr;

// Bytes this process has handed to write() so far.
qint64 bytesWritten() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return 0;
}

// The save before the writes were gathered: each catalogue write replaced and
// synced options_tmp.bak on its own, then UpdateFile synced it again.
void saveOneByOne(WindowsServices& services, const QString& folder, QWidget& form) {
    const QString options = folderJoin(folder, QStringLiteral("options.ini"));
    const QString temporary = folderJoin(folder, QStringLiteral("options_tmp.bak"));
    if (services.fileExists(options))
        services.copyFile(options, temporary);
    services.copyFile(options, folderJoin(folder, QStringLiteral("options_backup.bak")));
    {
        ProfileFile file(temporary);
        saveCatalogue(file, form);
        file.UpdateFile();
    }
    services.copyFile(temporary, options);
    services.deleteFile(temporary);
}

void saveAndExit(benchmark::State& state, Fixture fixture, Save save) {
    const QByteArray options = fixtureBytes(fixture);
    sandbox->restore(options);
    SavingServices services;
    tuner::frmGRV window(services);
    window.FormCreate();
    // A change, so that every save has something to write: the file is put
    // back before each one.
    const CatalogueEntry& eax = requireCatalogueEntry(QStringLiteral("chkEAX"));
    CatalogueBinding& bound = CatalogueBinding::of(window);
    bound.set(eax, {bound.texts(eax).value(0) == QLatin1String("1") ? QStringLiteral("0")
                                                                    : QStringLiteral("1")});
    qint64 syncs = 0;
    qint64 written = 0;
    qint64 saved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sandbox->restore(options);
        armWriteFault(0);
        const qint64 writtenBefore = bytesWritten();
        state.ResumeTiming();
        if (save == Save::Gathered)
            window.Button1Click();
        else
            saveOneByOne(services, sandbox->game + QLatin1Char('/'), window);
        state.PauseTiming();
        syncs += syncsTaken();
        written += bytesWritten() - writtenBefore;
        saved = QFileInfo(sandbox->game + QStringLiteral("/options.ini")).size();
        state.ResumeTiming();
    }
    state.counters["fsyncs_per_save"] =
        benchmark::Counter(double(syncs), benchmark::Counter::kAvgIterations);
    state.counters["file_writes_per_save"] =
        benchmark::Counter(double(written) / double(saved), benchmark::Counter::kAvgIterations);
    state.counters["saved_bytes"] = double(saved);
}

// The yardstick of the 50 MB save: one whole-file write, an atomic replace
// with its sync.
void BM_ReplaceFile50MB(benchmark::State& state) {
    const QByteArray bytes = fixtureBytes(Fixture::Huge);
    const QString path = sandbox->game + QStringLiteral("/replaced.ini");
    for (auto _ : state) {
        if (!replaceFileContents(path, bytes))
            state.SkipWithError("the replace failed");
    }
}
BENCHMARK(BM_ReplaceFile50MB)->Unit(benchmark::kMillisecond)->Iterations(4);

void registerSaves() {
    const struct {
        const char* name;
        Fixture fixture;
        int iterations; // 0: as many as the library wants
    } fixtures[] = {
        {"fresh", Fixture::Fresh, 0}, {"demo", Fixture::Demo, 0}, {"50MB", Fixture::Huge, 2}};
    for (const auto& f : fixtures) {
        for (const Save save : {Save::Gathered, Save::OneByOne}) {
            const std::string name = std::string("BM_SaveAndExit/") + f.name +
                                     (save == Save::Gathered ? "/gathered" : "/one_by_one");
            auto* bench = benchmark::RegisterBenchmark(name.c_str(), saveAndExit, f.fixture, save)
                              ->Unit(benchmark::kMillisecond);
            if (f.iterations > 0)
                bench->Iterations(f.iterations);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    Sandbox box;
    sandbox = &box;
    registerSaves();
    return runTunerBenchmarks(argc, argv);
}
