// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/rasterizer_rule.h"

#include "catalogue/options_catalogue.h"

#include "profile/profile_integer.h"

namespace {
// Carries a rasterizer choice through to the two texture boxes in three steps: stored texts to a
// list position, position to an effect, effect to texts by catalogue position. No step touches a
// control. setInLoadOrder stands apart: it walks the catalogue and lets the caller's rule run at
// one fixed point.
constexpr int glidePosition = 1;
}

void setInLoadOrder(const std::function<bool(const CatalogueEntry&)>& set,
                    const std::function<void()>& rasterizerRule) {
    static const int rasterizer = requireCatalogueEntry(QStringLiteral("cmbRasterizer")).number;
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        // set runs first, so an entry it passes by never triggers the rule. Entries after the
        // rasterizer are set later and can overwrite what the rule did.
        if (set(entry) && entry.number == rasterizer && rasterizerRule)
            rasterizerRule();
    }
}

RasterizerEffect rasterizerEffect(int position) {
    const bool glide = position == glidePosition;
    RasterizerEffect effect;
    effect.use16bitEnabled = glide;
    effect.compressedEnabled = !glide;
    // Only the box being disabled gets a forced value; the enabled one keeps its own. Position -1
    // counts as not Glide.
    if (!glide)
        effect.use16bitChecked = true;
    if (glide)
        effect.compressedChecked = false;
    return effect;
}

int rasterizerPosition(const QStringList& texts) {
    const CatalogueEntry& entry = requireCatalogueEntry(QStringLiteral("cmbRasterizer"));
    // As the list reads it: "0x3" is Glide, a value without an item is none.
    const std::optional<int> stored = parseProfileInteger(texts.value(0));
    // Widened to 64 bits so the subtraction cannot overflow. With an offset of 2, a stored 3 gives
    // position 1.
    const qint64 position = stored ? qint64(*stored) - entry.offset : -1;
    return position >= 0 && position < entry.items.size() ? int(position) : -1;
}

std::vector<std::pair<int, QStringList>> rasterizerSettings(const QStringList& texts) {
    const RasterizerEffect effect = rasterizerEffect(rasterizerPosition(texts));
    std::vector<std::pair<int, QStringList>> settings;
    const auto set = [&settings](const char* box, bool checked) {
        settings.emplace_back(requireCatalogueEntry(QString::fromLatin1(box)).number - 1,
                              QStringList{checked ? QStringLiteral("1") : QStringLiteral("0")});
    };
    if (effect.use16bitChecked)
        set("chkUse16bit", *effect.use16bitChecked);
    if (effect.compressedChecked)
        set("chkCompressed", *effect.compressedChecked);
    return settings;
}
