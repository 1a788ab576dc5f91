// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_lock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::~FolderLock() {
    unlock();
}

bool FolderLock::tryLock(const QString& folder) {
    unlock();
    // Close-on-exec, so that programs started from here (the help page's
    // viewer) do not keep the lock after the editor ends.
    const int fd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return !held;
    }
    fd_ = fd;
    return true;
}

void FolderLock::unlock() {
    if (fd_ < 0)
        return;
    close(fd_);
    fd_ = -1;
}
