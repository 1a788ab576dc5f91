// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the game is where the registry says: there is no prefix to
// find, choose or read (game_search_windows.cpp finds none).
#include "services/game_prefix.h"

GamePrefix::GamePrefix(std::shared_ptr<RegistryIni> registry)
    : registry_(std::move(registry)) {}

PrefixPlaces GamePrefix::places() const {
    return {};
}

const GameSearch& GamePrefix::search(SearchReach reach) {
    if (reach == SearchReach::Everywhere) {
        everywhere_ = searchGame(places(), reach);
        return everywhere_;
    }
    if (!search_)
        search_ = searchGame(places(), reach);
    return *search_;
}

const QString& GamePrefix::folder() {
    return folder_;
}

std::optional<QString> GamePrefix::readValue(const QString&, const QString&) {
    return std::nullopt;
}

void GamePrefix::choose(const GameInstall&) {}
