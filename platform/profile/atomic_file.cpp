// SPDX-License-Identifier: GPL-3.0-or-later
// Its own replace rather than QSaveFile's: that one keeps neither the old
// file's owner nor its user.* attributes (the hidden flag), never syncs the
// folder, and gives tests no way to fail each step.
#include "profile/atomic_file.h"

#include "replace_parts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// Copies every user.* attribute of the file at from onto fd.
bool copyUserAttributes(const QByteArray& from, int fd) {
    const ssize_t size = listxattr(from.constData(), nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP;
    QByteArray names(size, '\0');
    const ssize_t got = listxattr(from.constData(), names.data(), names.size());
    if (got < 0)
        return false;
    names.truncate(got);
    for (const QByteArray& name : names.split('\0')) {
        if (!name.startsWith("user."))
            continue;
        const ssize_t length = getxattr(from.constData(), name.constData(), nullptr, 0);
        if (length < 0)
            return false;
        QByteArray value(length, '\0');
        const ssize_t read = getxattr(from.constData(), name.constData(), value.data(), length);
        if (read < 0 || fsetxattr(fd, name.constData(), value.constData(), read, 0) != 0)
            return false;
    }
    return true;
}

using replace_parts::Target;
using replace_parts::Temporary;

// newMode: the mode of a target that does not exist yet (before the umask).
bool replace(const QByteArray& path, const QByteArray& bytes, bool durable, mode_t newMode) {
    const std::optional<Target> target = replace_parts::writableTarget(path);
    if (!target)
        return false;
    // An existing file's content stays private until its own mode is applied.
    Temporary temp(target->path, target->exists ? 0600 : newMode);
    if (temp.fd() < 0 || !replace_parts::fill(temp, *target, bytes) ||
        !temp.renameOnto(target->path))
        return false;
    return !durable || (replace_parts::step() &&
                        replace_parts::syncFolder(replace_parts::folderOf(target->path)));
}

} // namespace

namespace replace_parts {

const QByteArray scratchMarker = ".grv-tmp-";

bool step() {
    if (hook_points::faultFallsHere()) {
        errno = EIO;
        return false;
    }
    return true;
}

bool syncDescriptor(int fd) {
    hook_points::countSync();
    return fsync(fd) == 0;
}

bool syncFolder(const QByteArray& folder) {
    const FileDescriptor fd(open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.isOpen() && syncDescriptor(fd.get());
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray resolve(const QByteArray& path) {
    QByteArray current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (lstat(current.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        QByteArray link(PATH_MAX, '\0');
        const ssize_t n = readlink(current.constData(), link.data(), link.size());
        if (n < 0)
            return current;
        link.truncate(n);
        current = link.startsWith('/') ? link : folderOf(current) + '/' + link;
    }
    return {};
}

// A named pipe would block the open until a writer came and a device may act
// on being opened, so neither is opened; the open does not block either, in
// case a pipe took the file's place in between.
FileDescriptor openRegular(const QByteArray& path, bool* special, qint64* size) {
    struct stat st {};
    if (stat(path.constData(), &st) != 0)
        return {};
    FileDescriptor fd;
    if (S_ISREG(st.st_mode))
        fd = FileDescriptor(open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.isOpen() && (fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)))
        fd = FileDescriptor();
    if (special)
        *special = !S_ISREG(st.st_mode);
    if (size)
        *size = st.st_size;
    return fd;
}

QByteArray digestOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(12);
}

Temporary::Temporary(const QByteArray& target, mode_t createMode)
    : prefix_(folderOf(target) + "/." + nameOf(target).left(keptNameLength) + scratchMarker +
              QByteArray::number(getpid()) + '-') {
    if (!step())
        return;
    // Unnamed until it is complete, so a writer killed before then leaves nothing.
    if (access("/proc/self/fd", X_OK) == 0)
        fd_ = FileDescriptor(
            open(folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, createMode));
    for (int attempt = 0; attempt < 100 && !fd_.isOpen(); ++attempt) {
        path_ = freshName();
        fd_ = FileDescriptor(
            open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode));
        if (!fd_.isOpen() && errno != EEXIST)
            break;
    }
    if (!fd_.isOpen())
        path_.clear();
    // Held while the file may be used, so that no cleaner takes it; an
    // unnamed one is locked before it gets a name.
    else
        flock(fd_.get(), LOCK_SH);
}

Temporary::~Temporary() {
    if (!path_.isEmpty())
        unlink(path_.constData());
}

bool Temporary::nameForSwap(const QByteArray& tag) {
    if (path_.isEmpty())
        return linkAs(freshName() + '-' + tag);
    // Named from the start where files cannot be unnamed: renamed, never over
    // another file. A file system without such renames cannot swap either.
    const QByteArray name = path_ + '-' + tag;
    if (renameat2(AT_FDCWD, path_.constData(), AT_FDCWD, name.constData(), RENAME_NOREPLACE) != 0)
        return errno == EINVAL || errno == ENOSYS || errno == ENOTSUP;
    path_ = name;
    return true;
}

bool Temporary::isFileAt(const QByteArray& path) const {
    struct stat own {
    }, there{};
    return fstat(fd_.get(), &own) == 0 && stat(path.constData(), &there) == 0 &&
           own.st_ino == there.st_ino && own.st_dev == there.st_dev;
}

bool Temporary::name() {
    return !path_.isEmpty() || linkAs(freshName());
}

bool Temporary::renameOnto(const QByteArray& target) {
    if (!step() || !name() || rename(path_.constData(), target.constData()) != 0)
        return false;
    path_.clear();
    return fd_.close();
}

QByteArray Temporary::freshName() const {
    return prefix_ +
           QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
}

bool Temporary::linkAs(const QByteArray& name) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_.get());
    // Another name of the same form is tried only when this one is taken.
    QByteArray candidate = name;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(),
                   AT_SYMLINK_FOLLOW) == 0) {
            path_ = candidate;
            return true;
        }
        if (errno != EEXIST)
            return false;
        candidate = freshName() + name.mid(prefix_.size() + 8);
    }
    return false;
}

std::optional<Target> writableTarget(const QByteArray& path) {
    Target target;
    target.path = resolve(path);
    if (target.path.isEmpty())
        return std::nullopt;
    target.exists = stat(target.path.constData(), &target.old) == 0;
    if (target.exists ? !S_ISREG(target.old.st_mode) : errno != ENOENT)
        return std::nullopt;
    // Renaming would get round a file the user may not write; refuse as writing in place would.
    if (target.exists && faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0)
        return std::nullopt;
    return target;
}

bool fill(const Temporary& temp, const Target& target, const QByteArray& bytes) {
    reach(ReplaceStep::Created);
    if (!step() || !writeAll(temp.fd(), bytes))
        return false;
    if (!step())
        return false;
    if (target.exists) {
        const struct stat& old = target.old;
        // The owner goes first, since changing it clears set-id bits of the mode.
        // Only root may give the file to another user; anyone else owns the new
        // file, and keeps its group where they are a member of it, so the
        // group's other members may still write it.
        if ((old.st_uid != geteuid() || old.st_gid != getegid()) &&
            fchown(temp.fd(), old.st_uid, old.st_gid) != 0) {
            [[maybe_unused]] const int kept = fchown(temp.fd(), uid_t(-1), old.st_gid);
        }
        if (fchmod(temp.fd(), old.st_mode & 07777) != 0 ||
            !copyUserAttributes(target.path, temp.fd()))
            return false;
    }
    reach(ReplaceStep::Filled);
    if (!step() || !syncDescriptor(temp.fd()))
        return false;
    reach(ReplaceStep::Synced);
    return true;
}

} // namespace replace_parts

QByteArray nativeFileName(const QString& path) {
    return QFile::encodeName(path);
}

int openRegularFile(const QByteArray& nativePath, qint64* size) {
    return replace_parts::openRegular(nativePath, nullptr, size).release();
}

bool readRegularFile(const QByteArray& nativePath, QByteArray& bytes, struct stat& info) {
    const FileDescriptor fd = replace_parts::openRegular(nativePath);
    if (!fd.isOpen())
        return false;
    bool ok = fstat(fd.get(), &info) == 0;
    bytes.clear();
    if (ok)
        bytes.reserve(info.st_size);
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(buffer, n);
    }
    return ok;
}

bool replaceFileContents(const QString& path, const QByteArray& bytes, bool durable) {
    return replace(QFile::encodeName(path), bytes, durable, 0666);
}

bool copyFileContents(const QString& source, const QString& target) {
    QByteArray bytes;
    struct stat info {};
    if (!readRegularFile(QFile::encodeName(source), bytes, info))
        return false;
    // A copy is a file of its own (a backup, a scratch copy): one that the owner
    // could not write would refuse the next refresh, and keep a stale state.
    return replace(QFile::encodeName(target), bytes, false, (info.st_mode | S_IWUSR) & 0777);
}

bool syncFile(const QString& path) {
    const QByteArray target = replace_parts::resolve(QFile::encodeName(path));
    if (target.isEmpty())
        return false;
    bool special = false;
    const FileDescriptor fd = replace_parts::openRegular(target, &special);
    if (!fd.isOpen())
        return special || errno == ENOENT || errno == ENOTDIR;
    const bool synced = replace_parts::step() && replace_parts::syncDescriptor(fd.get());
    return synced && replace_parts::step() &&
           replace_parts::syncFolder(replace_parts::folderOf(target));
}
