#pragma once

#include <QByteArray>
#include <QString>

// The desktop entry that has the desktop session run the armed starter at the
// next login, where Windows would run it as the shell:
// $XDG_CONFIG_HOME/autostart/grvlaunch-armed.desktop. An entry is the
// starter's own when it carries the key X-GRVLaunch-Armed; any other entry of
// that name is the user's and is never replaced or removed.
namespace AutostartEntry {

QString path();

// The entry for a program path.
QByteArray contents(const QString& program);

// The Exec value for a program path: quoted as the rules for desktop entries
// require, then escaped as their string values are.
QString execValue(const QString& program);

// Writes the entry atomically, replacing one of the starter's own. Throws
// AppError naming the entry's path when it cannot be written or when an entry
// of that name is the user's.
void write(const QString& program);

// Removes the entry when it is the starter's own. Throws AppError naming the
// entry's path when it cannot be removed.
void removeOwn();

} // namespace AutostartEntry
