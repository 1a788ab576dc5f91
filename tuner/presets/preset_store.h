// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Where the player's presets live and how they are listed.

// $XDG_DATA_HOME/gravenmoor-tools/presets (~/.local/share/... when unset).
// Nothing is created until a preset is saved.
QString presetsFolder();
// The mask the hidden file list flPresets lists the folder by.
QString presetMask();

// The names of folder's regular files that match the mask, sorted by name;
// folders, hidden and special files, and links to special files, are left out.
QStringList presetFileNames(const QString& folder);

// One row of cmbPresets.
struct PresetChoice {
    QString display;       // the row's text
    QString name;          // the preset's name, or the file's name when it has none
    QString path;          // the .vpre file; empty for a built-in preset
    bool distinct = false; // its display names its file: another file shows the same name
    bool builtIn() const { return path.isEmpty(); }
};

// The built-in presets and the player's files, sorted by their text; a
// player's preset named like a built-in one shows with " (mine)", and two of
// the player's of one name with their file names.
std::vector<PresetChoice> presetChoices(const QString& folder, const QStringList& fileNames);
