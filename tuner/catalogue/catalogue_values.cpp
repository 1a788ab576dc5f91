// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_values.h"

#include "catalogue/catalogue_binding.h"
#include "catalogue/options_catalogue.h"

#include "profile/app_error.h"
#include "profile/profile_integer.h"
#include "widgets/number_field.h"

#include <algorithm>
#include <optional>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace {

template <typename Control> Control& as(QWidget& widget) {
    auto* control = qobject_cast<Control*>(&widget);
    if (!control)
        throw AppError(QStringLiteral("Control %1 is of another kind").arg(widget.objectName()));
    return *control;
}

template <typename Control> const Control& as(const QWidget& widget) {
    return as<Control>(const_cast<QWidget&>(widget));
}

// The first item equal to text, letter case ignored, or -1.
int findItem(const QStringList& items, const QString& text) {
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The item position a stored index means, when that position exists.
std::optional<int> storedPosition(const CatalogueEntry& e, const QString& text) {
    const std::optional<int> stored = parseProfileInteger(text);
    if (!stored)
        return std::nullopt;
    // 64 bits: a stored value near the integer limits must not wrap into range.
    const qint64 position = qint64(*stored) - e.offset;
    if (position < 0 || position >= e.items.size())
        return std::nullopt;
    return int(position);
}

QString resolutionText(const QStringList& texts) {
    return texts.value(0) + u'x' + texts.value(1);
}

// A resolution item split as a save splits it: at its first "x".
QStringList splitResolution(const QString& item) {
    const qsizetype x = item.indexOf(u'x');
    if (x < 0)
        return {item, QString()};
    return {item.left(x), item.mid(x + 1)};
}

QString withUnit(const CatalogueEntry& e, const QString& value) {
    return e.unit.isEmpty() ? value : value + u' ' + e.unit;
}

} // namespace

QStringList writtenKeys(const CatalogueEntry& e) {
    if (e.rule == Rule::Resolution)
        return {e.writeKey, e.key2};
    return {e.writeKey};
}

QStringList savedTexts(const CatalogueEntry& e, const QWidget& control) {
    switch (e.rule) {
    case Rule::Flag:
        return {as<QCheckBox>(control).isChecked() ? QStringLiteral("1") : QStringLiteral("0")};
    case Rule::Number:
        return {QString::number(as<NumberField>(control).value())};
    case Rule::Slider:
        return {QString::number(as<QSlider>(control).value())};
    case Rule::Index:
        return {QString::number(as<QComboBox>(control).currentIndex() + e.offset)};
    case Rule::TextMatch: {
        const auto& list = as<QComboBox>(control);
        return {list.currentIndex() < 0 ? QString() : list.currentText()};
    }
    case Rule::Resolution: {
        const auto& list = as<QComboBox>(control);
        if (list.currentIndex() < 0)
            return {QString(), QString()};
        return splitResolution(list.currentText());
    }
    case Rule::Text:
        return {as<QLineEdit>(control).text()};
    }
    return {};
}

QStringList defaultTexts(const CatalogueEntry& e) {
    switch (e.rule) {
    case Rule::Flag:
        return {e.defaultInt == 1 ? QStringLiteral("1") : QStringLiteral("0")};
    case Rule::Number:
        return {QString::number(e.defaultInt)};
    case Rule::Slider:
        return {QString::number(std::clamp(e.defaultInt, 0, 100))};
    case Rule::Index:
        return {QString::number(storedPosition(e, QString::number(e.defaultInt)).value_or(-1) +
                                e.offset)};
    case Rule::TextMatch: {
        const int item = findItem(e.items, e.defaultText);
        return {item < 0 ? QString() : e.items[item]};
    }
    case Rule::Resolution: {
        const int item = findItem(e.items, e.defaultText + u'x' + e.defaultText2);
        if (item < 0)
            return {QString(), QString()};
        return splitResolution(e.items[item]);
    }
    case Rule::Text:
        return {e.defaultText};
    }
    return {};
}

bool acceptsTexts(const CatalogueEntry& e, const QStringList& texts) {
    if (texts.size() != writtenKeys(e).size())
        return false;
    switch (e.rule) {
    case Rule::Flag: {
        const std::optional<int> value = parseProfileInteger(texts[0]);
        return value == 0 || value == 1;
    }
    case Rule::Number:
    case Rule::Slider:
        return parseProfileInteger(texts[0]).has_value();
    case Rule::Index:
        return storedPosition(e, texts[0]).has_value();
    case Rule::TextMatch:
        return findItem(e.items, texts[0]) >= 0;
    case Rule::Resolution:
        return findItem(e.items, resolutionText(texts)) >= 0;
    case Rule::Text:
        return true;
    }
    return false;
}

void applyTexts(const CatalogueEntry& e, const QStringList& texts, QWidget& control) {
    if (!acceptsTexts(e, texts))
        return;
    switch (e.rule) {
    case Rule::Flag:
        as<QCheckBox>(control).setChecked(parseProfileInteger(texts[0]) == 1);
        break;
    case Rule::Number:
        as<NumberField>(control).setValue(*parseProfileInteger(texts[0]));
        break;
    case Rule::Slider: {
        auto& slider = as<QSlider>(control);
        slider.setValue(
            std::clamp(*parseProfileInteger(texts[0]), slider.minimum(), slider.maximum()));
        break;
    }
    case Rule::Index:
        as<QComboBox>(control).setCurrentIndex(*storedPosition(e, texts[0]));
        break;
    case Rule::TextMatch:
        as<QComboBox>(control).setCurrentIndex(findItem(e.items, texts[0]));
        break;
    case Rule::Resolution:
        as<QComboBox>(control).setCurrentIndex(findItem(e.items, resolutionText(texts)));
        break;
    case Rule::Text:
        as<QLineEdit>(control).setText(texts[0]);
        break;
    }
}

QStringList normalisedTexts(const CatalogueEntry& e, const QStringList& texts) {
    if (!acceptsTexts(e, texts))
        return texts;
    switch (e.rule) {
    case Rule::Flag:
        return {parseProfileInteger(texts[0]) == 1 ? QStringLiteral("1") : QStringLiteral("0")};
    case Rule::Number:
        return {QString::number(*parseProfileInteger(texts[0]))};
    case Rule::Slider:
        return {QString::number(std::clamp(*parseProfileInteger(texts[0]), 0, 100))};
    case Rule::Index:
        return {QString::number(*storedPosition(e, texts[0]) + e.offset)};
    case Rule::TextMatch:
        return {e.items[findItem(e.items, texts[0])]};
    case Rule::Resolution:
        return splitResolution(e.items[findItem(e.items, resolutionText(texts))]);
    case Rule::Text:
        return texts;
    }
    return texts;
}

QString entryLabel(const CatalogueEntry& e) {
    QString label = e.caption.trimmed();
    if (label.endsWith(u':'))
        label.chop(1);
    return label.trimmed();
}

QString valueDisplay(const CatalogueEntry& e, const QStringList& texts) {
    const QString none = QStringLiteral("(none)");
    switch (e.rule) {
    case Rule::Flag:
        return parseProfileInteger(texts.value(0)) == 1 ? QStringLiteral("on")
                                                        : QStringLiteral("off");
    case Rule::Number:
    case Rule::Slider:
        return withUnit(e, texts.value(0));
    case Rule::Index: {
        const std::optional<int> position = storedPosition(e, texts.value(0));
        return position ? e.items[*position] : none;
    }
    case Rule::TextMatch:
        return texts.value(0).isEmpty() ? none : texts.value(0);
    case Rule::Resolution:
        return texts.value(0).isEmpty() && texts.value(1).isEmpty() ? none : resolutionText(texts);
    case Rule::Text:
        return texts.value(0).isEmpty() ? QStringLiteral("(empty)") : texts.value(0);
    }
    return QString();
}

SaveView::SaveView(QWidget& form)
    : form_(form) {}

void SaveView::resolve() const {
    if (!controls_.empty())
        return;
    const CatalogueBinding& bound = CatalogueBinding::of(form_);
    std::vector<QWidget*> found;
    for (const CatalogueEntry& e : optionsCatalogue())
        found.push_back(&bound.widget(e));
    controls_ = std::move(found);
}

QWidget& SaveView::control(int index) const {
    resolve();
    return *controls_.at(size_t(index));
}

QStringList SaveView::texts(int index) const {
    const CatalogueEntry& e = optionsCatalogue().at(size_t(index));
    return e.saved ? savedTexts(e, control(index)) : QStringList();
}

std::vector<QStringList> SaveView::all() const {
    std::vector<QStringList> values;
    const int count = int(optionsCatalogue().size());
    values.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        values.push_back(texts(i));
    return values;
}

void SaveView::rememberBaseline() {
    baseline_ = all();
}

bool SaveView::differsFromBaseline() const {
    return all() != baseline_;
}
