// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The keymap the game reads: Current_Keymap of [Interface] in the game
// folder's options.ini, when it names a file other than the game folder's
// default.kmp, found as the game would find it (a bare name in the game
// folder, a path as written, a Windows drive path in the folder's Wine prefix,
// without regard to case). Given as written; empty when it names default.kmp,
// or nothing.
QString otherKeymapTheGameUses(const QString& gameFolder);
