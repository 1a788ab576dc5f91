// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic and the conditional replace on Windows, with the promises the
// header gives. Everything goes through the wide calls in binary: the C
// library's open() turns LF into CRLF and its rename() does not replace.
//
// The new file is written beside the target and flushed, then put in place
// with ReplaceFileW, which keeps the replaced file's security, short name and
// streams, or with a write-through MoveFileExW where there is nothing to
// replace. While a temporary file is open it is shared for reading only, so
// no clean-up can delete it: the lock the Linux code takes. A folder's turn
// is a named mutex of the session, named after the folder's identity, which
// the system hands on when its holder ends however it ends.
#include "profile/atomic_file.h"

#include "hook_points.h"
#include "win32_files.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <vector>

namespace {

using win32::Handle;

using hook_points::ConditionalScope;
using hook_points::reach;

// A turn lasts a few reads and renames of one file.
constexpr DWORD turnWaitMs = 5000;
constexpr qsizetype keptNameLength = 200;

const QString temporaryMarker = QStringLiteral(".grv-tmp-");

// One step of a write; false when the armed fault falls on it.
bool step() {
    if (hook_points::faultFallsHere()) {
        SetLastError(ERROR_WRITE_FAULT);
        return false;
    }
    return true;
}

bool flush(HANDLE h) {
    hook_points::countSync();
    return FlushFileBuffers(h) != 0;
}

std::wstring wide(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

QString folderOf(const QString& nativePath) {
    const qsizetype slash = nativePath.lastIndexOf(QLatin1Char('\\'));
    return slash < 0 ? QStringLiteral(".") : nativePath.left(slash);
}

QString nameOf(const QString& nativePath) {
    return nativePath.mid(nativePath.lastIndexOf(QLatin1Char('\\')) + 1);
}

// A folder's entries reach the disk: the rename into it survives a power cut.
bool flushFolder(const QString& folder) {
    Handle dir(CreateFileW(wide(folder).c_str(), GENERIC_READ | GENERIC_WRITE, win32::shareAll,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return dir.valid() && flush(dir.get());
}

// The attributes a replacement takes over from the file it replaces.
constexpr DWORD keptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The file a write replaces.
struct Target {
    QString path; // with backslashes
    bool exists = false;
    DWORD attributes = 0;
};

std::optional<Target> writableTarget(const QString& path) {
    Target target{QDir::toNativeSeparators(path)};
    const std::wstring name = target.path.toStdWString();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // A missing file is made; a missing folder is an error.
        if (GetLastError() != ERROR_FILE_NOT_FOUND)
            return std::nullopt;
        return target;
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_READONLY))
        return std::nullopt;
    // Replacing would get round a file the user may not write; refuse as writing in place would.
    const Handle probe(CreateFileW(name.c_str(), GENERIC_WRITE, win32::shareAll, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!probe.valid() || GetFileType(probe.get()) != FILE_TYPE_DISK)
        return std::nullopt;
    target.exists = true;
    target.attributes = attributes;
    return target;
}

// ".<target>.grv-tmp-<pid>-<8 hex>", and for what a swap takes out
// "-<digest of expected>-<digest of the new bytes>" after it.
QString freshName(const QString& target, const QString& tag = QString()) {
    // Leave room for the marker within the 255-character name limit.
    return folderOf(target) + QStringLiteral("\\.") + nameOf(target).left(keptNameLength) +
           temporaryMarker + QString::number(GetCurrentProcessId()) + QLatin1Char('-') +
           QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                    QLatin1Char('0')) +
           tag;
}

QString digestOf(const QByteArray& bytes) {
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(12));
}

// A temporary file beside the target, removed again unless put in place.
class Temporary {
public:
    explicit Temporary(const QString& target) {
        if (!step())
            return;
        for (int attempt = 0; attempt < 100 && !file_.valid(); ++attempt) {
            path_ = freshName(target);
            file_ = Handle(CreateFileW(path_.toStdWString().c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                       nullptr));
            if (!file_.valid() && GetLastError() != ERROR_FILE_EXISTS)
                break;
        }
        if (!file_.valid())
            path_.clear();
    }
    ~Temporary() {
        file_.reset();
        if (!path_.isEmpty())
            DeleteFileW(path_.toStdWString().c_str());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    bool valid() const { return file_.valid(); }
    HANDLE handle() const { return file_.get(); }
    const QString& path() const { return path_; }
    // Closes the complete file, which a move needs.
    void close() { file_.reset(); }
    // The name no longer holds this file (it was put in place); it is not removed.
    void forgetName() { path_.clear(); }

private:
    Handle file_;
    QString path_;
};

bool writeAll(HANDLE file, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = DWORD(qMin<qsizetype>(left, 1 << 30));
        if (!WriteFile(file, p, chunk, &written, nullptr) || written == 0)
            return false;
        p += written;
        left -= written;
    }
    return true;
}

// Writes the whole new file into temp with the old file's attributes, and
// flushes it.
bool fill(Temporary& temp, const Target& target, const QByteArray& bytes) {
    reach(ReplaceStep::Created);
    if (!step() || !writeAll(temp.handle(), bytes))
        return false;
    if (!step())
        return false;
    if (target.exists && (target.attributes & keptAttributes)) {
        FILE_BASIC_INFO basic{};
        basic.FileAttributes = target.attributes & keptAttributes;
        if (!SetFileInformationByHandle(temp.handle(), FileBasicInfo, &basic, sizeof basic))
            return false;
    }
    reach(ReplaceStep::Filled);
    if (!step() || !flush(temp.handle()))
        return false;
    reach(ReplaceStep::Synced);
    temp.close();
    return true;
}

// Puts temp in place of an existing target; backup, when given, gets what
// was there.
bool replaceWith(Temporary& temp, const Target& target, const QString& backup = QString()) {
    const std::wstring to = target.path.toStdWString();
    const std::wstring from = temp.path().toStdWString();
    const std::wstring kept = backup.toStdWString();
    if (ReplaceFileW(to.c_str(), from.c_str(), backup.isEmpty() ? nullptr : kept.c_str(),
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                     nullptr)) {
        temp.forgetName();
        return true;
    }
    return false;
}

// Puts temp where nothing is; with replace, over whatever came meanwhile.
bool moveInto(Temporary& temp, const QString& target, bool replace) {
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!MoveFileExW(temp.path().toStdWString().c_str(), target.toStdWString().c_str(), flags))
        return false;
    temp.forgetName();
    return true;
}

bool replace(const QString& path, const QByteArray& bytes, bool durable) {
    const std::optional<Target> target = writableTarget(path);
    if (!target)
        return false;
    Temporary temp(target->path);
    if (!temp.valid() || !fill(temp, *target, bytes) || !step())
        return false;
    bool placed = false;
    if (target->exists) {
        placed = replaceWith(temp, *target);
        // A file system without the replace: the plain replacing move.
        if (!placed && GetLastError() == ERROR_INVALID_FUNCTION)
            placed = moveInto(temp, target->path, true);
    } else {
        placed = moveInto(temp, target->path, true);
    }
    if (!placed)
        return false;
    return !durable || (step() && flushFolder(folderOf(target->path)));
}

// A folder's identity, which names its turn; nothing for a folder not there.
std::optional<QString> folderIdentity(const QString& folder) {
    const Handle dir(CreateFileW(wide(folder).c_str(), FILE_READ_ATTRIBUTES, win32::shareAll,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!dir.valid() || !GetFileInformationByHandle(dir.get(), &info))
        return std::nullopt;
    return QStringLiteral("%1-%2-%3")
        .arg(info.dwVolumeSerialNumber, 8, 16, QLatin1Char('0'))
        .arg(info.nFileIndexHigh, 8, 16, QLatin1Char('0'))
        .arg(info.nFileIndexLow, 8, 16, QLatin1Char('0'));
}

// A replace's or a clean-up's turn in a folder, which every process of this
// code takes there; an abandoned mutex (its holder was killed) is a turn too.
class FolderTurn {
public:
    explicit FolderTurn(const QString& folder) {
        const std::optional<QString> identity = folderIdentity(folder);
        if (!identity)
            return;
        const QString name = QStringLiteral("Local\\gravenmoor-tools-turn-") + *identity;
        mutex_ = CreateMutexW(nullptr, FALSE, name.toStdWString().c_str());
        if (!mutex_)
            return;
        const DWORD waited = WaitForSingleObject(mutex_, turnWaitMs);
        held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    ~FolderTurn() {
        if (held_)
            ReleaseMutex(mutex_);
        if (mutex_)
            CloseHandle(mutex_);
    }
    FolderTurn(const FolderTurn&) = delete;
    FolderTurn& operator=(const FolderTurn&) = delete;
    bool held() const { return held_; }

private:
    HANDLE mutex_ = nullptr;
    bool held_ = false;
};

std::optional<QByteArray> contentOf(const QString& path) {
    QByteArray content;
    const Handle file = win32::openForReading(path.toStdWString());
    if (!file.valid() || !win32::readAll(file.get(), content))
        return std::nullopt;
    return content;
}

void remove(const QString& path) {
    DeleteFileW(path.toStdWString().c_str());
}

// Gives another program's file a name beside its target that no clean-up
// touches; empty when it cannot.
QString keepAside(const QString& scratch, const QString& target) {
    const QString base = target + QStringLiteral(".kept-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    for (int counter = 1; counter < 100; ++counter) {
        const QString kept =
            counter == 1 ? base : base + QLatin1Char('-') + QString::number(counter);
        if (MoveFileExW(scratch.toStdWString().c_str(), kept.toStdWString().c_str(),
                        MOVEFILE_WRITE_THROUGH))
            return kept;
        if (GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_FILE_EXISTS)
            return {};
    }
    return {};
}

// Puts scratch, another program's file, back in place of target while target
// still holds placed (the file this code put there); what it takes out goes.
bool putBack(const QString& scratch, const QString& target, const QByteArray& placed) {
    if (contentOf(target) != placed)
        return false;
    const QString second = freshName(target);
    if (!ReplaceFileW(target.toStdWString().c_str(), scratch.toStdWString().c_str(),
                      second.toStdWString().c_str(),
                      REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                      nullptr))
        return false;
    // What came out is this code's file, or in that instant a newer one of
    // someone else's, which is kept.
    if (contentOf(second) == placed)
        remove(second);
    else
        keepAside(second, target);
    return true;
}

// What a call on the file in place gives when it failed: a file gone
// meanwhile was changed.
ReplaceOutcome outcomeOfFailure() {
    return GetLastError() == ERROR_FILE_NOT_FOUND ? ReplaceOutcome::Changed
                                                  : ReplaceOutcome::Failed;
}

// In the turn: none while the file in place holds expected, else what the
// replace or removal gives.
std::optional<ReplaceOutcome> changedFrom(const QString& target, const QByteArray& expected) {
    const std::optional<QByteArray> inPlace = contentOf(target);
    reach(ReplaceStep::Checked);
    if (!inPlace)
        return outcomeOfFailure();
    if (*inPlace != expected)
        return ReplaceOutcome::Changed;
    return std::nullopt;
}

// The scratch name that says what a swap or removal takes out and puts in.
QString swapName(const QString& target, const QByteArray& expected, const QString& placed) {
    return freshName(target, QLatin1Char('-') + digestOf(expected) + QLatin1Char('-') + placed);
}

// What a swap or removal took out, now under scratch, goes when it is what
// was expected; true then.
bool removedAsExpected(const QString& scratch, const QByteArray& expected) {
    const std::optional<QByteArray> tookOut = contentOf(scratch);
    reach(ReplaceStep::TakenOutChecked);
    if (tookOut != expected)
        return false;
    remove(scratch);
    reach(ReplaceStep::Done);
    return true;
}

// In the turn: the file in place is compared with expected; the new file
// goes in, and what it took out, under a scratch name that says what it
// should be, is compared again, since a program that takes no turns may write
// at any instant. Another program's write taken out goes straight back.
ReplaceOutcome swapIfUnchanged(Temporary& temp, const Target& target, const QByteArray& expected,
                               const QByteArray& bytes) {
    if (const std::optional<ReplaceOutcome> changed = changedFrom(target.path, expected))
        return *changed;
    const QString scratch = swapName(target.path, expected, digestOf(bytes));
    reach(ReplaceStep::Named);
    if (!step())
        return ReplaceOutcome::Failed;
    if (!replaceWith(temp, target, scratch))
        return outcomeOfFailure();
    reach(ReplaceStep::Swapped);
    if (removedAsExpected(scratch, expected))
        return ReplaceOutcome::Replaced;
    if (putBack(scratch, target.path, bytes))
        reach(ReplaceStep::SwappedBack);
    else
        keepAside(scratch, target.path);
    reach(ReplaceStep::Done);
    return ReplaceOutcome::Changed;
}

// A scratch name of this code beside a file whose name starts with prefix.
struct Scratch {
    QString target; // the name of the file it was made beside, perhaps cut short
    DWORD pid = 0;
    QString expected; // digests; empty for a name without them
    QString placed;
};

std::optional<Scratch> scratchOf(const QString& name, const QString& namePrefix) {
    static const QRegularExpression pattern(QStringLiteral(
        "^\\.(.+)\\.grv-tmp-([1-9][0-9]{0,9})-[0-9a-f]{8}(?:-([0-9a-f]{12})-([0-9a-f]{12}))?$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch() || !match.captured(1).startsWith(namePrefix, Qt::CaseInsensitive))
        return std::nullopt;
    const qint64 pid = match.captured(2).toLongLong();
    if (pid > qint64(0xffffffff))
        return std::nullopt;
    return Scratch{match.captured(1), DWORD(pid), match.captured(3), match.captured(4)};
}

bool running(DWORD pid) {
    if (pid == GetCurrentProcessId())
        return true;
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED; // another user's, alive
    DWORD code = 0;
    const bool alive = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return alive;
}

} // namespace

QByteArray nativeFileName(const QString& path) {
    return path.toUtf8();
}

int openRegularFile(const QByteArray& nativePath, qint64* size) {
    Handle file = win32::openForReading(win32::widePath(nativePath));
    if (!file.valid()) {
        errno = win32::errnoOfLastError();
        return -1;
    }
    LARGE_INTEGER length{};
    if (size)
        *size = GetFileSizeEx(file.get(), &length) ? length.QuadPart : 0;
    const int fd = _open_osfhandle(intptr_t(file.get()), _O_RDONLY | _O_BINARY);
    if (fd >= 0)
        file.release();
    return fd;
}

bool readRegularFile(const QByteArray& nativePath, QByteArray& bytes, struct stat& info) {
    const Handle file = win32::openForReading(win32::widePath(nativePath));
    if (!file.valid() || !win32::readAll(file.get(), bytes))
        return false;
    info = {};
    info.st_mode = _S_IFREG | _S_IREAD;
    info.st_size = _off_t(bytes.size());
    return true;
}

ReplaceOutcome replaceFileIfUnchanged(const QString& path,
                                      const std::optional<QByteArray>& expected,
                                      const QByteArray& bytes) {
    const std::optional<Target> target = writableTarget(path);
    if (!target)
        return ReplaceOutcome::Failed;
    if (target->exists != expected.has_value())
        return ReplaceOutcome::Changed;
    const ConditionalScope scope;
    Temporary temp(target->path);
    if (!temp.valid() || !fill(temp, *target, bytes))
        return ReplaceOutcome::Failed;
    // The turn is not held while the new file is written and flushed.
    const FolderTurn turn(folderOf(target->path));
    if (!turn.held())
        return ReplaceOutcome::Failed;
    reach(ReplaceStep::Locked);
    if (expected)
        return swapIfUnchanged(temp, *target, *expected, bytes);
    reach(ReplaceStep::Checked);
    if (!step())
        return ReplaceOutcome::Failed;
    if (moveInto(temp, target->path, false)) {
        reach(ReplaceStep::Done);
        return ReplaceOutcome::Replaced;
    }
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? ReplaceOutcome::Changed
                                                                       : ReplaceOutcome::Failed;
}

// A removal puts nothing in place: its scratch name gives a digest no
// content has, so the clean-up never takes another program's file for it.
ReplaceOutcome removeFileIfUnchanged(const QString& path, const QByteArray& expected) {
    const std::optional<Target> target = writableTarget(path);
    if (!target)
        return ReplaceOutcome::Failed;
    if (!target->exists)
        return ReplaceOutcome::Changed;
    const ConditionalScope scope;
    const FolderTurn turn(folderOf(target->path));
    if (!turn.held())
        return ReplaceOutcome::Failed;
    reach(ReplaceStep::Locked);
    if (const std::optional<ReplaceOutcome> changed = changedFrom(target->path, expected))
        return *changed;
    const QString scratch = swapName(target->path, expected, QString(12, u'0'));
    if (!step() || !MoveFileExW(target->path.toStdWString().c_str(), scratch.toStdWString().c_str(),
                                MOVEFILE_WRITE_THROUGH))
        return outcomeOfFailure();
    reach(ReplaceStep::Swapped);
    if (removedAsExpected(scratch, expected))
        return ReplaceOutcome::Replaced;
    // Another program wrote between the check and the move: it goes back
    // where nothing is, or is kept beside it.
    if (MoveFileExW(scratch.toStdWString().c_str(), target->path.toStdWString().c_str(),
                    MOVEFILE_WRITE_THROUGH))
        reach(ReplaceStep::SwappedBack);
    else
        keepAside(scratch, target->path);
    reach(ReplaceStep::Done);
    return ReplaceOutcome::Changed;
}

Leftovers removeLeftoverTemporaries(const QString& folder, const QString& namePrefix) {
    Leftovers found;
    // Callers pass the folder with or without its trailing separator.
    QString base = QDir::toNativeSeparators(QDir::cleanPath(folder));
    if (base.endsWith(QLatin1Char('\\')))
        base.chop(1);
    WIN32_FIND_DATAW entry{};
    const std::wstring pattern =
        (base + QStringLiteral("\\.") + namePrefix + QLatin1Char('*')).toStdWString();
    HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                     FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return found;
    std::vector<std::pair<QString, Scratch>> names;
    do {
        if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        const QString name = QString::fromWCharArray(entry.cFileName);
        if (const std::optional<Scratch> scratch = scratchOf(name, namePrefix))
            names.emplace_back(name, *scratch);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    if (names.empty())
        return found;
    // No replace is between its swap and its look at what it took out meanwhile.
    const FolderTurn turn(base);
    if (!turn.held())
        return found;
    for (const auto& [name, scratch] : names) {
        const QString path = base + QLatin1Char('\\') + name;
        // One still open for a write refuses to be deleted: it is shared for reading only.
        if (scratch.placed.isEmpty()) {
            if (!running(scratch.pid) && DeleteFileW(path.toStdWString().c_str()))
                ++found.removed;
            continue;
        }
        const std::optional<QByteArray> bytes = contentOf(path);
        if (!bytes)
            continue;
        const QString digest = digestOf(*bytes);
        if (digest == scratch.expected || (digest == scratch.placed && !running(scratch.pid))) {
            found.removed += DeleteFileW(path.toStdWString().c_str()) ? 1 : 0;
            continue;
        }
        if (digest == scratch.placed)
            continue;
        // Another program's file, which the swap that took it out did not put back.
        const QString target = base + QLatin1Char('\\') + scratch.target;
        if (scratch.target.size() < keptNameLength) {
            const std::optional<QByteArray> inPlace = contentOf(target);
            if (inPlace && digestOf(*inPlace) == scratch.placed &&
                putBack(path, target, *inPlace)) {
                found.putBack << QDir::fromNativeSeparators(target);
                continue;
            }
        }
        const QString kept = keepAside(path, target);
        if (!kept.isEmpty())
            found.kept << QDir::fromNativeSeparators(kept);
    }
    return found;
}

bool replaceFileContents(const QString& path, const QByteArray& bytes, bool durable) {
    return replace(path, bytes, durable);
}

bool copyFileContents(const QString& source, const QString& target) {
    QByteArray bytes;
    struct stat info {};
    if (!readRegularFile(nativeFileName(source), bytes, info))
        return false;
    return replace(target, bytes, false);
}

bool syncFile(const QString& path) {
    const std::wstring name = wide(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        return true;
    // Flushing needs a handle that may write. Every write of this program is
    // flushed before it is put in place, so a file it may not write holds
    // nothing of its own still to flush.
    const Handle file(CreateFileW(name.c_str(), GENERIC_WRITE, win32::shareAll, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return GetLastError() == ERROR_ACCESS_DENIED;
    const bool flushed = step() && flush(file.get());
    return flushed && step() && flushFolder(folderOf(QDir::toNativeSeparators(path)));
}
