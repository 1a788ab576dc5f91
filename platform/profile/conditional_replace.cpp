// SPDX-License-Identifier: GPL-3.0-or-later
// The conditional replace, the turns its replaces take, and the clean-up of
// what killed writes left.
#include "profile/atomic_file.h"

#include "replace_parts.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using hook_points::ConditionalScope;
using namespace replace_parts;

namespace {

// A turn lasts a few reads and renames of one file; only a stopped holder
// keeps it longer.
constexpr int turnWaitMs = 5000;

// A replace's or a clean-up's turn in a folder: an exclusive flock on the
// folder itself, which every process of this code takes there; no lock file
// is left behind, and the kernel ends the turn with the process.
class FolderTurn {
public:
    explicit FolderTurn(const QByteArray& folder)
        : fd_(open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        for (int waited = 0; fd_.isOpen() && waited <= turnWaitMs; waited += 2) {
            if (flock(fd_.get(), LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            usleep(2000);
        }
    }

    bool held() const { return held_; }

private:
    FileDescriptor fd_;
    bool held_ = false;
};

bool unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

bool holds(const QByteArray& path, const QByteArray& bytes) {
    QByteArray held;
    struct stat info {};
    return readRegularFile(path, held, info) && held == bytes;
}

bool digestIs(const QByteArray& path, const QByteArray& digest) {
    QByteArray bytes;
    struct stat info {};
    return readRegularFile(path, bytes, info) && digestOf(bytes) == digest;
}

// What a swap or removal took out, now under scratch, goes when it is what
// was expected; true then.
bool removedAsExpected(const QByteArray& scratch, const QByteArray& expected) {
    const bool same = holds(scratch, expected);
    reach(ReplaceStep::TakenOutChecked);
    if (!same)
        return false;
    unlink(scratch.constData());
    reach(ReplaceStep::Done);
    return true;
}

// temp was renamed into place: its scratch name no longer holds it.
ReplaceOutcome movedIn(Temporary& temp) {
    temp.forgetName();
    reach(ReplaceStep::Swapped);
    reach(ReplaceStep::Done);
    return ReplaceOutcome::Replaced;
}

enum class Back { Done, Stays, Failed };

// Puts the file under scratch, one a swap took out, back in place of target
// while target still holds what the swap put there (bytes of digest placed),
// so nothing is ever renamed over a file another program wrote. That file
// comes out under scratch and goes. Stays: target holds something else, or
// another program wrote it between the look and the swap back; what scratch
// holds then is another program's file.
Back putBack(const QByteArray& scratch, const QByteArray& target, const QByteArray& placed) {
    if (!digestIs(target, placed))
        return Back::Stays;
    if (renameat2(AT_FDCWD, scratch.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) !=
        0)
        return Back::Failed;
    reach(ReplaceStep::SwappedBack);
    if (!digestIs(scratch, placed))
        return Back::Stays;
    unlink(scratch.constData());
    return Back::Done;
}

// Puts temp where nothing is yet, unless something came meanwhile.
ReplaceOutcome putWhereNothingIs(Temporary& temp, const QByteArray& target) {
    struct stat st {};
    const bool nothing = lstat(target.constData(), &st) != 0 && errno == ENOENT;
    reach(ReplaceStep::Checked);
    if (!nothing)
        return ReplaceOutcome::Changed;
    if (!step() || !temp.name())
        return ReplaceOutcome::Failed;
    reach(ReplaceStep::Named);
    int result = renameat2(AT_FDCWD, temp.path().constData(), AT_FDCWD, target.constData(),
                           RENAME_NOREPLACE);
    if (result != 0 && unsupported(errno)) {
        result = link(temp.path().constData(), target.constData());
        if (result == 0)
            unlink(temp.path().constData());
    }
    if (result != 0)
        return errno == EEXIST ? ReplaceOutcome::Changed : ReplaceOutcome::Failed;
    return movedIn(temp);
}

// After a swap that put bytes of digest placed in place of target: what it
// took out, now under scratch, goes when it is what was expected; anything
// else is another program's write between the check and the swap, and goes
// back.
ReplaceOutcome settleSwap(const QByteArray& scratch, const QByteArray& target,
                          const QByteArray& expected, const QByteArray& placed) {
    if (removedAsExpected(scratch, expected))
        return ReplaceOutcome::Replaced;
    switch (putBack(scratch, target, placed)) {
    case Back::Done:
        reach(ReplaceStep::Done);
        return ReplaceOutcome::Changed;
    case Back::Stays:
        // Written over again in this very instant: the newer write stays in
        // place, and the clean-up reports the one under the scratch name.
        return ReplaceOutcome::Changed;
    case Back::Failed:
        break;
    }
    return ReplaceOutcome::Failed;
}

// What a removal's scratch name gives as the digest of what it put in place:
// none, and no content has this digest in practice, so the clean-up never
// takes another program's file for it.
const QByteArray nothingPlaced(12, '0');

// In this removal's turn: compares the file with expected, renames it to a
// scratch name and looks at what the rename took; when that is not what was
// expected, it goes back where nothing is, or stays for the clean-up to keep.
ReplaceOutcome removeIfUnchanged(const QByteArray& target, const QByteArray& expected) {
    const bool unchanged = holds(target, expected);
    reach(ReplaceStep::Checked);
    if (!unchanged)
        return ReplaceOutcome::Changed;
    const QByteArray scratch =
        folderOf(target) + "/." + nameOf(target).left(keptNameLength) + scratchMarker +
        QByteArray::number(getpid()) + '-' +
        QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0') +
        '-' + digestOf(expected) + '-' + nothingPlaced;
    if (!step() || renameat2(AT_FDCWD, target.constData(), AT_FDCWD, scratch.constData(),
                             RENAME_NOREPLACE) != 0)
        return errno == ENOENT ? ReplaceOutcome::Changed : ReplaceOutcome::Failed;
    reach(ReplaceStep::Swapped);
    if (removedAsExpected(scratch, expected))
        return ReplaceOutcome::Replaced;
    // Another program wrote between the check and the rename.
    if (renameat2(AT_FDCWD, scratch.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        reach(ReplaceStep::SwappedBack);
        reach(ReplaceStep::Done);
    }
    return ReplaceOutcome::Changed;
}

// In this replace's turn: compares the file in place with expected, swaps
// temp in, and settles what the swap took out.
ReplaceOutcome swapIfUnchanged(Temporary& temp, const QByteArray& target,
                               const QByteArray& expected, const QByteArray& bytes) {
    const bool unchanged = holds(target, expected);
    reach(ReplaceStep::Checked);
    if (!unchanged)
        return ReplaceOutcome::Changed;
    const QByteArray digest = digestOf(bytes);
    if (!step() || !temp.nameForSwap(digestOf(expected) + '-' + digest))
        return ReplaceOutcome::Failed;
    reach(ReplaceStep::Named);
    const QByteArray scratch = temp.path();
    if (renameat2(AT_FDCWD, scratch.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) ==
        0) {
        temp.forgetName();
        reach(ReplaceStep::Swapped);
        return settleSwap(scratch, target, expected, digest);
    }
    if (errno == ENOENT)
        return ReplaceOutcome::Changed;
    // Without swaps, the check made in this turn is the last word.
    if (!unsupported(errno) || rename(scratch.constData(), target.constData()) != 0)
        return ReplaceOutcome::Failed;
    return movedIn(temp);
}

// A scratch name of this code, as the clean-up reads it.
struct Scratch {
    QByteArray target; // the name of the file it was made beside, perhaps cut short
    pid_t pid = 0;
    QByteArray expected; // digests; empty for a name without them
    QByteArray placed;
};

std::optional<Scratch> scratchOf(const QByteArray& name, const QByteArray& namePrefix) {
    static const QRegularExpression pattern(QStringLiteral(
        "^\\.(.+)\\.grv-tmp-([1-9][0-9]{0,9})-[0-9a-f]{8}(?:-([0-9a-f]{12})-([0-9a-f]{12}))?$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(name));
    if (!match.hasMatch())
        return std::nullopt;
    Scratch scratch;
    scratch.target = match.captured(1).toLatin1();
    const qint64 pid = match.captured(2).toLongLong();
    if (!scratch.target.startsWith(namePrefix) || pid > INT_MAX)
        return std::nullopt;
    scratch.pid = pid_t(pid);
    scratch.expected = match.captured(3).toLatin1();
    scratch.placed = match.captured(4).toLatin1();
    return scratch;
}

bool running(pid_t pid) {
    return pid == getpid() || kill(pid, 0) == 0 || errno == EPERM;
}

// Removes this code's own scratch file at path once its process has ended
// and nothing holds it (a write holds its scratch file while it may use it).
bool removeOwn(const QByteArray& path, pid_t pid, const struct stat& seen) {
    if (running(pid))
        return false;
    const FileDescriptor fd(open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    return fd.isOpen() && fstat(fd.get(), &opened) == 0 && opened.st_ino == seen.st_ino &&
           opened.st_dev == seen.st_dev && flock(fd.get(), LOCK_EX | LOCK_NB) == 0 &&
           unlink(path.constData()) == 0;
}

// Gives another program's file a name beside its target that no clean-up
// touches; empty when it cannot.
QByteArray keepAside(const QByteArray& folder, const QByteArray& scratch,
                     const QByteArray& target) {
    const QByteArray base = folder + '/' + target + ".kept-" +
                            QDateTime::currentDateTime().toString(u"yyyy-MM-dd_HHmmss").toLatin1();
    for (int counter = 1; counter < 100; ++counter) {
        const QByteArray kept = counter == 1 ? base : base + '-' + QByteArray::number(counter);
        if (renameat2(AT_FDCWD, scratch.constData(), AT_FDCWD, kept.constData(),
                      RENAME_NOREPLACE) == 0)
            return kept;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

std::vector<std::pair<QByteArray, Scratch>> scratchFiles(const QByteArray& folder,
                                                         const QByteArray& namePrefix) {
    std::vector<std::pair<QByteArray, Scratch>> found;
    DIR* dir = opendir(folder.constData());
    if (!dir)
        return found;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (const std::optional<Scratch> scratch = scratchOf(name, namePrefix))
            found.emplace_back(name, *scratch);
    }
    closedir(dir);
    return found;
}

} // namespace

ReplaceOutcome replaceFileIfUnchanged(const QString& path,
                                      const std::optional<QByteArray>& expected,
                                      const QByteArray& bytes) {
    const std::optional<Target> target = writableTarget(QFile::encodeName(path));
    if (!target)
        return ReplaceOutcome::Failed;
    if (target->exists != expected.has_value())
        return ReplaceOutcome::Changed;
    const ConditionalScope scope;
    // The turn ends after the scratch file is gone, and is not held while
    // the new file is written and synced.
    std::optional<FolderTurn> turn;
    Temporary temp(target->path, target->exists ? 0600 : 0666);
    if (temp.fd() < 0 || !fill(temp, *target, bytes))
        return ReplaceOutcome::Failed;
    turn.emplace(folderOf(target->path));
    if (!turn->held())
        return ReplaceOutcome::Failed;
    reach(ReplaceStep::Locked);
    return expected ? swapIfUnchanged(temp, target->path, *expected, bytes)
                    : putWhereNothingIs(temp, target->path);
}

ReplaceOutcome removeFileIfUnchanged(const QString& path, const QByteArray& expected) {
    const std::optional<Target> target = writableTarget(QFile::encodeName(path));
    if (!target)
        return ReplaceOutcome::Failed;
    if (!target->exists)
        return ReplaceOutcome::Changed;
    const ConditionalScope scope;
    const FolderTurn turn(folderOf(target->path));
    if (!turn.held())
        return ReplaceOutcome::Failed;
    reach(ReplaceStep::Locked);
    return removeIfUnchanged(target->path, expected);
}

Leftovers removeLeftoverTemporaries(const QString& folder, const QString& namePrefix) {
    Leftovers found;
    QByteArray dir = QFile::encodeName(folder);
    while (dir.size() > 1 && dir.endsWith('/'))
        dir.chop(1);
    const std::vector<std::pair<QByteArray, Scratch>> names =
        scratchFiles(dir, QFile::encodeName(namePrefix));
    if (names.empty())
        return found;
    // No replace is between its swap and its look at what it took out meanwhile.
    const FolderTurn turn(dir);
    if (!turn.held())
        return found;
    for (const auto& [name, scratch] : names) {
        const QByteArray path = dir + '/' + name;
        struct stat st {};
        if (lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (scratch.placed.isEmpty()) {
            found.removed += removeOwn(path, scratch.pid, st) ? 1 : 0;
            continue;
        }
        QByteArray bytes;
        struct stat info {};
        if (!readRegularFile(path, bytes, info))
            continue;
        const QByteArray digest = digestOf(bytes);
        if (digest == scratch.placed) {
            found.removed += removeOwn(path, scratch.pid, st) ? 1 : 0;
            continue;
        }
        // What a finished swap took out, as expected.
        if (digest == scratch.expected) {
            found.removed += unlink(path.constData()) == 0 ? 1 : 0;
            continue;
        }
        // Another program's file, which the swap that took it out did not put back.
        if (scratch.target.size() < keptNameLength) {
            const QByteArray target = dir + '/' + scratch.target;
            const Back back = putBack(path, target, scratch.placed);
            if (back == Back::Done)
                found.putBack << QFile::decodeName(target);
            if (back != Back::Stays)
                continue;
        }
        const QByteArray kept = keepAside(dir, path, scratch.target);
        if (!kept.isEmpty())
            found.kept << QFile::decodeName(kept);
    }
    return found;
}
