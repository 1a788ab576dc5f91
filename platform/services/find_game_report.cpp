// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/find_game_report.h"

#include "services/game_search.h"
#include "services/paths.h"
#include "services/registry.h"
#include "services/registry_names.h"

#include <QDir>
#include <QFileInfo>

FindGameReport findGameReport() {
    QStringList lines;
    const QString registry = registryFilePath();
    const std::optional<QString> own =
        registryIniValue(RegistryNames::gameKey, RegistryNames::installPath);
    if (own)
        lines << QStringLiteral("registry.ini %1: Install Path=%2").arg(registry, *own);
    else if (QFileInfo(registry).isFile())
        lines << QStringLiteral("registry.ini %1: no Install Path in [%2]")
                     .arg(registry, RegistryNames::gameKey);
    else
        lines << QStringLiteral("registry.ini %1: no such file").arg(registry);

    const PrefixPlaces places{
        registryIniValue(RegistryNames::wineKey, RegistryNames::winePrefix).value_or(QString()),
        qEnvironmentVariable("WINEPREFIX"), QDir::homePath()};
    const GameSearch search = searchGame(places, SearchReach::Everywhere);
    lines << search.report;

    // What the programs use: registry.ini's value first, as they read it.
    QString folder;
    QString prefix;
    if (own) {
        folder = *own;
    } else if (!search.installs.isEmpty()) {
        folder = search.installs.first().gameFolder;
        prefix = search.installs.first().prefix;
    }
    FindGameReport report;
    report.found = !folder.isEmpty();
    lines << QStringLiteral("Game folder: ") +
                 (report.found ? folder : QStringLiteral("not found"));
    if (!prefix.isEmpty())
        lines << QStringLiteral("Prefix: ") + prefix;
    for (const GameInstall& install : search.installs)
        if (install.prefix != prefix)
            lines << QStringLiteral("Also found: %1 (prefix %2)")
                         .arg(install.gameFolder, install.prefix);
    report.text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return report;
}
