// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_services.h"

#include "test_environment.h"

#include "profile/app_error.h"
#include "services/paths.h"

#include <utility>

namespace {

// Runs from its start until the test ends it.
class FakeWatchedProgram : public WatchedProgram {
public:
    // Takes a start already decided, so an error in deciding it comes up before this object
    // exists. The services must outlive the program, as only a reference is kept.
    FakeWatchedProgram(FakeServices& services, CommandStart what)
        : services_(services)
        , what_(std::move(what)) {}

    void start() override {
        // The exchange clears the scripted error, so it fails one start only. Throwing here leaves
        // the start unrecorded and the program not running.
        if (const std::optional<QString> error = std::exchange(services_.watchedStartError, {}))
            throw AppError(*error);
        services_.watchedStarts.append(what_);
        running_ = true;
    }
    bool isRunning() const override { return running_; }
    void end(const ProgramEnd& how) {
        // running_ drops before ended is emitted, so a slot that asks isRunning() already gets
        // false. Ending a program twice, or before its start, aborts the test.
        if (!std::exchange(running_, false))
            qFatal("FakeWatchedProgram: ended when it was not running");
        emit ended(how);
    }

private:
    FakeServices& services_;
    CommandStart what_;
    bool running_ = false;
};

// Gives nullopt both for an empty queue and for a queued nullopt, so a test can script a cancel
// between two real answers.
template <typename T> std::optional<T> takeFront(std::deque<std::optional<T>>& queue) {
    std::optional<T> answer;
    if (!queue.empty()) {
        answer.swap(queue.front());
        queue.pop_front();
    }
    return answer;
}

} // namespace

QString FakeServices::ownExecutablePath() {
    if (!executablePath.isEmpty())
        return executablePath;
    // The default path lies in the sandbox's program folder, so without a current TestEnvironment
    // there is nothing to build it from and the test aborts.
    const TestEnvironment* sandbox = TestEnvironment::current();
    if (!sandbox)
        qFatal("FakeServices: ownExecutablePath() needs a TestEnvironment or executablePath");
    return folderJoin(sandbox->programFolder(), QStringLiteral("GRVTest"));
}

bool FakeServices::runCommand(const QString& commandLine, WindowMode mode) {
    commands.append({commandLine, mode});
    // With noOpeners set, only commands of kind Open report failure; others still succeed. The
    // command is recorded either way.
    return !noOpeners || commandStartFor(commandLine).kind != CommandStart::Kind::Open;
}

void FakeServices::startProgram(const QString& programPath, WindowMode mode) {
    // Recorded before the start is decided: if programStartFor raises, programs has the entry and
    // launches does not.
    programs.append({programPath, mode});
    if (planStarts)
        launches.append(programStartFor(programPath));
}

std::unique_ptr<WatchedProgram> FakeServices::watchedProgram(const QString& programPath) {
    // Real programs are not added to watched_, so endWatched and watchedRunning see fakes only,
    // which the cast in endWatched relies on.
    if (realPrograms)
        return LinuxServices::watchedProgram(programPath);
    auto program = std::make_unique<FakeWatchedProgram>(*this, programStartFor(programPath));
    // The caller owns the program; the QPointer kept here turns null once it is destroyed.
    watched_.append(program.get());
    return program;
}

void FakeServices::endWatched(const ProgramEnd& end) {
    // Searches from the newest back, skipping destroyed and ended ones: with A and B running, the
    // first call ends B, the next A.
    for (qsizetype i = watched_.size() - 1; i >= 0; --i)
        if (watched_[i] && watched_[i]->isRunning())
            return static_cast<FakeWatchedProgram*>(watched_[i].data())->end(end);
    qFatal("FakeServices::endWatched: no watched program runs");
}

bool FakeServices::watchedRunning() const {
    for (const QPointer<WatchedProgram>& program : watched_)
        if (program && program->isRunning())
            return true;
    return false;
}

bool FakeServices::openDocument(QWidget*, const QString& path) {
    documents.append(path);
    return !noOpeners;
}

std::optional<QString> FakeServices::selectDirectory(QWidget*, const QString& prompt,
                                                     const QString& initialFolder) {
    directoryPrompts.append(prompt);
    directoryStarts.append(initialFolder);
    // The hook runs after the call is recorded and before the answer is taken, so it can inspect
    // the prompt and even queue the answer.
    duringModal(prompt);
    return takeFront(directoryAnswers);
}

std::optional<QString> FakeServices::openFile(QWidget*, const QString& filter,
                                              const QString& initialFolder) {
    openFileCalls.append({filter, initialFolder});
    duringModal(filter);
    return takeFront(openFileAnswers);
}

void FakeServices::showMessage(QWidget*, const QString& text) {
    messages.append(text);
    duringModal(text);
}

Answer FakeServices::confirm(QWidget*, const QString& text, ConfirmButtons buttons,
                             DefaultButton byDefault, const QString& detail) {
    confirmations.append({text, buttons, byDefault, detail});
    duringModal(text);
    // With nothing scripted, the answer is the declining one that the box's buttons offer.
    if (confirmAnswers.empty())
        return buttons == ConfirmButtons::YesNo ? Answer::No : Answer::Cancel;
    const Answer answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

void FakeServices::showError(const QString& title, const QString& text) {
    errors.append({title, text});
    duringModal(text);
}

void FakeServices::duringModal(const QString& text) {
    if (whileModal)
        whileModal(text);
}

void FakeServices::terminate() {
    // Only counts the request; endRequested() is true from the first one on, and the test process
    // keeps running.
    ++terminateRequests;
}
