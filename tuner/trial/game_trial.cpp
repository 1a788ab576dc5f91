// SPDX-License-Identifier: GPL-3.0-or-later
#include "trial/game_trial.h"

#include "catalogue/options_file.h"

#include "profile/app_error.h"
#include "services/handler_gate.h"
#include "services/paths.h"
#include "services/watched_program.h"
#include "services/windows_services.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

// How often a game no one watches (a record's, after a restart) is looked for.
constexpr int gameLookMs = 1000;
// How soon a question the window holds back is tried again.
constexpr int askAgainMs = 100;

// Functions, not constants: a constant is made before any catalogue is installed.
QString runningText() {
    return QCoreApplication::translate("tuner::GameTrial",
                                       "Gravenmoor is running with the settings you are trying. "
                                       "When it ends, you can keep them or get the old ones back.");
}
QString stillRunningText() {
    return QCoreApplication::translate("tuner::GameTrial",
                                       "Gravenmoor is still running with the settings you tried. "
                                       "When it ends, you can keep them or get the old ones back.");
}

QString gameProgram(const QString& folder) {
    return folderJoin(folder, QStringLiteral("gm.exe"));
}

} // namespace

GameTrial::GameTrial(WindowsServices& services, HandlerGate& gate, QWidget& owner,
                     TrialWindow window)
    : QObject(&owner)
    , services_(services)
    , gate_(gate)
    , owner_(owner)
    , window_(std::move(window)) {}

// The game runs on; its record stays for the next start.
GameTrial::~GameTrial() = default;

bool GameTrial::gameRuns() const {
    return (game_ && game_->isRunning()) || poll_;
}

void GameTrial::tryInGame(const QString& folder) {
    if (gameRuns()) {
        services_.showMessage(&owner_, tr("The game is already running with the settings you "
                                          "are trying. When it ends, GRVTuner asks whether to "
                                          "keep them."));
        return;
    }
    if (pending_) {
        ask();
        return;
    }
    if (services_.gameIsRunning(folder)) {
        services_.showMessage(&owner_, tr("Gravenmoor is already running from this folder. Try "
                                          "the settings once it has ended."));
        return;
    }
    if (const std::optional<TrialRecord> record = readTrialRecord(folder)) {
        if (trialWatchedElsewhere(folder)) {
            services_.showMessage(&owner_, tr("Another GRVTuner is trying settings in this "
                                              "folder. Try yours once it has asked about "
                                              "them."));
            return;
        }
        // A try whose question was left: it comes first.
        watch_ = TrialWatch::take(folder);
        pending_ =
            Pending{folder, *record, questionAfterRestart(record->started), optionsBytes(folder)};
        ask();
        return;
    }

    // Whatever keeps the game from starting is found before anything is written.
    std::unique_ptr<WatchedProgram> game = services_.watchedProgram(gameProgram(folder));
    TrialRecord record{QDateTime::currentDateTimeUtc(), optionsBytes(folder)};
    writeTrialRecord(folder, record);
    watch_ = TrialWatch::take(folder);
    bool saved = false;
    try {
        saved = window_.save();
    } catch (...) {
        watch_.reset();
        removeTrialRecord(folder);
        throw;
    }
    if (!saved) {
        watch_.reset();
        removeTrialRecord(folder);
        return;
    }
    folder_ = folder;
    record_ = record;
    startGame(folder, std::move(game));
}

void GameTrial::startGame(const QString& folder, std::unique_ptr<WatchedProgram> game) {
    tried_ = optionsBytes(folder);
    try {
        game->start();
    } catch (const AppError&) {
        // No try took place: the file goes back, the window's values stay unsaved.
        const std::optional<QByteArray> now = optionsBytes(folder);
        if (putBackOptions(folder, record_, now) == ReplaceOutcome::Replaced) {
            watch_.reset();
            removeTrialRecord(folder);
            window_.unsaved(record_.before);
        }
        throw;
    }
    game_ = std::move(game);
    connect(game_.get(), &WatchedProgram::ended, this,
            [this](const ProgramEnd& end) { gameEnded(questionAfter(end)); });
    window_.hold(true);
    window_.tell(runningText());
}

void GameTrial::lookForRecord(const QString& folder) {
    if (game_ || poll_ || pending_ || asked_.contains(folder))
        return;
    const std::optional<TrialRecord> record = readTrialRecord(folder);
    if (!record)
        return;
    watch_ = TrialWatch::take(folder);
    // Another GRVTuner watches the game, and asks.
    if (!watch_)
        return;
    asked_.insert(folder);
    folder_ = folder;
    record_ = *record;
    if (services_.gameIsRunning(folder)) {
        waitForGameOf(folder, *record);
        return;
    }
    tried_ = optionsBytes(folder);
    gameEnded(questionAfterRestart(record->started));
}

// Not this program's child: looked for from time to time until it has gone.
void GameTrial::waitForGameOf(const QString& folder, const TrialRecord& record) {
    poll_ = new QTimer(this);
    connect(poll_, &QTimer::timeout, this, [this, folder, record] {
        if (services_.gameIsRunning(folder))
            return;
        poll_->deleteLater();
        poll_ = nullptr;
        tried_ = optionsBytes(folder);
        gameEnded(questionAfterRestart(record.started));
    });
    poll_->start(gameLookMs);
    window_.hold(true);
    window_.tell(stillRunningText());
}

void GameTrial::gameEnded(const TrialQuestion& question) {
    if (game_)
        game_.release()->deleteLater();
    pending_ = Pending{folder_, record_, question, tried_};
    // Said before the question, which a screen reader reads without what
    // its box says under it.
    window_.tell(question.detail.isEmpty() ? tr("The game has ended.") : question.detail);
    // After the window has shown, and never under another of its boxes.
    QTimer::singleShot(0, this, &GameTrial::askWhenFree);
}

void GameTrial::askWhenFree() {
    if (!pending_)
        return;
    if (gate_.busy()) {
        QTimer::singleShot(askAgainMs, this, &GameTrial::askWhenFree);
        return;
    }
    gate_.run([this] { ask(); });
}

bool GameTrial::mayClose() {
    if (!pending_ && gameRuns() &&
        services_.confirm(&owner_,
                          tr("The game is still running. Close GRVTuner anyway? Its "
                             "next start asks whether to keep the settings you "
                             "tried."),
                          ConfirmButtons::YesNo, DefaultButton::Spares) != Answer::Yes)
        return false;
    // The game ended while the window was about to close.
    if (pending_)
        ask();
    return true;
}

Answer GameTrial::askToKeep(const TrialQuestion& question) {
    return services_.confirm(&owner_, keepTriedQuestion(), ConfirmButtons::YesNo,
                             question.defaultNo ? DefaultButton::Spares : DefaultButton::Acts,
                             question.detail);
}

void GameTrial::ask() {
    if (!pending_)
        return;
    const Pending pending = *std::exchange(pending_, std::nullopt);
    const Answer answer = askToKeep(pending.question);
    window_.hold(false);
    if (answer != Answer::Yes)
        return putBack(pending);
    watch_.reset();
    removeTrialRecord(pending.folder);
    // What the game wrote as it ended is what is kept.
    if (optionsBytes(pending.folder) != pending.tried)
        window_.reload();
    window_.tell(tr("You kept the settings you tried."));
}

void GameTrial::putBack(const Pending& pending) {
    const std::optional<QByteArray> now = optionsBytes(pending.folder);
    const ReplaceOutcome outcome = putBackOptions(pending.folder, pending.record, now);
    watch_.reset();
    if (outcome == ReplaceOutcome::Failed) {
        asked_.insert(pending.folder);
        throw AppError::unableToWrite(folderJoin(pending.folder, QStringLiteral("options.ini")));
    }
    if (outcome == ReplaceOutcome::Changed) {
        asked_.insert(pending.folder);
        window_.reload();
        services_.showMessage(&owner_, tr("Another program wrote options.ini just as the "
                                          "settings from before the try were being put back, "
                                          "so what it wrote was left in place. GRVTuner asks "
                                          "again when it next loads this folder."));
        return;
    }
    removeTrialRecord(pending.folder);
    window_.reload();
    window_.tell(tr("options.ini is back as it was before the try."));
}
