#include "wine_prefix.h"

#include "paths.h"
#include "registry_names.h"
#include "regular_file_reader.h"
#include "wine_registry_file.h"

#include <algorithm>
#include <dirent.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <sys/stat.h>

namespace {

QString userRegistry(const QString& prefix) {
    return folderJoin(prefix, QStringLiteral("user.reg"));
}

// The change time of a prefix's user.reg in nanoseconds; -1 when it is not a file.
qint64 userRegistryChanged(const QString& prefix) {
    struct stat info {};
    if (stat(QFile::encodeName(userRegistry(prefix)).constData(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return -1;
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// The entries of a folder; whether each is a prefix is checked later. Plain
// readdir: most of these folders do not exist, and looking must stay cheap.
QStringList subfolders(const QString& folder) {
    QStringList found;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return found;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            found << folderJoin(folder, QFile::decodeName(name));
    }
    closedir(dir);
    return found;
}

// The usual folder first: ~/.steam/steam is most often a link to it.
QStringList steamRoots(const QString& home) {
    return {folderJoin(dataHome(), QStringLiteral("Steam")),
            folderJoin(home, QStringLiteral(".steam/steam"))};
}

// A VDF token: a quoted string (with backslash escapes), a brace, or a bare word.
struct VdfToken {
    QByteArray text;
    bool isString = false;
};

QList<VdfToken> vdfTokens(const QByteArray& vdf) {
    QList<VdfToken> tokens;
    qsizetype i = 0;
    while (i < vdf.size()) {
        const char c = vdf[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (c == '/' && vdf.mid(i, 2) == "//") {
            while (i < vdf.size() && vdf[i] != '\n')
                ++i;
        } else if (c == '{' || c == '}') {
            tokens.append({QByteArray(1, c), false});
            ++i;
        } else if (c == '"') {
            QByteArray text;
            for (++i; i < vdf.size() && vdf[i] != '"'; ++i) {
                if (vdf[i] == '\\' && i + 1 < vdf.size()) {
                    const char escaped = vdf[++i];
                    text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                } else {
                    text += vdf[i];
                }
            }
            ++i;
            tokens.append({text, true});
        } else {
            const qsizetype start = i;
            while (i < vdf.size() && !QByteArrayView(" \t\r\n{}\"").contains(vdf[i]))
                ++i;
            tokens.append({vdf.mid(start, i - start), true});
        }
    }
    return tokens;
}

QString expandHome(const QString& path, const QString& home) {
    if (path == QLatin1String("~"))
        return home;
    if (path.startsWith(QLatin1String("~/")))
        return folderJoin(home, path.mid(2));
    return path;
}

// One entry per folder, however it is reached (~/.steam/steam is often a link).
class DistinctFolders {
public:
    bool add(const QString& folder) {
        struct stat info {};
        if (stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
            return false;
        const std::pair<quint64, quint64> identity{info.st_dev, info.st_ino};
        if (seen_.contains(identity))
            return false;
        seen_.insert(identity);
        return true;
    }

private:
    QSet<std::pair<quint64, quint64>> seen_;
};

} // namespace

QString winePrefixOf(const QString& path) {
    QString folder = QFileInfo(path).absolutePath();
    for (;;) {
        if (QFileInfo(folderJoin(folder, QStringLiteral("drive_c"))).isDir() &&
            QFileInfo(folderJoin(folder, QStringLiteral("system.reg"))).isFile())
            return folder;
        const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return {};
        folder.truncate(slash);
    }
}

bool prefixHoldsGame(const QString& prefix) {
    if (prefix.isEmpty() || !QFileInfo(prefix).isDir())
        return false;
    const std::optional<QString> folder = readWineRegistryString(
        userRegistry(prefix), RegistryNames::gameKey, RegistryNames::installPath);
    return folder && !folder->isEmpty();
}

QStringList steamLibraries(const QByteArray& vdf) {
    const QList<VdfToken> tokens = vdfTokens(vdf);
    QStringList libraries;
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].isString && tokens[i + 1].isString &&
            tokens[i].text.compare("path", Qt::CaseInsensitive) == 0) {
            libraries << QString::fromUtf8(tokens[i + 1].text);
            ++i;
        }
    }
    return libraries;
}

QStringList managedPrefixes(const QString& home) {
    QStringList candidates;
    candidates << subfolders(folderJoin(home, QStringLiteral("Games")));
    candidates << subfolders(folderJoin(dataHome(), QStringLiteral("bottles/bottles")));
    const QString heroic = folderJoin(home, QStringLiteral("Games/Heroic/Prefixes"));
    candidates << subfolders(heroic) << subfolders(folderJoin(heroic, QStringLiteral("default")));

    DistinctFolders libraries;
    for (const QString& root : steamRoots(home)) {
        if (!QFileInfo(root).isDir())
            continue;
        QStringList folders{root};
        folders << steamLibraries(
            readRegularFileOnly(folderJoin(root, QStringLiteral("steamapps/libraryfolders.vdf"))));
        for (const QString& library : folders) {
            if (!libraries.add(library))
                continue;
            for (const QString& game :
                 subfolders(folderJoin(library, QStringLiteral("steamapps/compatdata"))))
                candidates << folderJoin(game, QStringLiteral("pfx"));
        }
    }

    QStringList prefixes;
    DistinctFolders distinct;
    for (const QString& candidate : candidates)
        if (QFileInfo(userRegistry(candidate)).isFile() && distinct.add(candidate))
            prefixes << candidate;
    return prefixes;
}

QString findGamePrefix(const PrefixPlaces& places) {
    const QStringList first = {expandHome(places.chosen, places.home), places.environment,
                               folderJoin(places.home, QStringLiteral(".wine"))};
    for (const QString& prefix : first)
        if (prefixHoldsGame(prefix))
            return QDir::cleanPath(prefix);

    struct Candidate {
        QString folder;
        qint64 changed;
    };
    QList<Candidate> managed;
    for (const QString& prefix : managedPrefixes(places.home))
        managed.append({prefix, userRegistryChanged(prefix)});
    std::stable_sort(managed.begin(), managed.end(),
                     [](const Candidate& a, const Candidate& b) { return a.changed > b.changed; });
    for (const Candidate& candidate : managed)
        if (prefixHoldsGame(candidate.folder))
            return QDir::cleanPath(candidate.folder);
    return {};
}
