// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>

// A stand-in gm.exe (built from tests/launch/game_stand_in.cpp) running from a
// game folder until the object goes: it stays while gm-stay.txt lies beside
// it, so it ends by itself and is never signalled.
class RunningGame {
public:
    // standIn: the built stand-in; program: where to put it (the game's gm.exe).
    RunningGame(const QString& standIn, const QString& program)
        : program_(program) {
        const QString folder = program.left(program.lastIndexOf(QLatin1Char('/')));
        stay_ = folder + QStringLiteral("/gm-stay.txt");
        note_ = folder + QStringLiteral("/gm-started.txt");
        QFile::remove(note_);
        if (!QFile::exists(program) && !QFile::copy(standIn, program))
            qFatal("RunningGame: cannot copy the stand-in");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::ExeOther);
        QFile(stay_).open(QIODevice::WriteOnly);
        process_.setWorkingDirectory(folder);
        process_.start(program, {});
    }
    ~RunningGame() { end(); }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // True once it runs: it has written its note.
    bool started() {
        return process_.waitForStarted(10000) &&
               QTest::qWaitFor([this] { return QFile(note_).size() > 0; }, 10000);
    }
    // Lets it end, and waits until it has.
    bool end() {
        QFile::remove(stay_);
        return process_.state() == QProcess::NotRunning || process_.waitForFinished(10000);
    }

private:
    QString program_;
    QString stay_;
    QString note_;
    QProcess process_;
};
