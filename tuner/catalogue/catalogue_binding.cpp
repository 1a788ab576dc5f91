// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_binding.h"

#include "catalogue/catalogue_codecs.h"
#include "catalogue/options_catalogue.h"
#include "profile/app_error.h"
#include "widgets/number_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace {

QWidget& namedControl(QWidget& form, const CatalogueEntry& entry) {
    const QList<QWidget*> named = form.findChildren<QWidget*>(entry.control);
    if (named.isEmpty())
        throw AppError(QStringLiteral("The form has no control %1").arg(entry.control));
    if (named.size() > 1)
        throw AppError(QStringLiteral("The form has %1 controls named %2")
                           .arg(named.size())
                           .arg(entry.control));
    return *named.first();
}

} // namespace

CatalogueBinding::CatalogueBinding(QWidget& form) {
    const std::vector<CatalogueEntry>& catalogue = optionsCatalogue();
    handles_.reserve(catalogue.size());
    for (const CatalogueEntry& entry : catalogue)
        handles_.push_back(codecOf(entry.rule).handle(entry, namedControl(form, entry)));
    setObjectName(QStringLiteral("catalogueBinding"));
    // Only a complete binding joins the form.
    setParent(&form);
}

const CatalogueBinding& CatalogueBinding::of(QWidget& form) {
    if (auto* bound = form.findChild<CatalogueBinding*>(QString(), Qt::FindDirectChildrenOnly))
        return *bound;
    return *new CatalogueBinding(form);
}

const CatalogueBinding::Handle& CatalogueBinding::handle(const CatalogueEntry& entry) const {
    if (entry.number < 1 || size_t(entry.number) > handles_.size())
        throw AppError(QStringLiteral("No catalogue entry %1").arg(entry.number));
    return handles_[size_t(entry.number - 1)];
}

template <typename Control> Control& CatalogueBinding::control(const CatalogueEntry& entry) const {
    return held<Control>(handle(entry), entry);
}

QWidget& CatalogueBinding::widget(const CatalogueEntry& entry) const {
    QWidget* held =
        std::visit([](const auto& pointer) -> QWidget* { return pointer.data(); }, handle(entry));
    if (!held)
        throw AppError(QStringLiteral("The control %1 is gone").arg(entry.control));
    return *held;
}

template <typename Control>
CatalogueBinding::Handle CatalogueBinding::handleOf(const CatalogueEntry& entry, QWidget& control) {
    auto* typed = qobject_cast<Control*>(&control);
    if (!typed)
        throw AppError(QStringLiteral("The control %1 is a %2, not a %3")
                           .arg(entry.control, QLatin1String(control.metaObject()->className()),
                                QLatin1String(Control::staticMetaObject.className())));
    return QPointer<Control>(typed);
}

template <typename Control>
Control& CatalogueBinding::held(const Handle& handle, const CatalogueEntry& entry) {
    const auto* pointer = std::get_if<QPointer<Control>>(&handle);
    if (!pointer || pointer->isNull())
        throw AppError(QStringLiteral("The control %1 is gone").arg(entry.control));
    return **pointer;
}

template QComboBox& CatalogueBinding::control<QComboBox>(const CatalogueEntry&) const;
template CatalogueBinding::Handle CatalogueBinding::handleOf<QComboBox>(const CatalogueEntry&,
                                                                        QWidget&);
template QComboBox& CatalogueBinding::held<QComboBox>(const Handle&, const CatalogueEntry&);
template QCheckBox& CatalogueBinding::control<QCheckBox>(const CatalogueEntry&) const;
template CatalogueBinding::Handle CatalogueBinding::handleOf<QCheckBox>(const CatalogueEntry&,
                                                                        QWidget&);
template QCheckBox& CatalogueBinding::held<QCheckBox>(const Handle&, const CatalogueEntry&);
template NumberField& CatalogueBinding::control<NumberField>(const CatalogueEntry&) const;
template CatalogueBinding::Handle CatalogueBinding::handleOf<NumberField>(const CatalogueEntry&,
                                                                          QWidget&);
template NumberField& CatalogueBinding::held<NumberField>(const Handle&, const CatalogueEntry&);
template QSlider& CatalogueBinding::control<QSlider>(const CatalogueEntry&) const;
template CatalogueBinding::Handle CatalogueBinding::handleOf<QSlider>(const CatalogueEntry&,
                                                                      QWidget&);
template QSlider& CatalogueBinding::held<QSlider>(const Handle&, const CatalogueEntry&);
template QLineEdit& CatalogueBinding::control<QLineEdit>(const CatalogueEntry&) const;
template CatalogueBinding::Handle CatalogueBinding::handleOf<QLineEdit>(const CatalogueEntry&,
                                                                        QWidget&);
template QLineEdit& CatalogueBinding::held<QLineEdit>(const Handle&, const CatalogueEntry&);
