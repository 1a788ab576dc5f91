// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic and the conditional replace on Windows, with the promises the
// header gives. Everything goes through the wide calls in binary: the C
// library's open() turns LF into CRLF and its rename() does not replace.
//
// The new file is written beside the target and flushed, then put in place
// with ReplaceFileW, which keeps the replaced file's security, short name and
// streams, or with a write-through MoveFileExW where there is nothing to
// replace. While a temporary file is open it is shared for reading only, so
// no cleaner can delete it: the lock the Linux code takes.
#include "profile/atomic_file.h"

#include "win32_files.h"

#include <QDir>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <mutex>
#include <sys/stat.h>

namespace {

using win32::Handle;

std::atomic<int> failingStep{0};
std::atomic<int> stepCount{0};
std::atomic<int> syncCount{0};
std::mutex hookMutex;
std::function<void()> beforeSwap;

const QString temporaryMarker = QStringLiteral(".grv-tmp-");

// One step of a write; false when the armed fault falls on it.
bool step() {
    if (++stepCount == failingStep.load()) {
        SetLastError(ERROR_WRITE_FAULT);
        return false;
    }
    return true;
}

bool flush(HANDLE h) {
    ++syncCount;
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

QString freshName(const QString& target) {
    // Leave room for the marker within the 255-character name limit.
    return folderOf(target) + QStringLiteral("\\.") + nameOf(target).left(200) + temporaryMarker +
           QString::number(QRandomGenerator::global()->generate(), 16);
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
    if (!step() || !flush(temp.handle()))
        return false;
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

// The volume and file of a handle.
std::pair<quint64, quint64> fileIdOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info))
        return {0, 0};
    return {info.dwVolumeSerialNumber, (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

// A byte far past any end of file: locking it orders the conditional
// replaces of one file without keeping anyone from reading or writing it,
// which a lock on its content would (Windows' locks are mandatory).
constexpr DWORD turnOffsetHigh = 0x7fffffff;
constexpr DWORD turnOffset = 0xfffffff0;

// Locks the file in place, so that conditional replaces of it take turns
// (another program's writes do not wait); invalid when it is not there or
// stays locked for a second, and the replace goes on unordered.
Handle lockFileInPlace(const QString& target) {
    const std::wstring name = target.toStdWString();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        Handle held = win32::openForReading(name);
        if (!held.valid())
            return held;
        OVERLAPPED at{};
        at.Offset = turnOffset;
        at.OffsetHigh = turnOffsetHigh;
        if (LockFileEx(held.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                       &at)) {
            // Still the file in place, not one a finished turn swapped away.
            const Handle now = win32::openForReading(name);
            if (now.valid() && fileIdOf(now.get()) == fileIdOf(held.get()))
                return held;
        }
        held.reset();
        Sleep(1);
    }
    return Handle();
}

bool holds(const QString& path, const QByteArray& bytes) {
    QByteArray content;
    const Handle file = win32::openForReading(path.toStdWString());
    return file.valid() && win32::readAll(file.get(), content) && content == bytes;
}

void remove(const QString& path) {
    DeleteFileW(path.toStdWString().c_str());
}

// Puts temp in place, taking out what was there under a scratch name, then
// looks at what it took out: when that is not what was expected, it goes back.
ReplaceOutcome swapIfUnchanged(Temporary& temp, const Target& target, const QByteArray& expected,
                               const QByteArray& bytes) {
    Handle held = lockFileInPlace(target.path);
    if (!step())
        return ReplaceOutcome::Failed;
    const QString scratch = freshName(target.path);
    if (!replaceWith(temp, target, scratch)) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? ReplaceOutcome::Changed : ReplaceOutcome::Failed;
    }
    held.reset();
    if (holds(scratch, expected)) {
        remove(scratch);
        return ReplaceOutcome::Replaced;
    }
    // Another program wrote meanwhile: its file goes back in place, and the
    // second scratch name then holds this write, or a still newer file of
    // someone else, which is put back in its turn.
    const std::wstring inPlace = target.path.toStdWString();
    const std::wstring scratchName = scratch.toStdWString();
    const QString second = freshName(target.path);
    const std::wstring secondName = second.toStdWString();
    if (!ReplaceFileW(inPlace.c_str(), scratchName.c_str(), secondName.c_str(),
                      REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                      nullptr)) {
        MoveFileExW(scratchName.c_str(), inPlace.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        return ReplaceOutcome::Changed;
    }
    if (holds(second, bytes))
        remove(second);
    else
        MoveFileExW(secondName.c_str(), inPlace.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return ReplaceOutcome::Changed;
}

} // namespace

QByteArray nativeFileName(const QString& path) {
    return path.toUtf8();
}

bool moveFileOver(const QString& from, const QString& to) {
    return MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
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
    Temporary temp(target->path);
    if (!temp.valid() || !fill(temp, *target, bytes))
        return ReplaceOutcome::Failed;
    std::function<void()> hook;
    {
        const std::lock_guard lock(hookMutex);
        hook = beforeSwap;
    }
    if (hook)
        hook();
    if (expected)
        return swapIfUnchanged(temp, *target, *expected, bytes);
    if (!step())
        return ReplaceOutcome::Failed;
    if (moveInto(temp, target->path, false))
        return ReplaceOutcome::Replaced;
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? ReplaceOutcome::Changed
                                                                       : ReplaceOutcome::Failed;
}

int removeLeftoverTemporaries(const QString& folder, const QString& namePrefix) {
    const QString base = QDir::toNativeSeparators(folder);
    const QString start = QLatin1Char('.') + namePrefix;
    WIN32_FIND_DATAW found{};
    const std::wstring pattern =
        (base + QLatin1Char('\\') + start + QLatin1Char('*')).toStdWString();
    HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const quint64 quietSince =
        ((quint64(now.dwHighDateTime) << 32) | now.dwLowDateTime) - 60ull * 10'000'000ull;
    int removed = 0;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        const quint64 written = (quint64(found.ftLastWriteTime.dwHighDateTime) << 32) |
                                found.ftLastWriteTime.dwLowDateTime;
        // One still open for a write refuses to be deleted: it is shared for reading only.
        if (!name.startsWith(start, Qt::CaseInsensitive) ||
            name.indexOf(temporaryMarker, start.size()) < 0 ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
            written > quietSince)
            continue;
        if (DeleteFileW((base + QLatin1Char('\\') + name).toStdWString().c_str()))
            ++removed;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return removed;
}

void setBeforeConditionalSwap(std::function<void()> hook) {
    const std::lock_guard lock(hookMutex);
    beforeSwap = std::move(hook);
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
