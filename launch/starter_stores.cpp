// SPDX-License-Identifier: GPL-3.0-or-later
#include "starter_stores.h"

// The Windows folder is asked for once, here, so a game install has to be chosen before this runs.
StarterStores::StarterStores(WindowsServices& services)
    : settings(services.openSettings(QStringLiteral("GRVLaunch")))
    , systemIni(systemIniPath(services)) {}
