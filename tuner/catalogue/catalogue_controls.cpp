// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls for the catalogue, built from the table so that items
// and steps exist in one place only.

#include "catalogue/options_catalogue.h"

#include "widgets/number_field.h"
#include "widgets/range_slider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

QWidget* makeWidget(const CatalogueEntry& entry, QWidget* parent) {
    switch (entry.kind) {
    case ControlKind::Choice: {
        auto* list = new QComboBox(parent);
        list->setEditable(false);
        // Wide enough for its longest item, whichever is chosen.
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->addItems(entry.items);
        list->setCurrentIndex(-1);
        return list;
    }
    case ControlKind::Check:
        return new QCheckBox(entry.caption, parent);
    case ControlKind::Number: {
        auto* field = new NumberField(parent);
        field->setSingleStep(entry.step);
        field->setValue(0);
        return field;
    }
    case ControlKind::Slider: {
        auto* slider = new RangeSlider(parent);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setSingleStep(4);
        slider->setPageStep(10);
        slider->setTickInterval(10);
        slider->setTickPosition(QSlider::TicksBothSides);
        slider->setValue(0);
        return slider;
    }
    case ControlKind::Text:
        return new QLineEdit(parent);
    }
    return nullptr;
}

} // namespace

QWidget* createCatalogueControl(const CatalogueEntry& entry, QWidget* parent) {
    QWidget* widget = makeWidget(entry, parent);
    widget->setObjectName(entry.control);
    widget->setAccessibleName(entry.caption.trimmed());
    return widget;
}
