// SPDX-License-Identifier: GPL-3.0-or-later
#include "player_identity.h"

#include <QDirIterator>
#include <QFile>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Lets a suite that runs as root act as an unprivileged player, for a scope or for one call.
// AsPlayer gives the sandbox away while it is still root, then changes its own ids and takes them
// back in its destructor. runAsMemberOf forks instead, changes the child's ids for good and reads
// the result from its exit status.
void handOver(const QString& path) {
    if (lchown(QFile::encodeName(path).constData(), AsPlayer::playerId, AsPlayer::playerId) != 0)
        qFatal("AsPlayer: cannot hand %s to the player", qPrintable(path));
}

} // namespace

AsPlayer::AsPlayer(const QString& sandbox) {
    if (geteuid() != 0)
        return;
    handOver(sandbox);
    QDirIterator it(sandbox, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        handOver(it.next());
    // The groups go first: once the effective uid is no longer 0, the process may not change them.
    // The saved ids of 0 let the destructor return.
    if (setgroups(0, nullptr) != 0 || setresgid(playerId, playerId, 0) != 0 ||
        setresuid(playerId, playerId, 0) != 0)
        qFatal("AsPlayer: cannot take the player's identity");
    dropped_ = true;
}

AsPlayer::~AsPlayer() {
    if (!dropped_)
        return;
    const gid_t rootGroup = 0;
    // The uid comes back first, since the group calls need root again.
    if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 || setgroups(1, &rootGroup) != 0)
        qFatal("AsPlayer: cannot return to root");
}

unsigned usersGroup() {
    const group* users = getgrnam("users");
    return users ? users->gr_gid : 100;
}

bool runAsMemberOf(unsigned sharedGroup, const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const gid_t groups[] = {gid_t(sharedGroup)};
        if (setgroups(1, groups) != 0 ||
            setresgid(AsPlayer::playerId, AsPlayer::playerId, AsPlayer::playerId) != 0 ||
            setresuid(AsPlayer::playerId, AsPlayer::playerId, AsPlayer::playerId) != 0)
            _exit(2);
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
