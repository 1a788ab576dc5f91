// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/find_game_report.h"

#include "services/game_search.h"
#include "services/paths.h"
#include "services/registry.h"
#include "services/registry_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// A line as the terminal may show it: control characters and line breaks
// (C0, DEL, C1, the Unicode line and paragraph separators) of the values it
// holds written as escapes, so that a file's text can neither start a line
// of its own nor reach the terminal raw.
QString escaped(const QString& line) {
    QString shown;
    shown.reserve(line.size());
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            shown += QLatin1String("\\n");
        else if (u == u'\r')
            shown += QLatin1String("\\r");
        else if (u == u'\t')
            shown += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            shown += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else if (u == 0x2028 || u == 0x2029)
            shown += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace

FindGameReport findGameReport() {
    QStringList lines;
    const QString registry = registryFilePath();
    const std::optional<QString> own =
        registryIniValue(RegistryNames::gameKey, RegistryNames::installPath);
    if (own)
        lines << QStringLiteral("registry.ini %1: Install Path=%2").arg(registry, *own);
    else if (QFileInfo(registry).isFile())
        lines << QCoreApplication::translate("FindGameReport",
                                             "registry.ini %1: no Install Path in [%2]")
                     .arg(registry, RegistryNames::gameKey);
    else
        lines << QCoreApplication::translate("FindGameReport", "registry.ini %1: no such file")
                     .arg(registry);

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
    lines << QCoreApplication::translate("FindGameReport", "Game folder: %1")
                 .arg(report.found ? folder
                                   : QCoreApplication::translate("FindGameReport", "not found"));
    if (!prefix.isEmpty())
        lines << QCoreApplication::translate("FindGameReport", "Prefix: %1").arg(prefix);
    for (const GameInstall& install : search.installs)
        if (install.prefix != prefix)
            lines << QCoreApplication::translate("FindGameReport", "Also found: %1 (prefix %2)")
                         .arg(install.gameFolder, install.prefix);
    for (QString& line : lines)
        line = escaped(line);
    report.text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return report;
}
