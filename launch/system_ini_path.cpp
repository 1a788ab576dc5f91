// SPDX-License-Identifier: GPL-3.0-or-later
#include "starter_stores.h"

#include "services/paths.h"

QString systemIniPath(WindowsServices& services) {
    return folderJoin(services.windowsDirectory(), QStringLiteral("system.ini"));
}
