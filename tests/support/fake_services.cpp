// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_services.h"

#include "test_environment.h"

#include "services/paths.h"

namespace {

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
    const TestEnvironment* sandbox = TestEnvironment::current();
    if (!sandbox)
        qFatal("FakeServices: ownExecutablePath() needs a TestEnvironment or executablePath");
    return folderJoin(sandbox->programFolder(), QStringLiteral("GRVTest"));
}

bool FakeServices::runCommand(const QString& commandLine, WindowMode mode) {
    commands.append({commandLine, mode});
    return !noOpeners || commandStartFor(commandLine).kind != CommandStart::Kind::Open;
}

void FakeServices::startProgram(const QString& programPath, WindowMode mode) {
    programs.append({programPath, mode});
    if (planStarts)
        launches.append(programStartFor(programPath));
}

bool FakeServices::openDocument(QWidget*, const QString& path) {
    documents.append(path);
    return !noOpeners;
}

std::optional<QString> FakeServices::selectDirectory(QWidget*, const QString& prompt,
                                                     const QString& initialFolder) {
    directoryPrompts.append(prompt);
    directoryStarts.append(initialFolder);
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
                             DefaultButton byDefault) {
    confirmations.append({text, buttons, byDefault});
    duringModal(text);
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
    ++terminateRequests;
}
