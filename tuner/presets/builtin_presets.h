// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "presets/preset_file.h"

#include <vector>

// The presets that come with the program: "Game defaults", "Fastest" and
// "Best looking", each covering the five video pages. The help page has a
// table of what each sets; keep the two in step.
const std::vector<Preset>& builtinPresets();
