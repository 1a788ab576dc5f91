// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue_form.h"

#include "catalogue/options_catalogue.h"

#include "widgets/number_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QStringList>
#include <QTest>

// Builds the catalogue's controls on a bare widget and reads or sets them as text, so that tests
// can handle unlike controls alike. Every control is created before bindCatalogue is given the
// form. After that, controlState and setControlState find a control by its object name and go by
// its class, and applyStates feeds setControlState from a list of pairs.
std::unique_ptr<QWidget> makeCatalogueForm() {
    auto form = std::make_unique<QWidget>();
    for (const CatalogueEntry& entry : optionsCatalogue())
        createCatalogueControl(entry, form.get());
    bindCatalogue(*form);
    return form;
}

// A missing control or an unknown class yields a text in angle brackets, so a comparison fails and
// shows why.
QString controlState(const QWidget& form, const QString& control) {
    QWidget* widget = form.findChild<QWidget*>(control);
    if (!widget)
        return QStringLiteral("<no control %1>").arg(control);
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return QString::number(list->currentIndex());
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        // This has to come first, as isChecked is also true for a partly checked box, which would
        // then read as 1.
        if (box->checkState() == Qt::PartiallyChecked)
            return QStringLiteral("partly");
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (auto* field = qobject_cast<NumberField*>(widget))
        return field->text();
    if (auto* slider = qobject_cast<QSlider*>(widget))
        return QString::number(slider->value());
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    return QStringLiteral("<unknown kind>");
}

void setControlState(QWidget& form, const QString& control, const QString& state) {
    QWidget* widget = form.findChild<QWidget*>(control);
    // On failure this leaves only this function; the calling test runs on, marked as failed.
    QVERIFY2(widget, qPrintable(control));
    // Text that is no number becomes 0 for a list or slider, and "-1" clears a list's choice. A
    // check box is unchecked by anything but "1", "partly" included.
    if (auto* list = qobject_cast<QComboBox*>(widget))
        list->setCurrentIndex(state.toInt());
    else if (auto* box = qobject_cast<QCheckBox*>(widget))
        box->setChecked(state == QLatin1String("1"));
    else if (auto* field = qobject_cast<NumberField*>(widget))
        field->setText(state);
    else if (auto* slider = qobject_cast<QSlider*>(widget))
        slider->setValue(state.toInt());
    else if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setText(state);
}

void applyStates(QWidget& form, const QStringList& states) {
    for (const QString& pair : states) {
        // The first equals sign divides the pair, so a value may hold more of them: "a=b=c" sets a
        // to "b=c".
        const qsizetype eq = pair.indexOf(u'=');
        setControlState(form, pair.left(eq), pair.mid(eq + 1));
    }
}
