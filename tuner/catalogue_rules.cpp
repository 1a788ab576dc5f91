// The conversion rules between options.ini and the controls, one per rule.

#include "app_error.h"
#include "options_catalogue.h"
#include "profile_file.h"
#include "number_field.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace {

template <typename Control> Control& control(QWidget& form, const CatalogueEntry& entry) {
    auto* found = form.findChild<Control*>(entry.control);
    if (!found)
        throw AppError(QStringLiteral("Control %1 not found").arg(entry.control));
    return *found;
}

// The first item equal to text, letter case ignored, or -1.
int findItem(const QComboBox& list, const QString& text) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void loadFlag(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    control<QCheckBox>(form, e).setChecked(file.ReadInteger(e.section, e.key, e.defaultInt) == 1);
}

void saveFlag(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    file.WriteInteger(e.writeSection, e.writeKey, control<QCheckBox>(form, e).isChecked() ? 1 : 0);
}

void loadNumber(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    control<NumberField>(form, e).setValue(file.ReadInteger(e.section, e.key, e.defaultInt));
}

void saveNumber(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    file.WriteInteger(e.writeSection, e.writeKey, control<NumberField>(form, e).value());
}

void loadSlider(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    auto& slider = control<QSlider>(form, e);
    const int stored = file.ReadInteger(e.section, e.key, e.defaultInt);
    slider.setValue(std::clamp(stored, slider.minimum(), slider.maximum()));
}

void saveSlider(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    file.WriteInteger(e.writeSection, e.writeKey, control<QSlider>(form, e).value());
}

void loadIndex(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    auto& list = control<QComboBox>(form, e);
    // 64 bits: a stored value near the integer limits must not wrap into range.
    const qint64 position = qint64(file.ReadInteger(e.section, e.key, e.defaultInt)) - e.offset;
    list.setCurrentIndex(position >= 0 && position < list.count() ? int(position) : -1);
}

void saveIndex(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    file.WriteInteger(e.writeSection, e.writeKey,
                      control<QComboBox>(form, e).currentIndex() + e.offset);
}

void loadTextMatch(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    auto& list = control<QComboBox>(form, e);
    list.setCurrentIndex(findItem(list, file.ReadString(e.section, e.key, e.defaultText)));
}

void saveTextMatch(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    auto& list = control<QComboBox>(form, e);
    file.WriteString(e.writeSection, e.writeKey,
                     list.currentIndex() < 0 ? QString() : list.currentText());
}

void loadResolution(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    auto& list = control<QComboBox>(form, e);
    const QString width = file.ReadString(e.section, e.key, e.defaultText);
    const QString height = file.ReadString(e.section, e.key2, e.defaultText2);
    list.setCurrentIndex(findItem(list, width + u'x' + height));
}

void saveResolution(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    auto& list = control<QComboBox>(form, e);
    QString width;
    QString height;
    if (list.currentIndex() >= 0) {
        const QString selected = list.currentText();
        const qsizetype x = selected.indexOf(u'x');
        width = x < 0 ? selected : selected.left(x);
        height = x < 0 ? QString() : selected.mid(x + 1);
    }
    file.WriteString(e.writeSection, e.writeKey, width);
    file.WriteString(e.writeSection, e.key2, height);
}

void loadText(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    control<QLineEdit>(form, e).setText(file.ReadString(e.section, e.key, e.defaultText));
}

void saveText(ProfileFile& file, const CatalogueEntry& e, QWidget& form) {
    file.WriteString(e.writeSection, e.writeKey, control<QLineEdit>(form, e).text());
}

} // namespace

void loadEntry(ProfileFile& file, const CatalogueEntry& entry, QWidget& form) {
    switch (entry.rule) {
    case Rule::Flag:
        return loadFlag(file, entry, form);
    case Rule::Number:
        return loadNumber(file, entry, form);
    case Rule::Slider:
        return loadSlider(file, entry, form);
    case Rule::Index:
        return loadIndex(file, entry, form);
    case Rule::TextMatch:
        return loadTextMatch(file, entry, form);
    case Rule::Resolution:
        return loadResolution(file, entry, form);
    case Rule::Text:
        return loadText(file, entry, form);
    }
}

void saveEntry(ProfileFile& file, const CatalogueEntry& entry, QWidget& form) {
    switch (entry.rule) {
    case Rule::Flag:
        return saveFlag(file, entry, form);
    case Rule::Number:
        return saveNumber(file, entry, form);
    case Rule::Slider:
        return saveSlider(file, entry, form);
    case Rule::Index:
        return saveIndex(file, entry, form);
    case Rule::TextMatch:
        return saveTextMatch(file, entry, form);
    case Rule::Resolution:
        return saveResolution(file, entry, form);
    case Rule::Text:
        return saveText(file, entry, form);
    }
}

void loadCatalogue(ProfileFile& file, QWidget& form, const std::function<void()>& afterFirst) {
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        loadEntry(file, entry, form);
        if (entry.number == 1 && afterFirst)
            afterFirst();
    }
}

void saveCatalogue(ProfileFile& file, QWidget& form) {
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        if (entry.saved)
            saveEntry(file, entry, form);
    }
}
