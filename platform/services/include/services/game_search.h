// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/wine_prefix.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One install of the game: a Wine prefix (isWinePrefix) whose registry holds
// the game's Install Path, naming a folder that exists.
struct GameInstall {
    QString gameFolder; // the Linux path its Install Path stands for
    QString prefix;
    QString manager;   // who keeps the prefix: "Wine" for $WINEPREFIX and ~/.wine
    QDateTime changed; // when the registry file holding the game last changed
};

struct GameSearch {
    // One line per place looked at: what was found there, or why not.
    QStringList report;
    // The one to use first: the chosen prefix, $WINEPREFIX, ~/.wine, then the
    // managers' prefixes, the most recently changed first. Each prefix once.
    QList<GameInstall> installs;
    // installs.first() is the prefix chosen in registry.ini.
    bool chosenHoldsGame = false;
};

enum class SearchReach {
    UntilChosen, // stop at the chosen prefix when it holds the game
    Everywhere,
};

// The places looked in, in order: the three of PrefixPlaces, then the game
// managers' (search_places.cpp, one row each). A manager's file over
// managerFileLimit, and a registry file over registryFileLimit, is skipped
// and said so in the report; so is a relative $WINEPREFIX or Steam library.
GameSearch searchGame(const PrefixPlaces& places, SearchReach reach = SearchReach::Everywhere);

// The game's Install Path in a prefix and the registry file it is in: its
// user.reg, else its system.reg under the game's key, else under
// Software\Wow6432Node. Empty when none holds a string there. skipped,
// when given, gets the files passed over for their size (registryFileLimit).
struct PrefixInstallPath {
    QString value;
    QString file;
};
std::optional<PrefixInstallPath> prefixInstallPath(const QString& prefix,
                                                   QStringList* skipped = nullptr);
