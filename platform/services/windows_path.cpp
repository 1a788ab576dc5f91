// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/windows_path.h"

#include "services/paths.h"
#include "services/wine_prefix.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the kernel follows before it gives up.
constexpr int maxLinkHops = 40;

bool entryExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The entry standing for a drive: its link in dosdevices. A prefix without
// that folder has only C:, its drive_c, as Wine makes it when it first runs
// there (it then adds the folder and its links).
QString driveEntry(const QString& prefix, QChar letter) {
    const QString devices = folderJoin(prefix, QStringLiteral("dosdevices"));
    if (letter.toLower() == QLatin1Char('c') && !entryExists(devices))
        return folderJoin(prefix, QStringLiteral("drive_c"));
    return folderJoin(devices, QString(letter.toLower()) + QLatin1Char(':'));
}

// The folder a drive link leads to, in the words of its links (so a prefix
// below a linked home keeps the path the player knows); empty when there is none.
QString driveFolder(const QString& link) {
    QString path = link;
    for (int hop = 0; hop < maxLinkHops && QFileInfo(path).isSymLink(); ++hop)
        path = QFileInfo(path).symLinkTarget();
    path = QDir::cleanPath(path);
    const QFileInfo target(path);
    if (path.isEmpty() || target.isSymLink() || !target.isDir())
        return {};
    // Cleaning is textual: where it disagrees with the system's own resolution
    // (a linked dosdevices folder), the system is right.
    const QString real = QFileInfo(link).canonicalFilePath();
    if (real.isEmpty())
        return {};
    return target.canonicalFilePath() == real ? path : real;
}

// An open folder to look names up in, without building the path to it: each
// step is one lookup in the folder the last one opened, so a walk costs as
// many lookups as the path has parts, however long it grows.
class FolderWalk {
public:
    explicit FolderWalk(const QString& folder)
        : fd_(open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
    ~FolderWalk() { closeFd(); }
    FolderWalk(const FolderWalk&) = delete;
    FolderWalk& operator=(const FolderWalk&) = delete;

    bool isOpen() const { return fd_ >= 0; }

    // The name of part in the folder: the exact one when there is such an
    // entry, else the first in code-unit order (whatever the locale) of the
    // names that match without regard to case, else part as written.
    QString nameOf(const QString& part) const {
        struct stat info {};
        if (fstatat(fd_, QFile::encodeName(part).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            return part;
        QString found;
        const int listed = openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* dir = listed >= 0 ? fdopendir(listed) : nullptr;
        if (!dir) {
            if (listed >= 0)
                close(listed);
            return part;
        }
        while (const dirent* entry = readdir(dir)) {
            if (!strcmp(entry->d_name, ".") || !strcmp(entry->d_name, ".."))
                continue;
            const QString name = QFile::decodeName(entry->d_name);
            if (name.compare(part, Qt::CaseInsensitive) == 0 && (found.isEmpty() || name < found))
                found = name;
        }
        closedir(dir);
        return found.isEmpty() ? part : found;
    }

    // Goes into the entry name, following links as the system does; closed
    // when it is no folder.
    void enter(const QString& name) {
        const int next =
            openat(fd_, QFile::encodeName(name).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        closeFd();
        fd_ = next;
    }

private:
    void closeFd() {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }
    int fd_;
};

// Windows drops the trailing dots and blanks of each part (C:\Games.\ is C:\Games\).
QString withoutTrailingDots(const QString& part) {
    qsizetype end = part.size();
    while (end > 0 && (part[end - 1] == QLatin1Char('.') || part[end - 1] == QLatin1Char(' ')))
        --end;
    return part.left(end);
}

const QLatin1String literalMark("\\\\?\\");

// The parts below the drive. A \\?\ path is taken literally, as Windows does:
// no trailing dots dropped. Its . and .. are resolved as in the ordinary
// form, so that it never leads above the drive: no folder of the drive is
// named .., and the Linux path must not lead out of it.
QStringList pathParts(const QString& drivePath, bool literal) {
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    QStringList parts;
    for (const QString& part : drivePath.mid(2).split(separators, Qt::SkipEmptyParts)) {
        if (literal && part != QLatin1String("..") && part != QLatin1String(".")) {
            parts << part;
        } else if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (part != QLatin1String(".")) {
            const QString kept = withoutTrailingDots(part);
            if (!kept.isEmpty())
                parts << kept;
        }
    }
    return parts;
}

} // namespace

bool isDrivePath(const QString& path) {
    if (path.size() < 2 || path[1] != QLatin1Char(':'))
        return false;
    const QChar letter = path[0];
    const bool ascii = (letter >= QLatin1Char('a') && letter <= QLatin1Char('z')) ||
                       (letter >= QLatin1Char('A') && letter <= QLatin1Char('Z'));
    return ascii &&
           (path.size() == 2 || path[2] == QLatin1Char('\\') || path[2] == QLatin1Char('/'));
}

bool isUncPath(const QString& path) {
    return path.startsWith(QLatin1String("\\\\")) && !path.startsWith(literalMark) &&
           !path.startsWith(QLatin1String("\\\\.\\"));
}

bool isWindowsFolderPath(const QString& path) {
    const bool literal = path.startsWith(literalMark);
    const QString rest = literal ? path.mid(literalMark.size()) : path;
    return isDrivePath(rest) || isUncPath(path) ||
           (literal && rest.startsWith(QLatin1String("UNC\\"), Qt::CaseInsensitive));
}

QString linuxPathInPrefix(const QString& prefix, const QString& windowsPath) {
    const bool literal =
        windowsPath.startsWith(literalMark) && isDrivePath(windowsPath.mid(literalMark.size()));
    const QString drivePath = literal ? windowsPath.mid(literalMark.size()) : windowsPath;
    if (!isDrivePath(drivePath))
        return windowsPath;
    const QString link = driveEntry(QDir::cleanPath(prefix), drivePath[0]);
    const QStringList parts = pathParts(drivePath, literal);
    const QString path = driveFolder(link);
    if (path.isEmpty())
        return parts.isEmpty() ? link : folderJoin(link, parts.join(QLatin1Char('/')));
    // Below a part that is missing or no folder, nothing can be there: the
    // rest stays as written.
    QStringList names;
    names.reserve(parts.size());
    FolderWalk walk(path);
    for (const QString& part : parts) {
        if (!walk.isOpen()) {
            names << part;
            continue;
        }
        names << walk.nameOf(part);
        if (names.size() < parts.size())
            walk.enter(names.last());
    }
    return names.isEmpty() ? path : folderJoin(path, names.join(QLatin1Char('/')));
}

std::optional<QString> windowsPathInPrefix(const QString& prefix, const QString& linuxPath) {
    const QFileInfo file(linuxPath);
    QString path = file.canonicalFilePath();
    if (path.isEmpty()) // not there yet: its folder as the system resolves it
        path = folderJoin(QFileInfo(file.absolutePath()).canonicalFilePath(), file.fileName());
    if (!path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    QChar drive;
    QString below;
    qsizetype deepest = -1;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const QString root =
            QFileInfo(driveEntry(QDir::cleanPath(prefix), QLatin1Char(letter))).canonicalFilePath();
        if (root.isEmpty() || !QFileInfo(root).isDir())
            continue;
        const QString base = root == QLatin1String("/") ? QString() : root;
        if (path != base && !path.startsWith(base + QLatin1Char('/')))
            continue;
        // Z: is Wine's drive for the whole file system: only when nothing nearer holds it.
        const qsizetype depth = letter == 'z' ? 0 : base.size() + 1;
        if (depth > deepest) {
            deepest = depth;
            drive = QChar(QLatin1Char(letter)).toUpper();
            below = path.mid(base.size() + 1);
        }
    }
    if (deepest < 0)
        return std::nullopt;
    return drive + QStringLiteral(":\\") + below.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString drivePathSeenFrom(const QString& near, const QString& drivePath) {
    const QString prefix = winePrefixOf(near);
    return prefix.isEmpty() ? QString() : linuxPathInPrefix(prefix, drivePath);
}
