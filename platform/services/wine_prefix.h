#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Wine prefixes: folders holding drive_c/, system.reg and user.reg, each a
// Windows of its own.

// The prefix a path lies in: the nearest folder above it that holds drive_c/
// and system.reg. Empty when there is none.
QString winePrefixOf(const QString& path);

// True when the prefix's user.reg holds the game's key with an Install Path.
bool prefixHoldsGame(const QString& prefix);

// The places looked in, in order: the prefix the player chose (the value
// Prefix of [GRVTools\Wine] in registry.ini; ~ stands for home), $WINEPREFIX,
// ~/.wine; then the prefixes the game managers keep below home.
struct PrefixPlaces {
    QString chosen;
    QString environment;
    QString home;
};

// The managers' prefixes below home: Lutris ~/Games/*/, Bottles
// ~/.local/share/bottles/bottles/*/, Heroic ~/Games/Heroic/Prefixes/*/ and
// .../default/*/, Steam steamapps/compatdata/*/pfx/ of each Steam library.
// Only folders with a user.reg are listed, each once.
QStringList managedPrefixes(const QString& home);

// The library folders a Steam libraryfolders.vdf lists.
QStringList steamLibraries(const QByteArray& vdf);

// The game's prefix: the first of the places in order that holds the game;
// among the managers' prefixes, the one whose user.reg changed last. Empty when
// none does.
QString findGamePrefix(const PrefixPlaces& places);
