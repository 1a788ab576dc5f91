// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The game managers' places the search looks in, in the order it looks,
// after the prefix chosen in registry.ini, $WINEPREFIX and ~/.wine. A new
// place is a row here, its line in help/search-details.htm (the test holds
// each row against it) and a row of the test's eachPlace.
enum class PlaceRoot {
    Home,
    Data,    // $XDG_DATA_HOME, ~/.local/share when unset
    Config,  // $XDG_CONFIG_HOME, ~/.config when unset
    Flatpak, // ~/.var/app/<flatpak>
};

enum class PlaceKind {
    PrefixesIn,    // each folder in it is a prefix
    SteamRoot,     // steamapps/compatdata/*/pfx/ of it and of the libraries its
                   // steamapps/libraryfolders.vdf lists
    BottlesData,   // a data.yml: the bottles of its custom_bottles_path
    LutrisConfigs, // the prefix: of each game config (*.yml) in it
    HeroicConfigs, // the winePrefix of each game config (*.json) in it
};

struct SearchPlace {
    const char* manager; // as the report and the installs name it
    PlaceKind kind;
    PlaceRoot root;
    const char* flatpak; // the application's id, for PlaceRoot::Flatpak
    const char* path;    // below the root
    const char* help;    // how the manager's row of the help's table names it
};

const std::vector<SearchPlace>& searchPlaces();
