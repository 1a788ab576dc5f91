// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/find_game_report.h"

#include "services/registry_names.h"
#include "services/windows_registry.h"

#include <windows.h>

namespace {

// The game's value in one root and view, as the report names it.
struct Place {
    QString name;
    HKEY root;
    REGSAM view;
};

std::optional<QString> valueIn(const Place& place, const QString& key, const QString& name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(place.root, key.toStdWString().c_str(), 0, KEY_QUERY_VALUE | place.view,
                      &opened) != ERROR_SUCCESS)
        return std::nullopt;
    wchar_t data[32768] = {};
    DWORD size = sizeof data - sizeof(wchar_t);
    DWORD type = 0;
    const LSTATUS status = RegQueryValueExW(opened, name.toStdWString().c_str(), nullptr, &type,
                                            reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    return QString::fromWCharArray(data);
}

} // namespace

FindGameReport findGameReport() {
    // The places the programs read, in their order; the first value found is used.
    const QString key = RegistryNames::gameKey;
    const QList<Place> places = {
        {QStringLiteral("HKEY_CURRENT_USER\\") + key, HKEY_CURRENT_USER, 0},
        {QStringLiteral("HKEY_LOCAL_MACHINE\\") + key, HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY},
        {QStringLiteral("HKEY_LOCAL_MACHINE (32-bit view)\\") + key, HKEY_LOCAL_MACHINE,
         KEY_WOW64_32KEY},
    };
    QStringList lines;
    QString folder;
    for (const Place& place : places) {
        const std::optional<QString> value = valueIn(place, key, RegistryNames::installPath);
        if (value)
            lines << QStringLiteral("%1: Install Path=%2").arg(place.name, *value);
        else
            lines << QStringLiteral("%1: no Install Path").arg(place.name);
        if (value && folder.isEmpty())
            folder = *value;
    }
    FindGameReport report;
    report.found = !folder.isEmpty();
    lines << QStringLiteral("Game folder: ") +
                 (report.found ? folder : QStringLiteral("not found"));
    report.text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return report;
}
