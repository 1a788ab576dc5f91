// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/game_process.h"

#include "services/paths.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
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

// The game's file as bytes, compared as its own file system would: without
// regard to case.
class GamePath {
public:
    explicit GamePath(const QString& path)
        : path_(path)
        , bytes_(QFile::encodeName(path))
        , ascii_(
              std::all_of(bytes_.begin(), bytes_.end(), [](char c) { return uchar(c) < 0x80; })) {}

    bool is(QByteArrayView candidate) const {
        // Most processes differ already in length; only other scripts need decoding.
        if (candidate.size() == bytes_.size() &&
            qstrnicmp(candidate.data(), candidate.size(), bytes_.data(), bytes_.size()) == 0)
            return true;
        return !ascii_ && QString::compare(QFile::decodeName(candidate.toByteArray()), path_,
                                           Qt::CaseInsensitive) == 0;
    }

private:
    QString path_;
    QByteArray bytes_;
    bool ascii_;
};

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
bool mapsFile(int proc, const QByteArray& pid, const GamePath& game) {
    const QByteArray maps = readEntry(proc, pid + "/maps", qsizetype(64) << 20);
    for (qsizetype start = 0; start < maps.size();) {
        qsizetype end = maps.indexOf('\n', start);
        if (end < 0)
            end = maps.size();
        const QByteArrayView line(maps.constData() + start, end - start);
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0 && game.is(line.sliced(slash)))
            return true;
        start = end + 1;
    }
    return false;
}

bool runsGame(int proc, const char* pid, const GamePath& game) {
    // Most processes take only this one call.
    char exePath[64];
    std::snprintf(exePath, sizeof exePath, "%s/exe", pid);
    char target[PATH_MAX];
    const ssize_t length = readlinkat(proc, exePath, target, sizeof target);
    // Nothing more is open to others than a process's name and command line,
    // and those say nothing sure: another user's game is not looked for.
    if (length <= 0)
        return false;
    const QByteArrayView exe(target, length);
    if (game.is(exe))
        return true;
    // Under Wine the executable is one of its loaders (wine, wine64,
    // wine64-preloader), the process is named after the Windows program, and
    // the program's file is mapped.
    if (!exe.sliced(exe.lastIndexOf('/') + 1).startsWith("wine"))
        return false;
    const QByteArray folder(pid);
    const QByteArray name = readEntry(proc, folder + "/comm", 64).trimmed();
    return QString::compare(QFile::decodeName(name), gameName, Qt::CaseInsensitive) == 0 &&
           mapsFile(proc, folder, game);
}

} // namespace

bool isGameRunning(const QString& gameFolder, const QString& procFolder) {
    const GamePath game(gameExecutable(gameFolder));
    const int proc =
        open(QFile::encodeName(procFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
        const char* name = entry->d_name;
        const bool isPid = *name && std::all_of(name, name + std::strlen(name),
                                                [](char c) { return c >= '0' && c <= '9'; });
        running = isPid && runsGame(proc, name, game);
    }
    closedir(dir);
    close(proc);
    return running;
}
