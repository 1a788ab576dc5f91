// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/game_search.h"

#include "manager_files.h"
#include "registry_memo.h"
#include "search_places.h"
#include "wine_registry_file.h"

#include "services/paths.h"
#include "services/registry_names.h"
#include "services/regular_file_reader.h"
#include "services/windows_path.h"
#include "services/wine_prefix.h"

#include <algorithm>
#include <dirent.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <set>
#include <sys/stat.h>

namespace {

// Looked for in system.reg only: prefixInstallPath passes it there beside the plain game key,
// while user.reg is asked for the plain key alone. A 64-bit Windows keeps the machine-wide keys of
// 32-bit programs under Wow6432Node.
const QLatin1String wow64GameKey{"Software\\Wow6432Node\\Talvenor\\Gravenmoor"};

// Follows links, so the device and inode it gives are those of the target. Any failure gives an
// empty result: a path that is missing and one that may not be reached look the same to callers.
std::optional<struct stat> statOf(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

bool isFolder(const QString& path) {
    const std::optional<struct stat> info = statOf(path);
    return info && S_ISDIR(info->st_mode);
}

// The entries of a folder, sorted so that the report reads the same each
// time. Plain readdir: most of these folders do not exist, and looking must
// stay cheap.
QStringList entriesOf(const QString& folder, const char* suffix = nullptr) {
    QStringList found;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened gives the same empty list as an empty one; callers that
    // report the difference ask isFolder first.
    if (!dir)
        return found;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        // The suffix is compared byte for byte, so ".yml" does not match "a.YML". Plain files are
        // not filtered out: one that lies among prefixes reaches look, which reports it as no
        // folder.
        if (name != "." && name != ".." && (!suffix || name.endsWith(suffix)))
            found << folderJoin(folder, QFile::decodeName(name));
    }
    closedir(dir);
    found.sort();
    return found;
}

// A path from a player's or a manager's file: ~ is home, and a relative
// path is taken from home.
QString pathFromHome(const QString& path, const QString& home) {
    // With home /home/u, both "~/Games/x" and "Games/x" give /home/u/Games/x, while "/mnt/x" stays
    // as it is.
    if (path == QLatin1String("~"))
        return home;
    if (path.startsWith(QLatin1String("~/")))
        return folderJoin(home, path.mid(2));
    if (!path.startsWith(QLatin1Char('/')))
        return folderJoin(home, path);
    return path;
}

// One search, good for a single run, since the results and the sets of visited folders are never
// reset. The places are gone through in a fixed order, and candidate prefixes all end in look,
// which writes a report line and adds to found_ when the game is there; finish then sorts what was
// found. The order matters: a folder counts for the first place that reaches it, so a prefix named
// by both $WINEPREFIX and a manager is listed as the player's own.
class Search {
public:
    // places is kept by reference and must outlive the search. flatpaks_ is built from home_, so
    // home_ has to stay declared before it.
    Search(const PrefixPlaces& places, SearchReach reach)
        : places_(places)
        , reach_(reach)
        , home_(places.home)
        , data_(dataHome())
        , flatpaks_(folderJoin(home_, QStringLiteral(".var/app"))) {}

    GameSearch run() {
        if (places_.chosen.isEmpty()) {
            say(QStringLiteral("Prefix in registry.ini"),
                QCoreApplication::translate("GameSearch", "not set"));
        } else if (look(QStringLiteral("Prefix in registry.ini"),
                        pathFromHome(places_.chosen, home_), false) &&
                   reach_ == SearchReach::UntilChosen) {
            // The other places are not even looked at here, so the result holds this one install
            // and the report this one line of places.
            return finish(true);
        }
        // Must be taken before the next look: up to here only the chosen prefix can have added to
        // found_.
        const bool chosen = !found_.isEmpty();
        if (places_.environment.isEmpty())
            say(QStringLiteral("$WINEPREFIX"),
                QCoreApplication::translate("GameSearch", "not set"));
        else if (!places_.environment.startsWith(QLatin1Char('/')))
            // Wine refuses a relative one: taken from the working folder, it
            // would find the game or not by where the program was started.
            say(QStringLiteral("$WINEPREFIX"),
                QCoreApplication::translate("GameSearch",
                                            "%1 ignored: not an absolute path, as Wine needs")
                    .arg(places_.environment));
        else
            look(QStringLiteral("$WINEPREFIX"), places_.environment, false);
        look(QStringLiteral("Wine"), folderJoin(home_, QStringLiteral(".wine")), false);

        // Managers come last, so that a prefix of theirs already seen as one of the player's own
        // keeps its place among those.
        for (const SearchPlace& place : searchPlaces())
            lookIn(place);
        return finish(chosen);
    }

private:
    // An install with what finish sorts by. The time is kept here in nanoseconds because the
    // install's own time is cut to milliseconds; managed is false for registry.ini, $WINEPREFIX
    // and ~/.wine.
    struct Found {
        GameInstall install;
        qint64 changed; // nanoseconds
        bool managed;
    };

    // The flatpak field of a place is read only for the Flatpak root, where it names the folder
    // below .var/app.
    QString rootOf(const SearchPlace& place) const {
        switch (place.root) {
        case PlaceRoot::Home:
            return home_;
        case PlaceRoot::Data:
            return data_;
        case PlaceRoot::Config:
            return configHome();
        case PlaceRoot::Flatpak:
            return folderJoin(flatpaks_, QString::fromLatin1(place.flatpak));
        }
        return home_;
    }

    void lookIn(const SearchPlace& place) {
        const QString manager = QString::fromLatin1(place.manager);
        const QString path = folderJoin(rootOf(place), QString::fromLatin1(place.path));
        switch (place.kind) {
        case PlaceKind::PrefixesIn:
            lookBelow(manager, path);
            break;
        case PlaceKind::SteamRoot:
            lookInSteam(manager, path);
            break;
        case PlaceKind::BottlesData:
            // Nothing is said here when the file cannot be had: managerFile has already reported
            // why.
            if (const std::optional<QByteArray> yml = managerFile(manager, path))
                lookInCustomBottles(manager, *yml, path);
            break;
        case PlaceKind::LutrisConfigs:
            lookInLutrisConfigs(manager, path);
            break;
        case PlaceKind::HeroicConfigs:
            lookInHeroicConfigs(manager, path);
            break;
        }
    }

    // Lines stay in the order of the search; finish sorts the installs, not the report.
    void say(const QString& place, const QString& finding) {
        result_.report << place + QStringLiteral(": ") + finding;
    }

    // Looks at one folder for the game; true when it holds it.
    bool look(const QString& manager, const QString& folder, bool managed) {
        const QString place = manager + QLatin1Char(' ') + folder;
        const std::optional<struct stat> info = statOf(folder);
        if (!info || !S_ISDIR(info->st_mode)) {
            say(place, QCoreApplication::translate("GameSearch", "no such folder"));
            return false;
        }
        // Device and inode identify the folder itself, so ~/.wine and a link leading to it count
        // as one, however the paths are spelled.
        const std::pair<quint64, quint64> identity{info->st_dev, info->st_ino};
        if (seen_.contains(identity)) {
            say(place, QCoreApplication::translate("GameSearch", "looked at already"));
            // False even if the earlier look found the game here. The one caller that uses the
            // result is the first look of a run, when nothing has been seen yet.
            return false;
        }
        // Noted before the checks below, so a folder that fails one of them is not checked a
        // second time either.
        seen_.insert(identity);
        if (!isWinePrefix(folder)) {
            say(place,
                isFolder(folderJoin(folder, QStringLiteral("drive_c")))
                    ? QCoreApplication::translate("GameSearch",
                                                  "not a Wine prefix (no user.reg or system.reg)")
                    : QCoreApplication::translate("GameSearch", "not a Wine prefix (no drive_c)"));
            return false;
        }
        QStringList skipped;
        const std::optional<PrefixInstallPath> value = prefixInstallPath(folder, &skipped);
        // Reported before the value is tested, because a file can be passed over and the value
        // still come from the other one. The shift turns bytes into MiB: 1048576 >> 20 is 1.
        for (const QString& file : skipped)
            say(manager + QLatin1Char(' ') + folderJoin(folder, file),
                QCoreApplication::translate("GameSearch", "skipped: larger than %1 MiB")
                    .arg(registryFileLimit >> 20));
        if (!value) {
            say(place, QCoreApplication::translate(
                           "GameSearch", "no Install Path in [%1] of user.reg or system.reg")
                           .arg(RegistryNames::gameKey));
            return false;
        }
        // Checked before the path is translated, as only a Windows folder path can be mapped into
        // the prefix.
        if (!isWindowsFolderPath(value->value)) {
            say(place, QCoreApplication::translate("GameSearch",
                                                   "Install Path \"%1\" in %2 is no Windows folder")
                           .arg(value->value, value->file));
            return false;
        }
        const QString gameFolder = linuxPathInPrefix(folder, value->value);
        if (!isFolder(gameFolder)) {
            // An install whose folder is gone is nothing to offer or to start.
            say(place, QCoreApplication::translate("GameSearch",
                                                   "Install Path %1 in %2 is %3: no such folder")
                           .arg(value->value, value->file, gameFolder));
            return false;
        }
        say(place,
            QCoreApplication::translate("GameSearch", "the game: Install Path %1 in %2 is %3")
                .arg(value->value, value->file, gameFolder));
        // The age of an install is that of the registry file its path was read from, not of the
        // game folder. Without a time it gets 0 and sorts behind the other managed ones.
        const std::optional<struct stat> file = statOf(folderJoin(folder, value->file));
        // Seconds are widened before multiplying, as the product outgrows 32 bits: 5 s and 7 ns
        // make 5000000007, which the install below stores as 5000 ms.
        const qint64 changed =
            file ? qint64(file->st_mtim.tv_sec) * 1000000000 + file->st_mtim.tv_nsec : 0;
        found_.append(
            {{gameFolder, QDir::cleanPath(folder), managed ? manager : QStringLiteral("Wine"),
              QDateTime::fromMSecsSinceEpoch(changed / 1000000)},
             changed,
             managed});
        return true;
    }

    // Each folder in folder (with suffix below it) as a prefix.
    void lookBelow(const QString& manager, const QString& folder, const QString& suffix = {}) {
        // Tested apart from the listing so that the report can tell a missing folder from an empty
        // one.
        if (!isFolder(folder)) {
            say(manager + QLatin1Char(' ') + folder,
                QCoreApplication::translate("GameSearch", "no such folder"));
            return;
        }
        const QStringList entries = entriesOf(folder);
        if (entries.isEmpty())
            say(manager + QLatin1Char(' ') + folder,
                QCoreApplication::translate("GameSearch", "empty"));
        // With the suffix pfx, an entry compatdata/42 is looked at as compatdata/42/pfx. What is
        // found this way counts as managed.
        for (const QString& entry : entries)
            look(manager, suffix.isEmpty() ? entry : folderJoin(entry, suffix), true);
    }

    // A manager's file, when it is there and small enough to read.
    std::optional<QByteArray> managerFile(const QString& manager, const QString& path) {
        const BoundedFile file = readBoundedFile(path, managerFileLimit);
        const QString place = manager + QLatin1Char(' ') + path;
        // Tested first, so a file over the limit is reported as skipped, not as missing. An empty
        // file that opened still gives a value, with no bytes in it.
        if (file.tooLarge) {
            say(place, QCoreApplication::translate("GameSearch", "skipped: larger than 1 MiB"));
            return std::nullopt;
        }
        if (!file.opened) {
            say(place, QCoreApplication::translate("GameSearch", "no such file"));
            return std::nullopt;
        }
        return file.bytes;
    }

    void lookInSteam(const QString& steam, const QString& root) {
        if (!isFolder(root)) {
            say(steam + QLatin1Char(' ') + root,
                QCoreApplication::translate("GameSearch", "no such folder"));
            return;
        }
        // The root is a library itself and is searched even when libraryfolders.vdf is missing or
        // too large.
        QStringList libraries{root};
        const QString vdf = folderJoin(root, QStringLiteral("steamapps/libraryfolders.vdf"));
        if (const std::optional<QByteArray> bytes = managerFile(steam, vdf)) {
            const QStringList listed = steamLibraries(*bytes);
            say(steam + QLatin1Char(' ') + vdf,
                listed.size() == 1 ? QStringLiteral("1 library")
                                   : QStringLiteral("%1 libraries").arg(listed.size()));
            for (const QString& library : listed) {
                // Steam writes each library's absolute path; one that is
                // not names no folder it knows of.
                if (library.startsWith(QLatin1Char('/')))
                    libraries << library;
                else
                    say(steam + QLatin1Char(' ') + vdf,
                        QCoreApplication::translate("GameSearch",
                                                    "library %1 ignored: not an absolute path")
                            .arg(library));
            }
        }
        // The root may be listed again in its own file, and several Steam roots may share a
        // library. The insert fails for one already visited, which is then passed over without a
        // line; otherwise each of its prefixes would be reported as looked at already. A listed
        // library that is no folder is passed over in the same way.
        for (const QString& library : libraries) {
            const std::optional<struct stat> info = statOf(library);
            if (!info || !S_ISDIR(info->st_mode) ||
                !libraries_.insert({info->st_dev, info->st_ino}).second)
                continue;
            lookBelow(steam, folderJoin(library, QStringLiteral("steamapps/compatdata")),
                      QStringLiteral("pfx"));
        }
    }

    void lookInCustomBottles(const QString& bottles, const QByteArray& yml, const QString& path) {
        const QString custom = bottlesCustomPath(yml);
        if (custom.isEmpty()) {
            say(bottles + QLatin1Char(' ') + path,
                QCoreApplication::translate("GameSearch", "no custom_bottles_path"));
            return;
        }
        say(bottles + QLatin1Char(' ') + path, QStringLiteral("custom_bottles_path ") + custom);
        // The custom path names a folder of bottles, not one prefix, so its entries are looked at.
        lookBelow(bottles, pathFromHome(custom, home_));
    }

    void lookInLutrisConfigs(const QString& lutris, const QString& folder) {
        if (!isFolder(folder)) {
            say(lutris + QLatin1Char(' ') + folder,
                QCoreApplication::translate("GameSearch", "no such folder"));
            return;
        }
        for (const QString& path : entriesOf(folder, ".yml")) {
            const std::optional<QByteArray> yml = managerFile(lutris, path);
            if (!yml)
                continue;
            const QString prefix = lutrisGamePrefix(*yml);
            if (prefix.isEmpty()) {
                say(lutris + QLatin1Char(' ') + path,
                    QCoreApplication::translate("GameSearch", "no prefix of game:"));
                continue;
            }
            say(lutris + QLatin1Char(' ') + path, QStringLiteral("prefix ") + prefix);
            // Several configurations may name the same prefix: it is looked at once, and the later
            // ones are reported as looked at already.
            look(lutris, pathFromHome(prefix, home_), true);
        }
    }

    void lookInHeroicConfigs(const QString& heroic, const QString& folder) {
        if (!isFolder(folder)) {
            say(heroic + QLatin1Char(' ') + folder,
                QCoreApplication::translate("GameSearch", "no such folder"));
            return;
        }
        for (const QString& path : entriesOf(folder, ".json")) {
            const std::optional<QByteArray> json = managerFile(heroic, path);
            if (!json)
                continue;
            const QStringList prefixes = heroicWinePrefixes(*json);
            if (prefixes.isEmpty())
                say(heroic + QLatin1Char(' ') + path,
                    QCoreApplication::translate("GameSearch", "no winePrefix"));
            // One file may name several prefixes, and each gets its own line before it is looked
            // at.
            for (const QString& prefix : prefixes) {
                say(heroic + QLatin1Char(' ') + path, QStringLiteral("winePrefix ") + prefix);
                look(heroic, pathFromHome(prefix, home_), true);
            }
        }
    }

    GameSearch finish(bool chosen) {
        // The player's own places in their order; the managers' newest first.
        std::stable_sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) {
            // Own places go before managed ones whatever their times: own 5, managed 7 and managed
            // 9 become own 5, managed 9, managed 7.
            if (a.managed != b.managed)
                return !a.managed;
            // Both are of the same sort here. Two own places compare as equal, and the stable sort
            // then keeps them in search order: registry.ini, $WINEPREFIX, ~/.wine.
            return a.managed && a.changed > b.changed;
        });
        for (const Found& found : found_)
            result_.installs << found.install;
        // Passed along because the sorted list cannot tell: its first install may just as well
        // come from $WINEPREFIX.
        result_.chosenHoldsGame = chosen;
        return result_;
    }

    const PrefixPlaces& places_;
    const SearchReach reach_;
    const QString home_;
    const QString data_;
    const QString flatpaks_;
    GameSearch result_;
    QList<Found> found_;
    // Folders already looked at as prefixes, by device and inode, across all places of the run.
    QSet<std::pair<quint64, quint64>> seen_;
    // Steam libraries already visited, kept apart from seen_ because a library is not itself
    // looked at as a prefix.
    std::set<std::pair<quint64, quint64>> libraries_;
};

} // namespace

// The first file with a value wins, user.reg before system.reg. The file is returned by its bare
// name, which look joins to the prefix again to read its time. skipped may be null; names are
// added to it, and what it held stays.
std::optional<PrefixInstallPath> prefixInstallPath(const QString& prefix, QStringList* skipped) {
    const QString user = QStringLiteral("user.reg");
    const QString system = QStringLiteral("system.reg");
    RegistryMemo& memo = RegistryMemo::shared();
    bool tooLarge = false;
    if (std::optional<QString> value =
            memo.read(folderJoin(prefix, user), QStringList{RegistryNames::gameKey},
                      RegistryNames::installPath, &tooLarge))
        return PrefixInstallPath{*value, user};
    if (tooLarge && skipped)
        *skipped << user;
    if (std::optional<QString> value =
            memo.read(folderJoin(prefix, system), QStringList{RegistryNames::gameKey, wow64GameKey},
                      RegistryNames::installPath, &tooLarge))
        return PrefixInstallPath{*value, system};
    if (tooLarge && skipped)
        *skipped << system;
    return std::nullopt;
}

GameSearch searchGame(const PrefixPlaces& places, SearchReach reach) {
    GameSearch search = Search(places, reach).run();
    // Saved once after the whole search, also when it ended early at the chosen prefix, rather
    // than after each registry file read.
    RegistryMemo::shared().save();
    return search;
}
