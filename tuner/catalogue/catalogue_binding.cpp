// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_binding.h"

#include "catalogue/options_catalogue.h"

#include "profile/app_error.h"
#include "widgets/number_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace {

template <typename Control>
CatalogueBinding::Handle resolve(QWidget& form, const CatalogueEntry& entry) {
    const QList<QWidget*> named = form.findChildren<QWidget*>(entry.control);
    if (named.isEmpty())
        throw AppError(QStringLiteral("The form has no control %1").arg(entry.control));
    if (named.size() > 1)
        throw AppError(QStringLiteral("The form has %1 controls named %2")
                           .arg(named.size())
                           .arg(entry.control));
    auto* typed = qobject_cast<Control*>(named.first());
    if (!typed)
        throw AppError(QStringLiteral("The control %1 is a %2, not a %3")
                           .arg(entry.control,
                                QLatin1String(named.first()->metaObject()->className()),
                                QLatin1String(Control::staticMetaObject.className())));
    return QPointer<Control>(typed);
}

CatalogueBinding::Handle resolveEntry(QWidget& form, const CatalogueEntry& entry) {
    switch (entry.kind) {
    case ControlKind::Choice:
        return resolve<QComboBox>(form, entry);
    case ControlKind::Check:
        return resolve<QCheckBox>(form, entry);
    case ControlKind::Number:
        return resolve<NumberField>(form, entry);
    case ControlKind::Slider:
        return resolve<QSlider>(form, entry);
    case ControlKind::Text:
        return resolve<QLineEdit>(form, entry);
    }
    throw AppError(QStringLiteral("Unknown kind of control %1").arg(entry.control));
}

} // namespace

CatalogueBinding::CatalogueBinding(QWidget& form) {
    const std::vector<CatalogueEntry>& catalogue = optionsCatalogue();
    if (catalogue.size() != handles_.size())
        throw AppError(QStringLiteral("The catalogue holds %1 entries, not %2")
                           .arg(catalogue.size())
                           .arg(handles_.size()));
    for (const CatalogueEntry& entry : catalogue)
        handles_[entry.number - 1] = resolveEntry(form, entry);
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
    if (entry.number < 1 || entry.number > entryCount)
        throw AppError(QStringLiteral("No catalogue entry %1").arg(entry.number));
    return handles_[entry.number - 1];
}

template <typename Control> Control& CatalogueBinding::control(const CatalogueEntry& entry) const {
    const auto* held = std::get_if<QPointer<Control>>(&handle(entry));
    if (!held || held->isNull())
        throw AppError(QStringLiteral("The control %1 is gone").arg(entry.control));
    return **held;
}

QWidget& CatalogueBinding::widget(const CatalogueEntry& entry) const {
    QWidget* held =
        std::visit([](const auto& pointer) -> QWidget* { return pointer.data(); }, handle(entry));
    if (!held)
        throw AppError(QStringLiteral("The control %1 is gone").arg(entry.control));
    return *held;
}

template QComboBox& CatalogueBinding::control<QComboBox>(const CatalogueEntry&) const;
template QCheckBox& CatalogueBinding::control<QCheckBox>(const CatalogueEntry&) const;
template NumberField& CatalogueBinding::control<NumberField>(const CatalogueEntry&) const;
template QSlider& CatalogueBinding::control<QSlider>(const CatalogueEntry&) const;
template QLineEdit& CatalogueBinding::control<QLineEdit>(const CatalogueEntry&) const;
