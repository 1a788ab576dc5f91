// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/rasterizer_rule.h"

namespace {
constexpr int glidePosition = 1;
}

RasterizerEffect rasterizerEffect(int position) {
    const bool glide = position == glidePosition;
    RasterizerEffect effect;
    effect.use16bitEnabled = glide;
    effect.compressedEnabled = !glide;
    if (!glide)
        effect.use16bitChecked = true;
    if (glide)
        effect.compressedChecked = false;
    return effect;
}
