// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Wine's own commands on a throw-away prefix, for the tests with real Wine.

// The game's key as the installer writes it, for Wine's reg tool.
inline const QString gameKey = QStringLiteral("HKCU\\Software\\Talvenor\\Gravenmoor");

// The environment of a Wine command on prefix (none when empty): quiet, and
// without the downloads a new prefix would ask for.
QProcessEnvironment wineEnvironment(const QString& prefix);

// Runs one of Wine's own commands on the prefix and waits for it; false, with
// its output as a warning, when it fails or takes over four minutes.
bool runWine(const QString& prefix, const QString& program, const QStringList& arguments);

// Ends the prefix's server and removes the folder it kept in the temporary
// folder, which outlives it; the prefix names that folder.
void endWineServer(const QString& prefix);
