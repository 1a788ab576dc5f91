// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Appends a file name to a folder, adding the separator unless the folder
// already ends with one; an empty folder becomes "/" (on Windows a backslash,
// where a folder ending in either separator takes the name as it is, and
// one holding only slashes is joined with a slash).
QString folderJoin(const QString& folder, const QString& name);

// $XDG_CONFIG_HOME, or ~/.config when it is unset or empty; on Windows the
// user's application-data folder (%APPDATA%).
QString configHome();

// $XDG_DATA_HOME, or ~/.local/share when it is unset or empty; on Windows
// %APPDATA% as well.
QString dataHome();

// $XDG_CACHE_HOME, or ~/.cache when it is unset or empty; on Windows the
// user's local application data (%LOCALAPPDATA%).
QString cacheHome();

// $XDG_CONFIG_HOME/gravenmoor-tools (~/.config/gravenmoor-tools when unset);
// on Windows %APPDATA%\gravenmoor-tools. Nothing is created.
QString settingsRoot();

// The file holding the HKEY_CURRENT_USER keys.
QString registryFilePath();

// Makes the folder a new file at path goes into, with its parents; throws
// AppError("Unable to write to <path>") when it cannot.
void makeParentFolder(const QString& path);

// The folder of an executable, with a trailing separator.
QString folderOfExecutable(const QString& executablePath);
