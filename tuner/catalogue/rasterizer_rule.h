// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// What choosing a rasterizer does to the two texture boxes: Glide alone takes
// 16-bit textures off the default and compressed ones off the menu. The
// window's handler and the preset memo both follow it, so the memo lists
// what a Load does.
struct RasterizerEffect {
    bool use16bitEnabled = false;
    bool compressedEnabled = false;
    std::optional<bool> use16bitChecked;   // set when the rule checks or unchecks it
    std::optional<bool> compressedChecked; // likewise
};

// position: the selected item of cmbRasterizer, -1 for none.
RasterizerEffect rasterizerEffect(int position);
