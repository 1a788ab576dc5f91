// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/program_options.h"

#include <QString>

// The report --find-game prints, for players to see (and send) where the
// programs looked for the game: the Install Path of registry.ini, one line
// for each place the prefix search looked at, then "Game folder: <path>" (or
// "Game folder: not found"), "Prefix: <prefix>" when the game is in one, and
// "Also found: <game folder> (prefix <prefix>)" for each further install.
// Control characters and line breaks in what it quotes are shown escaped
// (\n, \r, \t, \xHH, \u2028), so each line is one of these.
struct FindGameReport {
    QString text;
    bool found = false;
};
FindGameReport findGameReport();

// --find-game, answered on the terminal: prints the report; the exit code is
// 0 when the game was found, 1 when not. Needs no display, opens no window.
AnsweredOption findGameOption();
