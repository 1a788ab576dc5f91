// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/command_line.h"

#include <memory>
#include <QObject>

// How a watched program ended.
struct ProgramEnd {
    bool crashed = false; // ended by a signal, whose number code is
    int code = 0;         // the exit code, or the signal's number
    qint64 elapsedMs = 0; // from its start to its end
};

// A program started for its caller to learn when it ends, from the event loop
// and without a thread of its own: GRVTuner watches the game it tries
// settings in. The program runs in a session of its own, so that neither the
// watcher going away nor the signals of GRVTuner's terminal end it: going
// away stops the watching only.
class WatchedProgram : public QObject {
    Q_OBJECT
public:
    // Starts it once; throws AppError("Cannot start <program>: <reason>.")
    // when it cannot be started.
    virtual void start() = 0;
    // From a successful start until ended is sent.
    virtual bool isRunning() const = 0;

signals:
    // Once, from the event loop; a receiver may destroy the sender.
    void ended(const ProgramEnd& end);
};

// The watched program of a program start that programStartFor decided: run
// in its folder, with WINEPREFIX for a program in a Wine prefix.
std::unique_ptr<WatchedProgram> watchedProgramFor(const CommandStart& what);
