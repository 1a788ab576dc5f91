// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "profile/profile_file.h"
#include "services/windows_services.h"

#include <memory>

// The two stores the starter keeps open from program start to program end:
// its own registry key and system.ini in the Windows folder.
struct StarterStores {
    explicit StarterStores(WindowsServices& services);

    std::unique_ptr<SettingsStore> settings;
    ProfileFile systemIni;

    // Where settings keeps the game folder.
    static inline const QString folderSection = QStringLiteral("Settings");
    static inline const QString folderValue = QStringLiteral("Grvfolder");
};

// system.ini in the Windows folder.
QString systemIniPath(WindowsServices& services);
