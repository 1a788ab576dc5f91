// SPDX-License-Identifier: GPL-3.0-or-later
// Its own replace rather than QSaveFile's: that one keeps neither the old
// file's owner nor its user.* attributes (the hidden flag), never syncs the
// folder, and gives tests no way to fail each step.
#include "profile/atomic_file.h"

#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<int> failingStep{0};
std::atomic<int> stepCount{0};
std::atomic<int> syncCount{0};
std::mutex hookMutex;
std::function<void()> beforeSwap;

const QByteArray temporaryMarker = ".grv-tmp-";

// One step of a write; false when the armed fault falls on it.
bool step() {
    if (++stepCount == failingStep.load()) {
        errno = EIO;
        return false;
    }
    return true;
}

bool syncDescriptor(int fd) {
    ++syncCount;
    return fsync(fd) == 0;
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

// Follows symbolic links to the file a write must replace; empty for a loop.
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

bool syncFolder(const QByteArray& folder) {
    const int fd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = syncDescriptor(fd);
    close(fd);
    return ok;
}

// Opens a regular file (following links) for reading; -1 for anything else,
// with special set when something other than a regular file is there. A
// named pipe would block the open until a writer came and a device may act on
// being opened, so neither is opened; the open does not block either, in case
// a pipe took the file's place in between.
int openRegular(const QByteArray& path, bool* special = nullptr, qint64* size = nullptr) {
    struct stat st {};
    if (stat(path.constData(), &st) != 0)
        return -1;
    int fd = -1;
    if (S_ISREG(st.st_mode))
        fd = open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        fd = -1;
    }
    if (special)
        *special = !S_ISREG(st.st_mode);
    if (size)
        *size = st.st_size;
    return fd;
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

// A temporary file beside the target, removed again unless renamed into place.
class Temporary {
public:
    Temporary(const QByteArray& target, mode_t createMode)
        // Leave room for the marker within the 255-byte name limit.
        : prefix_(folderOf(target) + "/." + nameOf(target).left(200) + temporaryMarker) {
        if (!step())
            return;
        // Unnamed until it is complete, so a writer killed before then leaves nothing.
        if (access("/proc/self/fd", X_OK) == 0)
            fd_ = open(folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, createMode);
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = freshName();
            fd_ = open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        if (fd_ < 0)
            path_.clear();
        // Held while the file may be used, so that no cleaner takes it; an
        // unnamed one is locked before it gets a name.
        else
            flock(fd_, LOCK_SH);
    }
    ~Temporary() {
        if (fd_ >= 0)
            close(fd_);
        if (!path_.isEmpty())
            unlink(path_.constData());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int fd() const { return fd_; }
    const QByteArray& path() const { return path_; }
    // Names the complete file if it has none yet.
    bool name() { return !path_.isEmpty() || giveName(); }
    // The name no longer holds this file (it was swapped away); it is not removed.
    void forgetName() { path_.clear(); }
    bool isFileAt(const QByteArray& path) const {
        struct stat own {
        }, there{};
        return fstat(fd_, &own) == 0 && stat(path.constData(), &there) == 0 &&
               own.st_ino == there.st_ino && own.st_dev == there.st_dev;
    }
    // Names the complete file if it has none yet (so it has a name only for
    // this instant), renames it over the target and closes it.
    bool renameOnto(const QByteArray& target) {
        if (!step() || !name() || rename(path_.constData(), target.constData()) != 0)
            return false;
        path_.clear();
        const bool closed = close(fd_) == 0;
        fd_ = -1;
        return closed;
    }

private:
    QByteArray freshName() const {
        return prefix_ + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    }
    bool giveName() {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = freshName();
            if (linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) ==
                0) {
                path_ = name;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    QByteArray prefix_;
    QByteArray path_;
    int fd_ = -1;
};

// The file a write replaces, links followed.
struct Target {
    QByteArray path;
    bool exists = false;
    struct stat old {};
};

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

// Writes the whole new file into temp, with the old file's mode, owner and
// attributes, and syncs it.
bool fill(const Temporary& temp, const Target& target, const QByteArray& bytes) {
    if (!step() || !writeAll(temp.fd(), bytes))
        return false;
    if (!step())
        return false;
    if (target.exists) {
        const struct stat& old = target.old;
        // Only root can keep another user's ownership; anyone else gets a file of their own.
        // The owner goes first, since changing it clears set-id bits of the mode.
        if (old.st_uid != geteuid() || old.st_gid != getegid()) {
            [[maybe_unused]] const int kept = fchown(temp.fd(), old.st_uid, old.st_gid);
        }
        if (fchmod(temp.fd(), old.st_mode & 07777) != 0 ||
            !copyUserAttributes(target.path, temp.fd()))
            return false;
    }
    return step() && syncDescriptor(temp.fd());
}

// newMode: the mode of a target that does not exist yet (before the umask).
bool replace(const QByteArray& path, const QByteArray& bytes, bool durable, mode_t newMode) {
    const std::optional<Target> target = writableTarget(path);
    if (!target)
        return false;
    // An existing file's content stays private until its own mode is applied.
    Temporary temp(target->path, target->exists ? 0600 : newMode);
    if (temp.fd() < 0 || !fill(temp, *target, bytes) || !temp.renameOnto(target->path))
        return false;
    return !durable || (step() && syncFolder(folderOf(target->path)));
}

bool unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

// Puts temp where nothing is yet, unless something came meanwhile.
ReplaceOutcome putWhereNothingIs(Temporary& temp, const QByteArray& target) {
    if (!step() || !temp.name())
        return ReplaceOutcome::Failed;
    int result = renameat2(AT_FDCWD, temp.path().constData(), AT_FDCWD, target.constData(),
                           RENAME_NOREPLACE);
    if (result != 0 && unsupported(errno)) {
        result = link(temp.path().constData(), target.constData());
        if (result == 0)
            unlink(temp.path().constData());
    }
    if (result == 0) {
        temp.forgetName();
        return ReplaceOutcome::Replaced;
    }
    return errno == EEXIST ? ReplaceOutcome::Changed : ReplaceOutcome::Failed;
}

// Locks the file in place, so that conditional replaces of it take turns
// (another program's writes do not wait); -1 when it is not there or stays
// locked for a second, and the replace goes on unordered.
int lockFileInPlace(const QByteArray& target) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int fd = openRegular(target);
        if (fd < 0)
            return -1;
        struct stat held {
        }, now{};
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &held) == 0 &&
            stat(target.constData(), &now) == 0 && held.st_ino == now.st_ino &&
            held.st_dev == now.st_dev)
            return fd;
        close(fd);
        usleep(1000);
    }
    return -1;
}

// Swaps temp with the file in place, then looks at what it took out: when
// that is not what was expected, it goes back.
ReplaceOutcome swapIfUnchanged(Temporary& temp, const QByteArray& target,
                               const QByteArray& expected) {
    // The file in place gets the scratch name for a moment; the lock also
    // keeps cleaners off it then.
    const int held = lockFileInPlace(target);
    struct Closer {
        int fd;
        ~Closer() {
            if (fd >= 0)
                close(fd);
        }
    } closeHeld{held};

    if (!step() || !temp.name())
        return ReplaceOutcome::Failed;
    const QByteArray scratch = temp.path();
    if (renameat2(AT_FDCWD, scratch.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) !=
        0) {
        if (errno == ENOENT)
            return ReplaceOutcome::Changed;
        if (!unsupported(errno))
            return ReplaceOutcome::Failed;
        // Without swaps, the check comes an instant before the rename.
        QByteArray current;
        struct stat info {};
        if (!readRegularFile(target, current, info) || current != expected)
            return ReplaceOutcome::Changed;
        if (rename(scratch.constData(), target.constData()) != 0)
            return ReplaceOutcome::Failed;
        temp.forgetName();
        return ReplaceOutcome::Replaced;
    }
    temp.forgetName();
    QByteArray tookOut;
    struct stat info {};
    if (readRegularFile(scratch, tookOut, info) && tookOut == expected) {
        unlink(scratch.constData());
        return ReplaceOutcome::Replaced;
    }
    // Another program wrote meanwhile: its file goes back in place, and the
    // scratch name then holds this write, or a still newer file of someone else.
    if (renameat2(AT_FDCWD, scratch.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) !=
            0 ||
        !temp.isFileAt(scratch)) {
        rename(scratch.constData(), target.constData());
        return ReplaceOutcome::Changed;
    }
    unlink(scratch.constData());
    return ReplaceOutcome::Changed;
}

} // namespace

QByteArray nativeFileName(const QString& path) {
    return QFile::encodeName(path);
}

bool moveFileOver(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

int openRegularFile(const QByteArray& nativePath, qint64* size) {
    return openRegular(nativePath, nullptr, size);
}

bool readRegularFile(const QByteArray& nativePath, QByteArray& bytes, struct stat& info) {
    const int fd = openRegular(nativePath);
    if (fd < 0)
        return false;
    bool ok = fstat(fd, &info) == 0;
    bytes.clear();
    if (ok)
        bytes.reserve(info.st_size);
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.append(buffer, n);
    }
    close(fd);
    return ok;
}

ReplaceOutcome replaceFileIfUnchanged(const QString& path,
                                      const std::optional<QByteArray>& expected,
                                      const QByteArray& bytes) {
    const std::optional<Target> target = writableTarget(QFile::encodeName(path));
    if (!target)
        return ReplaceOutcome::Failed;
    if (target->exists != expected.has_value())
        return ReplaceOutcome::Changed;
    Temporary temp(target->path, target->exists ? 0600 : 0666);
    if (temp.fd() < 0 || !fill(temp, *target, bytes))
        return ReplaceOutcome::Failed;
    std::function<void()> hook;
    {
        const std::lock_guard lock(hookMutex);
        hook = beforeSwap;
    }
    if (hook)
        hook();
    return expected ? swapIfUnchanged(temp, target->path, *expected)
                    : putWhereNothingIs(temp, target->path);
}

int removeLeftoverTemporaries(const QString& folder, const QString& namePrefix) {
    const QByteArray start = '.' + QFile::encodeName(namePrefix);
    const int folderFd =
        open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return 0;
    std::vector<QByteArray> names;
    const int listing = dup(folderFd);
    if (DIR* dir = listing < 0 ? nullptr : fdopendir(listing)) {
        while (const dirent* entry = readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name.startsWith(start) && name.indexOf(temporaryMarker, start.size()) >= 0)
                names.push_back(name);
        }
        closedir(dir);
    } else if (listing >= 0) {
        close(listing);
    }
    const time_t quietSince = time(nullptr) - 60;
    int removed = 0;
    for (const QByteArray& name : names) {
        struct stat st {};
        if (fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_mtime > quietSince)
            continue;
        const int fd =
            openat(folderFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        if (fstat(fd, &opened) == 0 && opened.st_ino == st.st_ino && opened.st_dev == st.st_dev &&
            flock(fd, LOCK_EX | LOCK_NB) == 0 && unlinkat(folderFd, name.constData(), 0) == 0)
            ++removed;
        close(fd);
    }
    close(folderFd);
    return removed;
}

void setBeforeConditionalSwap(std::function<void()> hook) {
    const std::lock_guard lock(hookMutex);
    beforeSwap = std::move(hook);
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
    const QByteArray target = resolve(QFile::encodeName(path));
    if (target.isEmpty())
        return false;
    bool special = false;
    const int fd = openRegular(target, &special);
    if (fd < 0)
        return special || errno == ENOENT || errno == ENOTDIR;
    const bool synced = step() && syncDescriptor(fd);
    close(fd);
    return synced && step() && syncFolder(folderOf(target));
}

void armWriteFault(int step) {
    stepCount = 0;
    syncCount = 0;
    failingStep = step;
}

int writeStepsTaken() {
    return stepCount.load();
}

int syncsTaken() {
    return syncCount.load();
}
