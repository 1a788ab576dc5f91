// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether a process runs the gm.exe of gameFolder: natively (its executable is
// that file) or under Wine (named gm.exe, with that file mapped, whatever
// command line the launcher gave it). Paths match without regard to case, as
// the game's own file system does. Only procFolder is read and no process is
// signalled; when it cannot be read, the answer is false. Processes of other
// users are not looked into: their executable and maps are closed.
bool isGameRunning(const QString& gameFolder, const QString& procFolder = QStringLiteral("/proc"));
