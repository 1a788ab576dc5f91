// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>

// Registry keys and values under HKEY_CURRENT_USER that more than one part of
// the tool set names.
namespace RegistryNames {

// The game's own key and the value holding its folder.
inline constexpr QLatin1String gameKey{"Software\\Talvenor\\Gravenmoor"};
inline constexpr QLatin1String installPath{"Install Path"};

// The user's special folders; Startup is the folder of programs started at login.
inline constexpr QLatin1String shellFoldersKey{
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"};
inline constexpr QLatin1String startup{"Startup"};

// Where a player points the tools at a Wine prefix of their choice.
inline constexpr QLatin1String wineKey{"GRVTools\\Wine"};
inline constexpr QLatin1String winePrefix{"Prefix"};

} // namespace RegistryNames
