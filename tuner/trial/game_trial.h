// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "trial/trial_question.h"
#include "trial/trial_record.h"

#include "services/windows_services.h"

#include <functional>
#include <memory>
#include <optional>
#include <QObject>
#include <QSet>

class HandlerGate;
class QTimer;
class QWidget;

// What the window lends a try.
struct TrialWindow {
    // The save of "Save and exit", with all its questions: whether it saved.
    std::function<bool()> save;
    // Loads options.ini into the window as it now is.
    std::function<void()> reload;
    // The window's values are not saved any more: options.ini holds file
    // again (none: there is no options.ini).
    std::function<void(const std::optional<QByteArray>& file)> unsaved;
    // Holds the window's controls while the game runs, or frees them.
    std::function<void(bool held)> hold;
    // Says what the try is at, in the window and to a screen reader.
    std::function<void(const QString& text)> tell;
};

// "Try in game": saves as "Save and exit" does, starts the game from its
// folder as GRVLaunch starts it and watches it, and when it ends asks whether
// to keep the settings; No puts options.ini back as it was before the try,
// from the try's own record (trial_record.h), and loads it. A GRVTuner ended
// during the game leaves the record; the next one to load the folder asks
// about it once the game has ended.
class GameTrial : public QObject {
    Q_OBJECT
public:
    GameTrial(WindowsServices& services, HandlerGate& gate, QWidget& owner, TrialWindow window);
    ~GameTrial() override;

    // The game of a try runs, this window's own or a record's it waits for.
    bool gameRuns() const;
    void tryInGame(const QString& folder);
    // After folder was loaded: a record there that no GRVTuner watches is
    // asked about, once, when the game it started has ended.
    void lookForRecord(const QString& folder);
    // While the game runs, asks whether to close all the same; the record
    // stays for the next start. A question due is asked first.
    bool mayClose();
    // The desktop session ends: nothing is asked, the record stays.
    bool maySessionEnd() const { return true; }

private:
    struct Pending {
        QString folder;
        TrialRecord record;
        TrialQuestion question;
        std::optional<QByteArray> tried; // options.ini as the try left it
    };

    void startGame(const QString& folder, std::unique_ptr<WatchedProgram> game);
    void waitForGameOf(const QString& folder, const TrialRecord& record);
    void gameEnded(const TrialQuestion& question);
    void askWhenFree();
    void ask();
    void putBack(const Pending& pending);
    Answer askToKeep(const TrialQuestion& question);

    WindowsServices& services_;
    HandlerGate& gate_;
    QWidget& owner_;
    TrialWindow window_;
    std::unique_ptr<WatchedProgram> game_;
    QTimer* poll_ = nullptr; // the game of a record, which no one watches
    std::unique_ptr<TrialWatch> watch_;
    QString folder_; // of the try going on
    TrialRecord record_;
    std::optional<QByteArray> tried_;
    std::optional<Pending> pending_; // asked once the window lets it
    // Records asked about in this run that stayed: not asked again unbidden.
    QSet<QString> asked_;
};
