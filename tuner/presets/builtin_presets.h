// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "presets/preset_file.h"

#include <vector>

// The presets that come with the program: "Game defaults", "Fastest" and
// "Best looking", each covering the five video pages.
const std::vector<Preset>& builtinPresets();
// A preset's name and notes as the window shows them: a built-in preset's in
// the language installed, a file's as the file gives them.
QString shownPresetName(const Preset& preset);
QStringList shownPresetNotes(const Preset& preset);

// The help page's table of what each built-in preset sets, tab by tab, written
// into the page at build time: an option a preset leaves alone is "kept as it
// is".
QString builtinPresetTable();
