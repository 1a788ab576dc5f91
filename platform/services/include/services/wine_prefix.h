// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Wine prefixes: folders holding drive_c/, system.reg and user.reg, each a
// Windows of its own.

// Whether a folder is a Wine prefix as Wine tells one: it holds the folder
// drive_c and a registry file, user.reg or system.reg. The search, the
// program starts and the keymap line all ask this.
bool isWinePrefix(const QString& folder);

// The prefix a path lies in: the nearest folder above it that is a Wine
// prefix. Empty when there is none.
QString winePrefixOf(const QString& path);

// True when the prefix's registry holds the game's Install Path as a Windows
// folder (see prefixInstallPath in game_search.h).
bool prefixHoldsGame(const QString& prefix);

// The first three places looked in, in order: the prefix the player chose
// (the value Prefix of [GRVTools\Wine] in registry.ini; ~ stands for home and
// a relative path is taken from home), $WINEPREFIX, ~/.wine; then the
// prefixes the game managers keep (searchGame in game_search.h lists them).
struct PrefixPlaces {
    QString chosen;
    QString environment;
    QString home;
};

// The game's prefix: the first of the places in order that holds the game;
// among the managers' prefixes, the one whose registry changed last. Empty
// when none does.
QString findGamePrefix(const PrefixPlaces& places);
