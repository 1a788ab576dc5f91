// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/profile_file.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// An options-like file: sections of keys with a comment now and then, CRLF.
QByteArray sampleFile(qsizetype minimumBytes, int minimumLines) {
    QByteArray content;
    int lines = 0;
    // Runs until both minimums are met, so a 0 switches one off. A full section is 50 lines, its
    // header and 49 more: sampleFile(0, 1000) ends after exactly 20 sections, Section0 to
    // Section19.
    for (int section = 0; content.size() < minimumBytes || lines < minimumLines; ++section) {
        content += "[Section" + QByteArray::number(section) + "]\r\n";
        ++lines;
        for (int key = 0; key < 49 && (content.size() < minimumBytes || lines < minimumLines);
             ++key, ++lines) {
            if (key % 10 == 9)
                content += "; tuned by hand\r\n";
            else
                content +=
                    "Key" + QByteArray::number(key) + "=value " + QByteArray::number(key) + "\r\n";
        }
    }
    return content;
}

QString writeSample(const QTemporaryDir& dir, const QByteArray& content) {
    const QString path = dir.filePath("sample.ini");
    QFile file(path);
    // A short write ends the program, as timings on a truncated sample would mean nothing.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// One changed key per iteration: the values alternate so every call writes.
void profileWrites(benchmark::State& state, const QByteArray& content) {
    QTemporaryDir dir;
    const QString path = writeSample(dir, content);
    // One object serves all iterations, so the parses counter covers the whole loop.
    ProfileFile file(path);
    int i = 0;
    for (auto _ : state)
        file.WriteString("Section3", "Key5", QString::number(i++ % 2));
    state.counters["parses"] = file.parseCount();
}

void BM_ProfileWriteString_1000Lines(benchmark::State& state) {
    profileWrites(state, sampleFile(0, 1000));
}

void BM_QSettingsSetValueSync_1000Lines(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = writeSample(dir, sampleFile(0, 1000));
    QSettings settings(path, QSettings::IniFormat);
    int i = 0;
    for (auto _ : state) {
        // The slash parts group from key, so this is the same Key5 in [Section3] that
        // profileWrites changes.
        settings.setValue("Section3/Key5", QString::number(i++ % 2));
        // setValue alone may leave the change in memory; sync puts the file write inside the timed
        // loop.
        settings.sync();
    }
    // sync returns nothing, so a failed write shows only in the status.
    if (settings.status() != QSettings::NoError)
        state.SkipWithError("QSettings failed");
}

void BM_ProfileParse_1MiB(benchmark::State& state) {
    QTemporaryDir dir;
    const QByteArray content = sampleFile(1 << 20, 0);
    const QString path = writeSample(dir, content);
    for (auto _ : state) {
        // A new object each time, so no iteration can use what an earlier one had read.
        ProfileFile file(path);
        benchmark::DoNotOptimize(file.ReadString("Section3", "Key5", QString()));
    }
    // Uses the real size, since sampleFile stops only after the line that reaches 1 MiB.
    state.SetBytesProcessed(state.iterations() * content.size());
}

void BM_ProfileWriteString_1MiB(benchmark::State& state) {
    profileWrites(state, sampleFile(1 << 20, 0));
}

} // namespace

BENCHMARK(BM_ProfileWriteString_1000Lines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QSettingsSetValueSync_1000Lines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProfileParse_1MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileWriteString_1MiB)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
