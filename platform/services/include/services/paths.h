// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Appends a file name to a folder, adding the separator unless the folder
// already ends with one; an empty folder becomes "/".
QString folderJoin(const QString& folder, const QString& name);

// $XDG_CONFIG_HOME, or ~/.config when it is unset or empty.
QString configHome();

// $XDG_DATA_HOME, or ~/.local/share when it is unset or empty.
QString dataHome();

// $XDG_CACHE_HOME, or ~/.cache when it is unset or empty.
QString cacheHome();

// $XDG_CONFIG_HOME/gravenmoor-tools (~/.config/gravenmoor-tools when unset).
// Nothing is created.
QString settingsRoot();

// The file holding the HKEY_CURRENT_USER keys.
QString registryFilePath();

// Makes the folder a new file at path goes into, with its parents; throws
// AppError("Unable to write to <path>") when it cannot.
void makeParentFolder(const QString& path);

// The folder of an executable, with a trailing separator.
QString folderOfExecutable(const QString& executablePath);
