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

namespace {

// The folder the variable names as the process has it, so a test can point
// it elsewhere; the system's own answer when it is unset.
QString knownFolder(const char* variable, const KNOWNFOLDERID& id) {
    QString folder = qEnvironmentVariable(variable);
    if (folder.isEmpty()) {
        wchar_t* known = nullptr;
        if (SHGetKnownFolderPath(id, 0, nullptr, &known) == S_OK)
            folder = QString::fromWCharArray(known);
        CoTaskMemFree(known);
    }
    return QDir::toNativeSeparators(folder);
}

} // namespace

// The user's application-data folder, %APPDATA%. Settings and presets alike
// live there, as a Windows program's do.
QString configHome() {
    return knownFolder("APPDATA", FOLDERID_RoamingAppData);
}

QString dataHome() {
    return configHome();
}

QString cacheHome() {
    return knownFolder("LOCALAPPDATA", FOLDERID_LocalAppData);
}

QString settingsRoot() {
    return folderJoin(configHome(), QStringLiteral("gravenmoor-tools"));
}
