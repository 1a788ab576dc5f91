#include "game_process.h"

#include "paths.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString gameName = QStringLiteral("gm.exe");

// The file a running game would show: gm.exe of the folder, links followed.
QString gameExecutable(const QString& gameFolder) {
    const QString program = folderJoin(gameFolder, gameName);
    const QString real = QFileInfo(program).canonicalFilePath();
    if (!real.isEmpty())
        return real;
    const QString folder = QFileInfo(gameFolder).canonicalFilePath();
    return folder.isEmpty() ? QFileInfo(program).absoluteFilePath() : folderJoin(folder, gameName);
}

bool sameName(QByteArrayView bytes, const QString& name) {
    return QString::compare(QFile::decodeName(bytes.toByteArray()), name, Qt::CaseInsensitive) == 0;
}

// Up to limit bytes of a file below the /proc folder; empty when unreadable.
QByteArray readEntry(int proc, const QByteArray& name, qsizetype limit) {
    const int fd = openat(proc, name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    QByteArray bytes;
    char buffer[16384];
    while (bytes.size() < limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    close(fd);
    return bytes.left(limit);
}

// A Wine process maps the program it runs; the path is the rest of a line
// from its first slash.
bool mapsFile(int proc, const QByteArray& pid, const QString& program) {
    const QByteArray maps = readEntry(proc, pid + "/maps", qsizetype(64) << 20);
    for (qsizetype start = 0; start < maps.size();) {
        qsizetype end = maps.indexOf('\n', start);
        if (end < 0)
            end = maps.size();
        const QByteArrayView line(maps.constData() + start, end - start);
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0 && sameName(line.sliced(slash), program))
            return true;
        start = end + 1;
    }
    return false;
}

bool runsProgram(int proc, const QByteArray& pid, const QString& program) {
    char target[PATH_MAX];
    const ssize_t length = readlinkat(proc, (pid + "/exe").constData(), target, sizeof target);
    if (length > 0 && sameName(QByteArrayView(target, length), program))
        return true;
    // Wine names its process after the Windows program; only those are read further.
    if (!sameName(readEntry(proc, pid + "/comm", 64).trimmed(), gameName))
        return false;
    if (mapsFile(proc, pid, program))
        return true;
    // The maps of another user's process are closed; its command line is not.
    const QByteArray commandLine = readEntry(proc, pid + "/cmdline", PATH_MAX);
    return sameName(QByteArrayView(commandLine.constData()), program);
}

} // namespace

bool isGameRunning(const QString& gameFolder, const QString& procFolder) {
    const QString program = gameExecutable(gameFolder);
    const int proc = open(QFile::encodeName(procFolder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (proc < 0)
        return false;
    const int listing = dup(proc);
    DIR* dir = listing < 0 ? nullptr : fdopendir(listing);
    if (!dir) {
        if (listing >= 0)
            close(listing);
        close(proc);
        return false;
    }
    bool running = false;
    while (!running) {
        const dirent* entry = readdir(dir);
        if (!entry)
            break;
        const QByteArray pid(entry->d_name);
        const bool isPid = !pid.isEmpty() && std::all_of(pid.begin(), pid.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        running = isPid && runsProgram(proc, pid, program);
    }
    closedir(dir);
    close(proc);
    return running;
}
