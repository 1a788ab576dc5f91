// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/paths.h"

#include <QDir>

QString folderJoin(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString settingsRoot() {
    return folderJoin(configHome(), QStringLiteral("gravenmoor-tools"));
}

QString configHome() {
    // An empty XDG_CONFIG_HOME counts as unset, as the desktop's own tools do.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        return folderJoin(QDir::homePath(), QStringLiteral(".config"));
    return config;
}

QString dataHome() {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        return folderJoin(QDir::homePath(), QStringLiteral(".local/share"));
    return data;
}

QString cacheHome() {
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty())
        return folderJoin(QDir::homePath(), QStringLiteral(".cache"));
    return cache;
}
