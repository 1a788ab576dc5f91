// SPDX-License-Identifier: GPL-3.0-or-later
// Windows reads no system.ini at a login, and its Windows folder is not the
// user's to write: the starter keeps its shell line in a system.ini of its
// own, in the settings root, and the login is armed in the registry
// (autostart_entry_windows.cpp).
#include "starter_stores.h"

#include "services/paths.h"

QString systemIniPath(WindowsServices&) {
    return folderJoin(folderJoin(settingsRoot(), QStringLiteral("windows")),
                      QStringLiteral("system.ini"));
}
