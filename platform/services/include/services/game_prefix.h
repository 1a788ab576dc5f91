// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/game_search.h"

#include <memory>
#include <optional>
#include <QString>

class RegistryIni;

// The Wine prefix the game is installed in, for one run of a program: looked
// for (searchGame) the first time it is needed, then remembered.
class GamePrefix {
public:
    // registry is where the player's own choice of prefix is read.
    explicit GamePrefix(std::shared_ptr<RegistryIni> registry);

    // Empty when no prefix holds the game.
    const QString& folder();

    // What the search found: with UntilChosen, the search made once for the
    // run, which stops at the chosen prefix when that holds the game (its
    // first install is the one used); with Everywhere, a new search of every
    // place, which changes nothing of the one used.
    const GameSearch& search(SearchReach reach = SearchReach::UntilChosen);

    // A folder value of the prefix's registry (the game's Install Path as
    // the search found it, else a string of user.reg) as its Linux path.
    // Empty when there is no such prefix or value, or the value is no
    // Windows folder ("." or "/etc" name no folder of the game's).
    std::optional<QString> readValue(const QString& keyPath, const QString& valueName);

    // Makes install the one used from now on: written to registry.ini as the
    // chosen prefix (and as Install Path there when registry.ini holds one,
    // which would otherwise still win).
    void choose(const GameInstall& install);

private:
    std::shared_ptr<RegistryIni> registry_;
    PrefixPlaces places() const;

    std::optional<GameSearch> search_;
    GameSearch everywhere_;
    QString folder_;
};
