// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/reset_to_defaults.h"

#include "catalogue/catalogue_binding.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"

#include <algorithm>
#include <QPushButton>
#include <QStringList>
#include <utility>
#include <vector>

std::vector<const CatalogueEntry*> resetToDefaults(QWidget& form,
                                                   const std::vector<OptionTab>& tabs,
                                                   const std::function<void()>& rasterizerRule) {
    CatalogueBinding& bound = CatalogueBinding::of(form);
    std::vector<std::pair<const CatalogueEntry*, QStringList>> before;
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        if (std::find(tabs.begin(), tabs.end(), entry.tab) != tabs.end())
            before.emplace_back(&entry, bound.texts(entry));
    }
    for (const auto& [entry, texts] : before) {
        const QStringList defaults = defaultTexts(*entry);
        if (acceptsTexts(*entry, defaults))
            bound.set(*entry, defaults);
        if (entry->number == 1 && rasterizerRule)
            rasterizerRule();
    }
    // Told once all are set: the rasterizer rule changes the texture boxes too.
    std::vector<const CatalogueEntry*> changed;
    for (const auto& [entry, texts] : before) {
        if (bound.texts(*entry) != texts)
            changed.push_back(entry);
    }
    return changed;
}

QString resetSummary(QWidget& form, const std::vector<const CatalogueEntry*>& changed) {
    constexpr size_t named = 3;
    if (changed.empty())
        return QStringLiteral("Reset to defaults: every option here has the game's default "
                              "already.");
    const CatalogueBinding& bound = CatalogueBinding::of(form);
    QStringList parts;
    for (size_t i = 0; i < changed.size() && i < named; ++i) {
        const CatalogueEntry& entry = *changed[i];
        parts << (changed.size() > named ? entryLabel(entry)
                                         : entryLabel(entry) + QStringLiteral(" to ") +
                                               valueDisplay(entry, bound.texts(entry)));
    }
    if (changed.size() > named)
        parts << QStringLiteral("%1 more options").arg(changed.size() - named);
    const QString last = parts.takeLast();
    return QStringLiteral("Reset to defaults: ") +
           (parts.isEmpty() ? last
                            : parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last) +
           u'.';
}

QPushButton* makeResetButton(const QString& what, QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("Reset to defaults"), parent);
    button->setAccessibleDescription(
        QStringLiteral("The options of %1 take the game's defaults; nothing is written until "
                       "Save and exit.")
            .arg(what));
    return button;
}
