// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/find_game_report.h"

#include "services/registry_names.h"
#include "services/windows_registry.h"

#include <QCoreApplication>

FindGameReport findGameReport() {
    // The places the programs read, in their order; the first value found is used.
    QStringList lines;
    QString folder;
    for (const WindowsRegistry::PlacedValue& value :
         WindowsRegistry().valueInEachPlace(RegistryNames::gameKey, RegistryNames::installPath)) {
        if (value.text)
            lines << QStringLiteral("%1: Install Path=%2").arg(value.place, *value.text);
        else
            lines << QCoreApplication::translate("FindGameReport", "%1: no Install Path")
                         .arg(value.place);
        if (value.text && folder.isEmpty())
            folder = *value.text;
    }
    FindGameReport report;
    report.found = !folder.isEmpty();
    lines << QCoreApplication::translate("FindGameReport", "Game folder: %1")
                 .arg(report.found ? folder
                                   : QCoreApplication::translate("FindGameReport", "not found"));
    report.text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return report;
}
