// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/reset_to_defaults.h"

#include "catalogue/catalogue_binding.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"

#include <algorithm>
#include <QPushButton>
#include <utility>
#include <vector>

int resetToDefaults(QWidget& form, const std::vector<OptionTab>& tabs,
                    const std::function<void()>& rasterizerRule) {
    CatalogueBinding& bound = CatalogueBinding::of(form);
    // Holds the texts from before the first change, for the count at the end. The entry pointers
    // are used after this loop, so they must point into a lasting catalogue.
    std::vector<std::pair<const CatalogueEntry*, QStringList>> before;
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        if (std::find(tabs.begin(), tabs.end(), entry.tab) != tabs.end())
            before.emplace_back(&entry, bound.texts(entry));
    }
    for (const auto& [entry, texts] : before) {
        const QStringList defaults = defaultTexts(*entry);
        // An entry whose defaults are not accepted keeps its present value.
        if (acceptsTexts(*entry, defaults))
            bound.set(*entry, defaults);
        // The rule runs only when the tab of entry 1 is among tabs.
        if (entry->number == 1 && rasterizerRule)
            rasterizerRule();
    }
    // Counted once all are set: the rasterizer rule changes the texture boxes too.
    int changed = 0;
    for (const auto& [entry, texts] : before)
        changed += bound.texts(*entry) != texts;
    return changed;
}

QPushButton* makeResetButton(const QString& what, QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("Reset to defaults"), parent);
    button->setAccessibleDescription(
        QStringLiteral("The options of %1 take the game's defaults; nothing is written until "
                       "Save and exit.")
            .arg(what));
    return button;
}
