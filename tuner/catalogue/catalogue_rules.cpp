// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the catalogue: each entry through its rule's codec.

#include "catalogue/catalogue_binding.h"
#include "catalogue/catalogue_codecs.h"
#include "catalogue/options_catalogue.h"
#include "catalogue/rasterizer_rule.h"
#include "profile/profile_file.h"

namespace {

bool holdsKey(ProfileFile& file, const QString& section, const QString& key) {
    return file.ReadSection(section).contains(key, Qt::CaseInsensitive);
}

void load(ProfileFile& file, const CatalogueEntry& entry, CatalogueBinding& controls) {
    if (entry.readsWrittenKeyFirst && holdsKey(file, entry.writeSection, entry.writeKey)) {
        CatalogueEntry written = entry;
        written.section = entry.writeSection;
        written.key = entry.writeKey;
        return controls.load(file, written);
    }
    controls.load(file, entry);
}

// What a save writes is what the codec saves, so the preset memo and the
// question before closing see exactly what a save would write.
void save(ProfileFile& file, const CatalogueEntry& entry, const CatalogueBinding& controls) {
    const QStringList keys = codecOf(entry.rule).keys(entry);
    const QStringList texts = controls.texts(entry);
    for (qsizetype i = 0; i < keys.size(); ++i)
        file.WriteString(entry.writeSection, keys[i], texts.value(i));
}

} // namespace

void bindCatalogue(QWidget& form) {
    CatalogueBinding::of(form);
}

void loadEntry(ProfileFile& file, const CatalogueEntry& entry, QWidget& form) {
    load(file, entry, CatalogueBinding::of(form));
}

void saveEntry(ProfileFile& file, const CatalogueEntry& entry, QWidget& form) {
    save(file, entry, CatalogueBinding::of(form));
}

void loadCatalogue(ProfileFile& file, QWidget& form, const std::function<void()>& afterFirst) {
    CatalogueBinding& controls = CatalogueBinding::of(form);
    setInLoadOrder(
        [&](const CatalogueEntry& entry) {
            load(file, entry, controls);
            return true;
        },
        afterFirst);
}

void saveCatalogue(ProfileFile& file, QWidget& form) {
    const CatalogueBinding& controls = CatalogueBinding::of(form);
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        if (entry.saved)
            save(file, entry, controls);
    }
}

// Only typed text can fail: every other rule saves digits or the catalogue's
// own items.
const CatalogueEntry* firstTextNotHeld(QWidget& form,
                                       const std::function<bool(QStringView)>& canHold) {
    const CatalogueBinding& controls = CatalogueBinding::of(form);
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        if (!entry.saved)
            continue;
        for (const QString& text : controls.texts(entry)) {
            if (!canHold(text))
                return &entry;
        }
    }
    return nullptr;
}
