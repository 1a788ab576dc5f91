// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion rules from options.ini to the controls, one per rule; the
// way back is the saved texts of catalogue_values.

#include "catalogue/catalogue_binding.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"

#include "profile/profile_file.h"
#include "widgets/number_field.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace {

// The first item equal to text, letter case ignored, or -1.
int findItem(const QComboBox& list, const QString& text) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void loadFlag(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    const int stored = file.ReadInteger(e.section, e.key, e.defaultInt);
    controls.control<QCheckBox>(e).setChecked(stored == 1);
}

void loadNumber(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    controls.control<NumberField>(e).setValue(file.ReadInteger(e.section, e.key, e.defaultInt));
}

void loadSlider(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    auto& slider = controls.control<QSlider>(e);
    const int stored = file.ReadInteger(e.section, e.key, e.defaultInt);
    slider.setValue(std::clamp(stored, slider.minimum(), slider.maximum()));
}

void loadIndex(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    auto& list = controls.control<QComboBox>(e);
    // 64 bits: a stored value near the integer limits must not wrap into range.
    const qint64 position = qint64(file.ReadInteger(e.section, e.key, e.defaultInt)) - e.offset;
    list.setCurrentIndex(position >= 0 && position < list.count() ? int(position) : -1);
}

void loadTextMatch(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    auto& list = controls.control<QComboBox>(e);
    list.setCurrentIndex(findItem(list, file.ReadString(e.section, e.key, e.defaultText)));
}

void loadResolution(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    auto& list = controls.control<QComboBox>(e);
    const QString width = file.ReadString(e.section, e.key, e.defaultText);
    const QString height = file.ReadString(e.section, e.key2, e.defaultText2);
    list.setCurrentIndex(findItem(list, width + u'x' + height));
}

void loadText(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    controls.control<QLineEdit>(e).setText(file.ReadString(e.section, e.key, e.defaultText));
}

} // namespace

namespace {

bool holdsKey(ProfileFile& file, const QString& section, const QString& key) {
    return file.ReadSection(section).contains(key, Qt::CaseInsensitive);
}

void loadByRule(ProfileFile& file, const CatalogueEntry& entry, const CatalogueBinding& controls) {
    switch (entry.rule) {
    case Rule::Flag:
        return loadFlag(file, entry, controls);
    case Rule::Number:
        return loadNumber(file, entry, controls);
    case Rule::Slider:
        return loadSlider(file, entry, controls);
    case Rule::Index:
        return loadIndex(file, entry, controls);
    case Rule::TextMatch:
        return loadTextMatch(file, entry, controls);
    case Rule::Resolution:
        return loadResolution(file, entry, controls);
    case Rule::Text:
        return loadText(file, entry, controls);
    }
}

void load(ProfileFile& file, const CatalogueEntry& entry, const CatalogueBinding& controls) {
    if (entry.readsWrittenKeyFirst && holdsKey(file, entry.writeSection, entry.writeKey)) {
        CatalogueEntry written = entry;
        written.section = entry.writeSection;
        written.key = entry.writeKey;
        return loadByRule(file, written, controls);
    }
    loadByRule(file, entry, controls);
}

// What a save writes is what the controls' saved texts say, so the preset
// memo and the question before closing see exactly what a save would write.
void save(ProfileFile& file, const CatalogueEntry& entry, const CatalogueBinding& controls) {
    const QStringList keys = writtenKeys(entry);
    const QStringList texts = savedTexts(entry, controls.widget(entry));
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
    const CatalogueBinding& controls = CatalogueBinding::of(form);
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        load(file, entry, controls);
        if (entry.number == 1 && afterFirst)
            afterFirst();
    }
}

void saveCatalogue(ProfileFile& file, QWidget& form) {
    const CatalogueBinding& controls = CatalogueBinding::of(form);
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        if (entry.saved)
            save(file, entry, controls);
    }
}

const CatalogueEntry* firstTextNotHeld(QWidget& form,
                                       const std::function<bool(QStringView)>& canHold) {
    const CatalogueBinding& controls = CatalogueBinding::of(form);
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        if (entry.saved && entry.rule == Rule::Text &&
            !canHold(controls.control<QLineEdit>(entry).text()))
            return &entry;
    }
    return nullptr;
}
