// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The text Current_Keymap gets for a keymap file picked on Linux, as the game
// (a Windows program) reads it: a file directly in the game folder by its name
// alone, as default.kmp is written; for a game in a Wine prefix any other file
// as its drive path there (C:\..., or Z:\... outside the prefix's drives); for
// a game outside a prefix, the path as picked.
QString keymapText(const QString& gameFolder, const QString& pickedFile);
