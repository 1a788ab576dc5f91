// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/linux_services.h"
#include "services/command_line.h"

#include <deque>
#include <functional>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

// The Linux services with everything that would leave the test's sandbox or
// block on a modal box replaced by a record and a scripted answer. Registry,
// files and the Windows folder stay real, inside the TestEnvironment.
class FakeServices : public LinuxServices {
public:
    struct Started {
        QString what; // the command line or program path
        WindowMode mode;
    };
    struct Confirmation {
        QString text;
        ConfirmButtons buttons;
        DefaultButton byDefault;
        QString detail;
    };
    struct Error {
        QString title;
        QString text;
    };

    // Scripted answers, taken front first. An empty queue answers "cancel"
    // (nullopt, Answer::Cancel / Answer::No).
    std::deque<std::optional<QString>> directoryAnswers;
    std::deque<std::optional<QString>> openFileAnswers;
    std::deque<Answer> confirmAnswers;
    // Runs while a box, picker or file dialog is up, before it is answered,
    // with its text or prompt: what a player (or a screen reader, which
    // modality does not stop) could do under the real one.
    std::function<void(const QString& text)> whileModal;

    // The machine as the test wants it.
    quint64 memoryBytes = 64ull * 1024 * 1024;
    bool gameRuns = false;  // what gameIsRunning answers, whatever runs here
    QString executablePath; // empty: a GRVTest file in a folder of the sandbox
    // When set, startProgram also decides the start as the real services do
    // (raising their errors) and records the decision in launches.
    bool planStarts = false;
    // No web browser or mail program here: "start X" and openDocument start
    // nothing and say so.
    bool noOpeners = false;

    // Watched programs (the game GRVTuner tries settings in) are decided as
    // the real services decide, so a missing gm.exe or Wine raises their
    // errors; a started one runs until endWatched. With realPrograms they
    // are started and watched for real.
    bool realPrograms = false;
    std::optional<QString> watchedStartError; // what the next start raises
    QList<CommandStart> watchedStarts;        // each one started
    // Ends the fake watched program started last, as the real one ends.
    void endWatched(const ProgramEnd& end);
    bool watchedRunning() const;

    // What the programs asked for.
    QList<Started> commands;      // runCommand
    QList<Started> programs;      // startProgram
    QList<CommandStart> launches; // startProgram, with planStarts
    QStringList documents;        // openDocument
    int rebootRequests = 0;
    std::optional<QString> rebootRefusal; // what reboot() answers: empty accepts
    QStringList directoryPrompts;         // selectDirectory
    QStringList directoryStarts;          // selectDirectory's initial folders
    QList<QStringList> openFileCalls;     // {filter, initialFolder}
    QStringList messages;                 // showMessage
    QList<Confirmation> confirmations;
    QList<Error> errors;
    int terminateRequests = 0;
    QStringList gameChecks; // the game folders gameIsRunning was asked about

    bool gameIsRunning(const QString& gameFolder) override {
        gameChecks << gameFolder;
        return gameRuns;
    }
    quint64 totalPhysicalMemory() override { return memoryBytes; }
    QString ownExecutablePath() override;

    bool runCommand(const QString& commandLine, WindowMode mode) override;
    void startProgram(const QString& programPath, WindowMode mode) override;
    std::unique_ptr<WatchedProgram> watchedProgram(const QString& programPath) override;
    bool openDocument(QWidget* owner, const QString& path) override;
    std::optional<QString> reboot() override {
        ++rebootRequests;
        return rebootRefusal;
    }

    std::optional<QString> selectDirectory(QWidget* owner, const QString& prompt,
                                           const QString& initialFolder = QString()) override;
    std::optional<QString> openFile(QWidget* owner, const QString& filter,
                                    const QString& initialFolder) override;
    void showMessage(QWidget* owner, const QString& text) override;
    Answer confirm(QWidget* owner, const QString& text, ConfirmButtons buttons,
                   DefaultButton byDefault = DefaultButton::Acts,
                   const QString& detail = QString()) override;
    void showError(const QString& title, const QString& text) override;

    void terminate() override;
    bool endRequested() const override { return terminateRequests > 0; }

private:
    void duringModal(const QString& text);
    QList<QPointer<WatchedProgram>> watched_;
};
