// SPDX-License-Identifier: GPL-3.0-or-later
// The lock is a name in the kernel's abstract socket namespace, made of the
// folder's device and inode, so any path to the folder finds it: one socket at
// a time can be bound to it, and it goes with the socket. Not a flock on the
// folder itself: that is the turn each conditional replace in the folder takes
// for an instant (this editor's save of default.kmp, GRVTuner's of
// options.ini), which an editor holding it for its whole life would keep from
// ever coming.
#include "folder_lock.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

FolderLock::~FolderLock() {
    unlock();
}

bool FolderLock::tryLock(const QString& folder) {
    unlock();
    struct stat info {};
    if (stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return true;
    // Close-on-exec, so that programs started from here (the help page's
    // viewer) do not keep the lock after the editor ends.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true;
    const QByteArray name = "gravenmoor-tools/keymap-folder/" +
                            QByteArray::number(quint64(info.st_dev), 16) + ':' +
                            QByteArray::number(quint64(info.st_ino), 16);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a NUL byte and names no file.
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        const bool held = errno == EADDRINUSE;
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
