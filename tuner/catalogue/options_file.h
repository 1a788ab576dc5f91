// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <QByteArray>
#include <QString>

class QWidget;
class WindowsServices;

// Where options.ini is, its load at start and its replacement by a save.

// The game folder of the registry with a trailing separator ("/" when absent).
QString gameFolderFromRegistry(WindowsServices& services);

// What a load does where folder has no options.ini.
enum class MissingOptions {
    LoadNothing,
    // The game's defaults, as a load of an empty file gives: what the game
    // plays with, and what a save then writes.
    LoadDefaults,
};

// Loads the whole catalogue into form from options.ini in folder; afterFirst
// runs after entry 1. Returns whether there is such a file.
bool loadOptions(const QString& folder, QWidget& form, const std::function<void()>& afterFirst,
                 MissingOptions missing = MissingOptions::LoadNothing);

// Tidies what killed saves left beside folder's options.ini (and beside the
// file it links to): another program's write that a killed save had taken out
// goes back in place, or is kept aside and told of in a message on form.
void tidyAfterKilledOptionsSaves(WindowsServices& services, const QString& folder, QWidget& form);

// The bytes of folder's options.ini; none when there is no such file.
std::optional<QByteArray> optionsBytes(const QString& folder);

// Copies folder's options.ini to a dated backup beside it,
// "options_<yyyy-MM-dd_HHmm>.bak" ("_2", "_3"... added when that is taken),
// and returns its name; none when there is no options.ini. Throws AppError
// when the copy fails.
std::optional<QString> backUpOptionsDated(const QString& folder);

enum class Backup { Make, Keep };

// Writes the controls of form into folder's options.ini through
// options_tmp.bak, keeping the file it replaces as options_backup.bak (unless
// the backup is to be kept as it is), and returns what options.ini then
// holds, after tidyAfterKilledOptionsSaves. A write of another program that comes
// between the copy and the replace is kept: the save starts again on it (a
// few times at most). Throws AppError when the new file cannot be made or put
// in place.
QByteArray saveOptions(WindowsServices& services, const QString& folder, QWidget& form,
                       Backup backup = Backup::Make);
