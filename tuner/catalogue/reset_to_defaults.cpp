// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/reset_to_defaults.h"

#include "catalogue/catalogue_binding.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"
#include "catalogue/rasterizer_rule.h"

#include <algorithm>
#include <QCoreApplication>
#include <QPushButton>
#include <QStringList>
#include <utility>
#include <vector>

// The catalogues' context of the texts below.
struct ResetToDefaults {
    Q_DECLARE_TR_FUNCTIONS(ResetToDefaults)
};

std::vector<const CatalogueEntry*> resetToDefaults(QWidget& form,
                                                   const std::vector<OptionTab>& tabs,
                                                   const std::function<void()>& rasterizerRule) {
    CatalogueBinding& bound = CatalogueBinding::of(form);
    // Taken before anything is set, as the result comes from comparing texts and not from what was
    // written. The pointers are to the catalogue's own entries, so they hold only while those stay
    // in place.
    std::vector<std::pair<const CatalogueEntry*, QStringList>> before;
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        if (std::find(tabs.begin(), tabs.end(), entry.tab) != tabs.end())
            before.emplace_back(&entry, bound.texts(entry));
    }
    setInLoadOrder(
        [&](const CatalogueEntry& entry) {
            // Passing by an entry of another tab also keeps the rasterizer rule from running when
            // the rasterizer's tab is not being reset.
            if (std::find(tabs.begin(), tabs.end(), entry.tab) == tabs.end())
                return false;
            const QStringList defaults = defaultTexts(entry);
            // Defaults the entry does not accept leave its value as it was. The entry still counts
            // as set, so for the rasterizer the rule runs all the same.
            if (acceptsTexts(entry, defaults))
                bound.set(entry, defaults);
            return true;
        },
        rasterizerRule);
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
        return ResetToDefaults::tr(
            "Reset to defaults: every option here has the game's default already.");
    const CatalogueBinding& bound = CatalogueBinding::of(form);
    QStringList parts;
    for (size_t i = 0; i < changed.size() && i < named; ++i) {
        const CatalogueEntry& entry = *changed[i];
        // Three changes or fewer are told with their values, which are read from form now, so the
        // summary belongs right after the reset. Above three, only the names are given.
        parts << (changed.size() > named
                      ? entryLabel(entry)
                      : ResetToDefaults::tr("%1 to %2", "an option to its value")
                            .arg(entryLabel(entry), valueDisplay(entry, bound.texts(entry))));
    }
    // Five changes give three names and "2 more options"; four give three names and "1 more
    // option".
    const int more = changed.size() > named ? int(changed.size() - named) : 0;
    if (more == 1)
        parts << ResetToDefaults::tr("1 more option");
    else if (more > 1)
        parts << ResetToDefaults::tr("%n more options", nullptr, more);
    // There is at least one part here, since an empty list returned above. Parts A, B and C become
    // "A, B and C"; a single part stands alone.
    const QString last = parts.takeLast();
    const QString all =
        parts.isEmpty()
            ? last
            : ResetToDefaults::tr("%1 and %2", "the list's last item after the others")
                  .arg(parts.join(ResetToDefaults::tr(", ", "between the items of a list")), last);
    return ResetToDefaults::tr("Reset to defaults: %1.").arg(all);
}

// The button comes back unconnected, for the caller to connect; parent, when given, owns it.
QPushButton* makeResetButton(const QString& what, QWidget* parent) {
    auto* button = new QPushButton(ResetToDefaults::tr("Reset to defaults"), parent);
    button->setAccessibleDescription(
        ResetToDefaults::tr("The options of %1 take the game's defaults; nothing is written until "
                            "Save and exit.")
            .arg(what));
    return button;
}
