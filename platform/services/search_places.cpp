// SPDX-License-Identifier: GPL-3.0-or-later
#include "search_places.h"

namespace {
// Holds the fixed table of folders and files where game managers keep Wine prefixes or the
// settings that name them. Each row joins a kind, which says how the place is to be read, with a
// root and a path below it; nothing here touches the disk or resolves a root. Row order is search
// order, so moving a row changes which place is looked in first.
constexpr const char* steamApp = "com.valvesoftware.Steam";
// The help texts below spell these ids out again as literals, so a changed id has to be changed
// there too.
constexpr const char* bottlesApp = "com.usebottles.bottles";
constexpr const char* lutrisApp = "net.lutris.Lutris";
constexpr const char* heroicApp = "com.heroicgameslauncher.hgl";
} // namespace

const std::vector<SearchPlace>& searchPlaces() {
    using enum PlaceKind;
    using enum PlaceRoot;
    // Built once, at the first call. A row has an application id exactly when its root is Flatpak,
    // and nullptr otherwise; paths have no leading slash. For example, Flatpak with steamApp and
    // data/Steam stands for ~/.var/app/com.valvesoftware.Steam/data/Steam. Heroic's default folder
    // has a row of its own because PrefixesIn takes only the folders directly in a place, not
    // those one level deeper.
    static const std::vector<SearchPlace> places = {
        {"Lutris", PrefixesIn, Home, nullptr, "Games", "<code>~/Games/<i>name</i>/</code>"},
        {"Bottles", PrefixesIn, Data, nullptr, "bottles/bottles",
         "<code>~/.local/share/bottles/bottles/<i>name</i>/</code>"},
        {"Heroic", PrefixesIn, Home, nullptr, "Games/Heroic/Prefixes",
         "<code>~/Games/Heroic/Prefixes/<i>name</i>/</code>"},
        {"Heroic", PrefixesIn, Home, nullptr, "Games/Heroic/Prefixes/default",
         "<code>~/Games/Heroic/Prefixes/default/<i>name</i>/</code>"},
        {"Steam", SteamRoot, Data, nullptr, "Steam", "<code>~/.local/share/Steam</code>"},
        {"Steam", SteamRoot, Home, nullptr, ".steam/steam", "<code>~/.steam/steam</code>"},
        {"Steam", SteamRoot, Flatpak, steamApp, ".local/share/Steam",
         "<code>~/.var/app/com.valvesoftware.Steam/.local/share/Steam</code>"},
        {"Steam", SteamRoot, Flatpak, steamApp, "data/Steam", "<code>.../data/Steam</code>"},
        {"Steam", SteamRoot, Flatpak, steamApp, ".steam/steam", "<code>.../.steam/steam</code>"},
        {"Bottles", PrefixesIn, Flatpak, bottlesApp, "data/bottles/bottles",
         "<code>~/.var/app/com.usebottles.bottles/data/bottles/bottles/<i>name</i>/</code>"},
        {"Bottles", BottlesData, Data, nullptr, "bottles/data.yml",
         "(<code>custom_bottles_path</code> in its <code>data.yml</code>)"},
        {"Bottles", BottlesData, Flatpak, bottlesApp, "data/bottles/data.yml",
         "(<code>custom_bottles_path</code> in its <code>data.yml</code>)"},
        {"Lutris", LutrisConfigs, Config, nullptr, "lutris/games", "<code>~/.config/lutris</code>"},
        {"Lutris", LutrisConfigs, Data, nullptr, "lutris/games",
         "<code>~/.local/share/lutris</code>"},
        {"Lutris", LutrisConfigs, Flatpak, lutrisApp, "config/lutris/games",
         "<code>~/.var/app/net.lutris.Lutris/config/lutris</code>"},
        {"Lutris", LutrisConfigs, Flatpak, lutrisApp, "data/lutris/games",
         "<code>.../data/lutris</code>"},
        {"Heroic", HeroicConfigs, Config, nullptr, "heroic/GamesConfig",
         "<code>~/.config/heroic</code>"},
        {"Heroic", HeroicConfigs, Flatpak, heroicApp, "config/heroic/GamesConfig",
         "the Flatpak's <code>config/heroic</code>"},
        {"Heroic", PrefixesIn, Flatpak, heroicApp, "Games/Heroic/Prefixes",
         "the same below <code>~/.var/app/com.heroicgameslauncher.hgl/</code> for the Flatpak"},
        {"Heroic", PrefixesIn, Flatpak, heroicApp, "Games/Heroic/Prefixes/default",
         "the same below <code>~/.var/app/com.heroicgameslauncher.hgl/</code> for the Flatpak"},
    };
    // The reference stays valid until the program ends, so callers may keep pointers to rows.
    return places;
}
