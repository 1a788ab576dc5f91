// The conversion rules between options.ini and the controls, one per rule.

#include "catalogue_binding.h"
#include "number_field.h"
#include "options_catalogue.h"
#include "profile_file.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace {

// The first item equal to text, letter case ignored, or -1.
int findItem(const QComboBox& list, const QString& text) {
    // Goes from the top, so of two items that differ only in letter case the upper one is found.
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void loadFlag(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    const int stored = file.ReadInteger(e.section, e.key, e.defaultInt);
    // Only 1 ticks the box. A stored 2 or -1 loads as unticked, and the next save then writes 0.
    controls.control<QCheckBox>(e).setChecked(stored == 1);
}

void saveFlag(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    // Reading uses section and key, writing uses writeSection and writeKey. The two pairs are
    // separate fields, so an entry may be read from one place and written to another; keep them
    // apart in every rule.
    file.WriteInteger(e.writeSection, e.writeKey,
                      controls.control<QCheckBox>(e).isChecked() ? 1 : 0);
}

void loadNumber(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    // No range is applied here, unlike in loadSlider; the stored number goes to the field as read.
    controls.control<NumberField>(e).setValue(file.ReadInteger(e.section, e.key, e.defaultInt));
}

void saveNumber(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    file.WriteInteger(e.writeSection, e.writeKey, controls.control<NumberField>(e).value());
}

void loadSlider(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    auto& slider = controls.control<QSlider>(e);
    const int stored = file.ReadInteger(e.section, e.key, e.defaultInt);
    // A value outside the slider's range moves to the nearer end: with a range of 0 to 10, a
    // stored 15 shows as 10, and a save then writes 10.
    slider.setValue(std::clamp(stored, slider.minimum(), slider.maximum()));
}

void saveSlider(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    file.WriteInteger(e.writeSection, e.writeKey, controls.control<QSlider>(e).value());
}

// The file holds the item's position plus offset. With offset 1, a stored 3 selects position 2,
// while a stored 0 gives -1 and selects nothing. A position at or past the end of the list also
// selects nothing, so the list must be filled before the load.
void loadIndex(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    auto& list = controls.control<QComboBox>(e);
    // 64 bits: a stored value near the integer limits must not wrap into range.
    const qint64 position = qint64(file.ReadInteger(e.section, e.key, e.defaultInt)) - e.offset;
    list.setCurrentIndex(position >= 0 && position < list.count() ? int(position) : -1);
}

void saveIndex(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    // With nothing selected currentIndex() is -1, so offset - 1 is written. loadIndex turns that
    // number back into -1, and the empty choice survives a save and a load.
    file.WriteInteger(e.writeSection, e.writeKey,
                      controls.control<QComboBox>(e).currentIndex() + e.offset);
}

void loadTextMatch(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    auto& list = controls.control<QComboBox>(e);
    // The file holds the item's text here, not its position, so reordering the list does not
    // change what a stored value means. A text that matches no item clears the selection.
    list.setCurrentIndex(findItem(list, file.ReadString(e.section, e.key, e.defaultText)));
}

void saveTextMatch(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    auto& list = controls.control<QComboBox>(e);
    // The index is tested first so that a list without a choice writes an empty text, whatever
    // currentText() returns then.
    file.WriteString(e.writeSection, e.writeKey,
                     list.currentIndex() < 0 ? QString() : list.currentText());
}

void loadResolution(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    auto& list = controls.control<QComboBox>(e);
    const QString width = file.ReadString(e.section, e.key, e.defaultText);
    const QString height = file.ReadString(e.section, e.key2, e.defaultText2);
    // Two keys make one item: "1024" and "768" are looked up as "1024x768". A pair the list does
    // not offer leaves nothing selected, even when one half is known.
    list.setCurrentIndex(findItem(list, width + u'x' + height));
}

void saveResolution(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    auto& list = controls.control<QComboBox>(e);
    QString width;
    QString height;
    // Without a selection both texts stay empty and both keys are still written, so width and
    // height in the file always come from the same save.
    if (list.currentIndex() >= 0) {
        const QString selected = list.currentText();
        // Splits at the first x. In "1024x768" it is at 4, so left(4) gives "1024" and mid(5)
        // gives "768". A text without an x goes whole into the width and leaves the height empty.
        const qsizetype x = selected.indexOf(u'x');
        width = x < 0 ? selected : selected.left(x);
        height = x < 0 ? QString() : selected.mid(x + 1);
    }
    file.WriteString(e.writeSection, e.writeKey, width);
    // The second key has no write name of its own: key2 serves for reading and writing, but the
    // section here is writeSection.
    file.WriteString(e.writeSection, e.key2, height);
}

void loadText(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    controls.control<QLineEdit>(e).setText(file.ReadString(e.section, e.key, e.defaultText));
}

void saveText(ProfileFile& file, const CatalogueEntry& e, const CatalogueBinding& controls) {
    file.WriteString(e.writeSection, e.writeKey, controls.control<QLineEdit>(e).text());
}

} // namespace

namespace {

// A rule without a case would load nothing and raise no error, so a new rule needs a case both
// here and in save.
void load(ProfileFile& file, const CatalogueEntry& entry, const CatalogueBinding& controls) {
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

void save(ProfileFile& file, const CatalogueEntry& entry, const CatalogueBinding& controls) {
    switch (entry.rule) {
    case Rule::Flag:
        return saveFlag(file, entry, controls);
    case Rule::Number:
        return saveNumber(file, entry, controls);
    case Rule::Slider:
        return saveSlider(file, entry, controls);
    case Rule::Index:
        return saveIndex(file, entry, controls);
    case Rule::TextMatch:
        return saveTextMatch(file, entry, controls);
    case Rule::Resolution:
        return saveResolution(file, entry, controls);
    case Rule::Text:
        return saveText(file, entry, controls);
    }
}

} // namespace

void bindCatalogue(QWidget& form) {
    CatalogueBinding::of(form);
}

// Runs the same rule as a full load but has no afterFirst step, so whoever loads entry 1 alone
// must run what depends on it.
void loadEntry(ProfileFile& file, const CatalogueEntry& entry, QWidget& form) {
    load(file, entry, CatalogueBinding::of(form));
}

// Does not look at entry.saved, which saveCatalogue does; the caller decides whether the entry may
// be written.
void saveEntry(ProfileFile& file, const CatalogueEntry& entry, QWidget& form) {
    save(file, entry, CatalogueBinding::of(form));
}

void loadCatalogue(ProfileFile& file, QWidget& form, const std::function<void()>& afterFirst) {
    const CatalogueBinding& controls = CatalogueBinding::of(form);
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        load(file, entry, controls);
        // Runs between entry 1 and the entries after it in the catalogue, so their stored values
        // are loaded over whatever afterFirst set. Moved behind the loop, it would override the
        // file instead. An empty function is skipped.
        if (entry.number == 1 && afterFirst)
            afterFirst();
    }
}

void saveCatalogue(ProfileFile& file, QWidget& form) {
    const CatalogueBinding& controls = CatalogueBinding::of(form);
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        // Entries not marked saved are filled by a load but never written by this loop.
        if (entry.saved)
            save(file, entry, controls);
    }
}

// Only the Text rule takes free typing; the other rules write numbers or the text of a list item.
// The first saved text that canHold refuses, in catalogue order, is returned as a pointer into the
// catalogue, which the caller does not own. Null means that all of them can be held.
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
