// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/watched_program.h"

#include "profile/app_error.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>
// glibc 2.36 declares these without C linkage.
extern "C" {
#include <sys/pidfd.h>
}

// QProcess ends its program when it is destroyed, and a game must outlive the
// tool that started it: the program is spawned here and its end read from a
// pidfd, which becomes readable when it ends.
namespace {

// NUL-terminated copies of texts, for the argument and environment vectors.
class CStrings {
public:
    explicit CStrings(const QStringList& texts) {
        for (const QString& text : texts)
            bytes_.push_back(QFile::encodeName(text));
        for (QByteArray& bytes : bytes_)
            pointers_.push_back(bytes.data());
        pointers_.push_back(nullptr);
    }
    char* const* get() { return pointers_.data(); }

private:
    std::vector<QByteArray> bytes_;
    std::vector<char*> pointers_;
};

class SpawnedProgram : public WatchedProgram {
public:
    explicit SpawnedProgram(CommandStart what)
        : what_(std::move(what)) {}
    ~SpawnedProgram() override { stopWatching(false); }

    void start() override;
    bool isRunning() const override { return pid_ > 0; }

private:
    void watch();
    void look();
    // inItsSignal: called from the notifier's or the timer's own signal,
    // which must not delete it.
    void stopWatching(bool inItsSignal);

    CommandStart what_;
    pid_t pid_ = 0;
    int pidfd_ = -1;
    QElapsedTimer clock_;
    // Not children: this may be destroyed by a receiver of ended, which the
    // notifier's or the timer's own signal runs.
    QSocketNotifier* notifier_ = nullptr;
    QTimer* poll_ = nullptr; // where the kernel has no pidfds
};

void SpawnedProgram::start() {
    if (pid_ > 0 || clock_.isValid())
        return;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!what_.winePrefix.isEmpty())
        environment.insert(QStringLiteral("WINEPREFIX"), what_.winePrefix);
    CStrings arguments(QStringList{what_.program} + what_.arguments);
    CStrings variables(environment.toStringList());
    const QByteArray program = QFile::encodeName(what_.program);
    const QByteArray folder = QFile::encodeName(what_.workingDirectory);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    // Nothing to read; its output goes where this program's goes.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGPIPE, SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.constData(), &actions, &attributes, arguments.get(),
                                  variables.get());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw AppError(QCoreApplication::translate("WatchedProgram", "Cannot start %1: %2.")
                           .arg(what_.subject, QString::fromLocal8Bit(std::strerror(error))));
    pid_ = pid;
    clock_.start();
    watch();
}

void SpawnedProgram::watch() {
    // The child cannot be reaped by anyone else meanwhile, so its pidfd can
    // be had even once it has ended.
    pidfd_ = pidfd_open(pid_, 0);
    if (pidfd_ >= 0) {
        notifier_ = new QSocketNotifier(pidfd_, QSocketNotifier::Read);
        connect(notifier_, &QSocketNotifier::activated, this, &SpawnedProgram::look);
        return;
    }
    poll_ = new QTimer;
    connect(poll_, &QTimer::timeout, this, &SpawnedProgram::look);
    poll_->start(200);
}

void SpawnedProgram::look() {
    siginfo_t info{};
    const int result = waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG);
    if (result == 0 && info.si_pid == 0)
        return; // not yet
    ProgramEnd end;
    end.elapsedMs = clock_.elapsed();
    if (result == 0) {
        end.crashed = info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED;
        end.code = info.si_status;
    } else {
        // Reaped elsewhere: it ended, how is not known.
        end.crashed = true;
    }
    pid_ = 0;
    stopWatching(true);
    emit ended(end);
}

void SpawnedProgram::stopWatching(bool inItsSignal) {
    // Off before its descriptor is closed.
    if (notifier_)
        notifier_->setEnabled(false);
    if (poll_)
        poll_->stop();
    for (QObject* watcher : {static_cast<QObject*>(std::exchange(notifier_, nullptr)),
                             static_cast<QObject*>(std::exchange(poll_, nullptr))}) {
        if (!watcher)
            continue;
        watcher->disconnect(this);
        if (inItsSignal)
            watcher->deleteLater();
        else
            delete watcher;
    }
    if (pidfd_ >= 0) {
        close(pidfd_);
        pidfd_ = -1;
    }
}

} // namespace

std::unique_ptr<WatchedProgram> watchedProgramFor(const CommandStart& what) {
    return std::make_unique<SpawnedProgram>(what);
}
