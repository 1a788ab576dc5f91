// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the game is where the registry says, and there are no Wine
// prefixes to look through: a search finds nothing, and says why.
#include "services/game_search.h"

#include <QCoreApplication>

GameSearch searchGame(const PrefixPlaces&, SearchReach) {
    GameSearch search;
    search.report << QCoreApplication::translate("GameSearch",
                                                 "Windows: no Wine prefixes are looked through");
    return search;
}

std::optional<PrefixInstallPath> prefixInstallPath(const QString&, QStringList* skipped) {
    if (skipped)
        skipped->clear(); // nothing was there to pass over
    return std::nullopt;
}
