// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/wine_prefix.h"

#include "services/game_search.h"
#include "services/paths.h"
#include "services/windows_path.h"

#include <QFileInfo>

// Recognises Wine prefixes and finds the one around a path or the one holding the game. A folder
// counts when it has drive_c and at least one of user.reg and system.reg.
bool isWinePrefix(const QString& folder) {
    return QFileInfo(folderJoin(folder, QStringLiteral("drive_c"))).isDir() &&
           (QFileInfo(folderJoin(folder, QStringLiteral("user.reg"))).isFile() ||
            QFileInfo(folderJoin(folder, QStringLiteral("system.reg"))).isFile());
}

// Climbs from the folder holding path, so path itself is not tested: /h/.wine/drive_c/a.exe tries
// /h/.wine/drive_c, then /h/.wine.
QString winePrefixOf(const QString& path) {
    QString folder = QFileInfo(path).absolutePath();
    for (;;) {
        if (isWinePrefix(folder))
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
    const std::optional<PrefixInstallPath> value = prefixInstallPath(prefix);
    // An install path that is not a full Windows path does not count.
    return value && isWindowsFolderPath(value->value);
}

QString findGamePrefix(const PrefixPlaces& places) {
    const GameSearch search = searchGame(places, SearchReach::UntilChosen);
    return search.installs.isEmpty() ? QString() : search.installs.first().prefix;
}
