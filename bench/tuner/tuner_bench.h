// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What GRVTuner's benchmarks share: a sandbox of their own (settings, data and
// home in a temporary folder, the registry value naming its game folder), the
// demo options.ini, and the program around the benchmark library.

#include "catalogue/catalogue_values.h"
#include "GRVTuner1.h"
#include "presets/preset_file.h"
#include "presets/preset_store.h"

#include "desktop/linux_services.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

struct TunerSandbox {
    QTemporaryDir dir;
    QString game;

    // parent: where the sandbox is made (a RAM disk makes every sync free).
    explicit TunerSandbox(const QString& parent = QDir::tempPath())
        : dir(parent + QStringLiteral("/grv-bench-XXXXXX")) {
        if (!dir.isValid())
            qFatal("no sandbox folder");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));
        qputenv("HOME", QFile::encodeName(dir.path()));
        game = dir.path() + QStringLiteral("/Gravenmoor");
        QDir().mkpath(game);
        QDir().mkpath(dir.path() + QStringLiteral("/config/gravenmoor-tools"));
        write(dir.path() + QStringLiteral("/config/gravenmoor-tools/registry.ini"),
              "\xef\xbb\xbf[Software\\Talvenor\\Gravenmoor]\r\nInstall Path=" +
                  QFile::encodeName(game) + "\r\n");
    }

    QString optionsPath() const { return game + QStringLiteral("/options.ini"); }

    // Written and synced, so that nothing measured pays for flushing it.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size() || !file.flush() || fsync(file.handle()) != 0)
            qFatal("cannot write %s", qPrintable(path));
    }
};

// The real services for the save benchmarks. The sandbox puts options.ini back
// before each save, which the window takes for another program's change: its
// question is answered Yes, as a player would, so the save goes on.
struct SavingServices : LinuxServices {
    Answer confirm(QWidget*, const QString&, ConfirmButtons, DefaultButton = DefaultButton::Acts,
                   const QString& = QString()) override {
        return Answer::Yes;
    }
};

inline QByteArray demoOptions() {
    QFile file(QStringLiteral(GRV_DEMO_DIR "/options.ini"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the demo options.ini");
    return file.readAll();
}

inline double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// count presets of all five pages in the presets folder, each as "Save..."
// writes it from the window's controls.
inline void fillPresetsFolder(tuner::frmGRV& window, int count) {
    const QString folder = presetsFolder();
    QDir().mkpath(folder);
    const QString first = folder + QStringLiteral("/first.vpre");
    writePreset(first,
                presetFromControls(SaveView(window), QStringLiteral("@NAME@"),
                                   {"General", "Engine", "Lighting", "Caches", "Other"},
                                   {QStringLiteral("by a player"), QStringLiteral("notes")}));
    QFile model(first);
    model.open(QIODevice::ReadOnly);
    const QByteArray bytes = model.readAll();
    model.remove();
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Player preset %1").arg(i, 4, 10, QChar(u'0'));
        TunerSandbox::write(folder + u'/' + presetFileName(name),
                            QByteArray(bytes).replace("@NAME@", name.toLatin1()));
    }
}

inline void emptyPresetsFolder() {
    QDir(presetsFolder()).removeRecursively();
}

// Runs the benchmarks in a GRVTuner application, offscreen unless
// QT_QPA_PLATFORM says otherwise. Make the sandbox first: it sets the
// environment the application reads.
inline int runTunerBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GRVTuner"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
