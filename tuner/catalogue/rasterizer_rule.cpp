// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/rasterizer_rule.h"

#include "catalogue/options_catalogue.h"

namespace {
constexpr int glidePosition = 1;
}

// Each optional stays empty where the rule leaves a box's tick alone. Position 1 gives
// compressedChecked = false and no use16bitChecked; position 0, or -1 for no choice, gives
// use16bitChecked = true and no compressedChecked.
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

int rasterizerPosition(const QStringList& texts) {
    // Undoes the offset that saveIndex adds, so offset 1 and text "2" give position 1. An empty
    // list or a text that is no number counts as 0 before the subtraction.
    return texts.value(0).toInt() - requireCatalogueEntry(QStringLiteral("cmbRasterizer")).offset;
}

std::vector<std::pair<int, QStringList>> rasterizerSettings(const QStringList& texts) {
    const RasterizerEffect effect = rasterizerEffect(rasterizerPosition(texts));
    std::vector<std::pair<int, QStringList>> settings;
    const auto set = [&settings](const char* box, bool checked) {
        // Entry numbers start at 1 and positions at 0.
        settings.emplace_back(requireCatalogueEntry(QString::fromLatin1(box)).number - 1,
                              QStringList{checked ? QStringLiteral("1") : QStringLiteral("0")});
    };
    if (effect.use16bitChecked)
        set("chkUse16bit", *effect.use16bitChecked);
    if (effect.compressedChecked)
        set("chkCompressed", *effect.compressedChecked);
    return settings;
}
