// SPDX-License-Identifier: GPL-3.0-or-later
// A watched program on Windows: started with CreateProcessW, its end told by
// its process handle, which a QWinEventNotifier watches from the event loop.
// The system ends no program when the one that started it ends.
#include "services/watched_program.h"

#include "profile/app_error.h"
#include "services/system_error_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWinEventNotifier>
#include <utility>

#include <windows.h>

namespace {

class CreatedProgram : public WatchedProgram {
public:
    explicit CreatedProgram(CommandStart what)
        : what_(std::move(what)) {}
    ~CreatedProgram() override { stopWatching(false); }

    void start() override;
    bool isRunning() const override { return process_ != nullptr; }

private:
    void look();
    // inItsSignal: called from the notifier's own signal, which must not delete it.
    void stopWatching(bool inItsSignal);

    CommandStart what_;
    HANDLE process_ = nullptr;
    QElapsedTimer clock_;
    // Not a child: this may be destroyed by a receiver of ended, which the
    // notifier's own signal runs.
    QWinEventNotifier* notifier_ = nullptr;
};

void CreatedProgram::start() {
    if (process_ || clock_.isValid())
        return;
    const QString application = QDir::toNativeSeparators(what_.program);
    std::wstring line = windowsCommandLine(application, what_.arguments).toStdWString();
    const std::wstring app = application.toStdWString();
    const std::wstring cwd = QDir::toNativeSeparators(what_.workingDirectory).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION created{};
    // A group of its own, so that a Ctrl+C in GRVTuner's console is not its.
    if (!CreateProcessW(app.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP,
                        nullptr, what_.workingDirectory.isEmpty() ? nullptr : cwd.c_str(), &startup,
                        &created))
        throw AppError(QCoreApplication::translate("WatchedProgram", "Cannot start %1: %2.")
                           .arg(what_.subject, systemErrorText(GetLastError())));
    CloseHandle(created.hThread);
    process_ = created.hProcess;
    clock_.start();
    notifier_ = new QWinEventNotifier(process_);
    connect(notifier_, &QWinEventNotifier::activated, this, &CreatedProgram::look);
}

void CreatedProgram::look() {
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    ProgramEnd end;
    end.elapsedMs = clock_.elapsed();
    // Windows has no signals: an exception that ended the program is its exit code.
    end.code = int(code);
    stopWatching(true);
    emit ended(end);
}

void CreatedProgram::stopWatching(bool inItsSignal) {
    if (QWinEventNotifier* notifier = std::exchange(notifier_, nullptr)) {
        notifier->setEnabled(false);
        notifier->disconnect(this);
        if (inItsSignal)
            notifier->deleteLater();
        else
            delete notifier;
    }
    if (HANDLE process = std::exchange(process_, nullptr))
        CloseHandle(process);
}

} // namespace

std::unique_ptr<WatchedProgram> watchedProgramFor(const CommandStart& what) {
    return std::make_unique<CreatedProgram>(what);
}
