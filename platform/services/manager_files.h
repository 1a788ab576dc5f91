// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the game managers record about where their Wine prefixes are, read
// from their own files. Each file is read whole only when it holds at most
// managerFileLimit bytes, and none is split into a list in memory.

inline constexpr qsizetype managerFileLimit = 1024 * 1024;

// The library folders a Steam libraryfolders.vdf lists: each string that
// follows the string "path" (any case).
QStringList steamLibraries(const QByteArray& vdf);

// The prefix: of the game: mapping of a Lutris game config (games/*.yml).
// Empty when there is none or the text is not YAML.
QString lutrisGamePrefix(const QByteArray& yml);

// The custom_bottles_path of Bottles' data.yml; empty when there is none.
QString bottlesCustomPath(const QByteArray& yml);

// The winePrefix of each game in a Heroic game config (GamesConfig/*.json:
// one object per game, named after it).
QStringList heroicWinePrefixes(const QByteArray& json);
