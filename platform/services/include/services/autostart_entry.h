// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QByteArray>
#include <QFileInfoList>
#include <QString>

// The desktop entry that has the desktop session run the armed starter at the
// next login, where Windows would run it as the shell:
// $XDG_CONFIG_HOME/autostart/grvlaunch-armed.desktop. An entry is the
// starter's own when it carries the key X-GRVLaunch-Armed; any other entry of
// that name is the user's and is never replaced or removed.
namespace AutostartEntry {

// Where a start was armed, carried in the entry: the login run may have
// another environment (no WINEPREFIX) and would find another Windows.
struct ArmedPlace {
    QString windowsFolder; // holds the system.ini that names the starter
    QString prefix;        // the Wine prefix of that Windows; empty outside one
    QString gameFolder;    // where gm.exe is started from
};

QString path();

// $XDG_DATA_HOME/gravenmoor-tools/grvlaunch-armed: a link to the starter that
// Exec names when the starter's own path is not one every desktop runs.
QString linkPath();

// True for an absolute path that GLib and systemd's autostart generator both
// run as written: letters, digits, blanks and / . _ - + , @ only. A quote,
// backslash, % or $ is read differently by one or the other.
bool isPlainPath(const QString& path);

// The Exec value for a plain path: quoted when it holds a blank.
QString execValue(const QString& plainPath);

// The entry that runs exec (a plain path) and carries the place.
QByteArray contents(const QString& exec, const ArmedPlace& place = {});

// Throws AppError naming the folder when the program cannot be armed: its
// path is empty or not valid UTF-8 (which an entry cannot hold), or neither
// it nor the link is plain.
void checkProgram(const QString& program);

// Writes the entry atomically, replacing one of the starter's own, with Exec
// the program or, when its path is not plain, the link made to it. Throws
// AppError naming the path that cannot be written, or an entry or link of
// those names that is not the starter's.
void write(const QString& program, const ArmedPlace& place);

// The place the starter's own entry carries; empty without one, or for an
// entry written before entries carried it.
std::optional<ArmedPlace> armedPlace();

// True when the desktop session runs the starter's own entry at the next
// login: there is one, and no desktop's list of programs started at login has
// switched it off (Hidden=true, X-GNOME-Autostart-enabled=false).
bool isArmed();

// The program the starter's own entry runs: its Exec, or what the link leads
// to when Exec names the link. Empty without an entry.
QString armedProgram();

// True when file is the starter's own entry, by whatever path it is reached.
bool isOwnEntry(const QString& file);

// Removes the entry when it is the starter's own, and the link. Throws
// AppError naming the one that cannot be removed.
void removeOwn();

// The name a desktop lists a desktop entry file by (Name= of its
// [Desktop Entry] group); empty for any other file, or one without a name.
// On Windows a shortcut's, as Explorer shows it: its file name without .lnk
// (or .url, .pif).
QString nameOf(const QString& file);

// The starter window's line on what "Start Gravenmoor" changes: system.ini
// here; on Windows the registry, since a login there reads the shell from it.
QString changeNotice();

// The files of a folder of programs started at login that the session runs:
// its files, no folders, nothing hidden. On Windows a shortcut counts whatever
// it leads to, a program since removed or a folder too.
QFileInfoList startupFolderFiles(const QString& folder);

} // namespace AutostartEntry
