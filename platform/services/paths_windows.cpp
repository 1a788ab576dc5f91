// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/paths.h"

#include <QDir>

#include <windows.h>
// After windows.h, whose types it uses.
#include <shlobj.h>

QString folderJoin(const QString& folder, const QString& name) {
    // Folders come with backslashes from the registry and with slashes from
    // Qt's dialogs; either ends one, and a folder is joined with the kind it
    // holds, so that a path reads one way.
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    const QChar separator = folder.contains(QLatin1Char('/')) && !folder.contains(QLatin1Char('\\'))
                                ? QLatin1Char('/')
                                : QLatin1Char('\\');
    return folder + separator + name;
}

// The user's application-data folder: %APPDATA% as the process has it, so a
// test can point it elsewhere; the system's own answer when it is unset.
// Settings and presets alike live there, as a Windows program's do.
QString configHome() {
    QString appData = qEnvironmentVariable("APPDATA");
    if (appData.isEmpty()) {
        wchar_t* known = nullptr;
        if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known) == S_OK)
            appData = QString::fromWCharArray(known);
        CoTaskMemFree(known);
    }
    return QDir::toNativeSeparators(appData);
}

QString dataHome() {
    return configHome();
}

QString cacheHome() {
    QString local = qEnvironmentVariable("LOCALAPPDATA");
    if (local.isEmpty()) {
        wchar_t* known = nullptr;
        if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known) == S_OK)
            local = QString::fromWCharArray(known);
        CoTaskMemFree(known);
    }
    return QDir::toNativeSeparators(local);
}

QString settingsRoot() {
    return folderJoin(configHome(), QStringLiteral("gravenmoor-tools"));
}
