// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/paths.h"

QString folderJoin(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString settingsRoot() {
    return folderJoin(configHome(), QStringLiteral("gravenmoor-tools"));
}
