// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue_binding.h"

#include "catalogue/catalogue_codecs.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"
#include "profile/app_error.h"
#include "widgets/number_field.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace {

// Links each catalogue entry to one widget of a form, found by object name, or to held texts until
// that widget exists. Two vectors share the index number - 1: handles_ tells whether an entry is
// bound, and held_ has its texts while it is not. Reads, changes and loads ask isBound first and
// then go to the rule's codec or to held_, so callers need not know which pages are built.
// bindEntry moves an entry from held to bound, and nothing here moves it back. A name that matches
// no widget, or several, throws.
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

CatalogueBinding::CatalogueBinding(QWidget& form, Controls controls) {
    const std::vector<CatalogueEntry>& catalogue = optionsCatalogue();
    // Resizing fills handles_ with Unbound, the variant's first alternative, so isBound is false
    // for an entry until bindEntry stores its handle.
    handles_.resize(catalogue.size());
    held_.reserve(catalogue.size());
    for (const CatalogueEntry& entry : catalogue)
        held_.push_back(codecOf(entry.rule).blank(entry));
    if (controls == Controls::Now) {
        for (const CatalogueEntry& entry : catalogue)
            bindEntry(form, entry, Values::Kept);
    }
    setObjectName(QStringLiteral("catalogueBinding"));
    // Only a complete binding joins the form.
    setParent(&form);
}

// A form without a binding gets one with Controls::Now, so its controls must exist already. A form
// that builds pages later has to construct its own binding with Controls::Later before anything
// calls this.
CatalogueBinding& CatalogueBinding::of(QWidget& form) {
    if (auto* bound = form.findChild<CatalogueBinding*>(QString(), Qt::FindDirectChildrenOnly))
        return *bound;
    return *new CatalogueBinding(form);
}

// Call it once for a tab: binding clears the held texts, and a second pass would apply an empty
// list to codecs that read texts[0]. If a control is missing, the entries before it in the
// catalogue stay bound.
void CatalogueBinding::bindTabs(QWidget& page, const std::vector<OptionTab>& tabs) {
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        if (std::find(tabs.begin(), tabs.end(), entry.tab) != tabs.end())
            bindEntry(page, entry, Values::Held);
    }
}

void CatalogueBinding::bindEntry(QWidget& within, const CatalogueEntry& entry, Values values) {
    const RuleCodec& codec = codecOf(entry.rule);
    const size_t index = size_t(entry.number - 1);
    // Resolved first, so a missing or mistyped control throws while the held texts are still
    // intact.
    Handle handle = codec.handle(entry, namedControl(within, entry));
    if (values == Values::Held)
        codec.apply(entry, held_[index], handle);
    // Stored after apply: while the control takes its value and emits signals, the entry still
    // counts as unbound and texts() answers from held_. The bound signal comes last, when the
    // handle is in place.
    handles_[index] = std::move(handle);
    held_[index].clear();
    emit bound(int(index));
}

bool CatalogueBinding::isBound(const CatalogueEntry& entry) const {
    return !std::holds_alternative<Unbound>(handle(entry));
}

QStringList CatalogueBinding::texts(const CatalogueEntry& entry) const {
    // isBound goes through handle(), which checks the entry's number, so the index into held_ is
    // within range here and in restore and load.
    if (!isBound(entry))
        return held_[size_t(entry.number - 1)];
    return codecOf(entry.rule).saved(entry, handle(entry));
}

void CatalogueBinding::set(const CatalogueEntry& entry, const QStringList& texts) {
    // The texts must be ones the rule accepts, because some codecs dereference the parsed number
    // or index the found item without another check.
    const QStringList value = codecOf(entry.rule).normalised(entry, texts);
    if (comparableTexts(entry, this->texts(entry)) != value)
        restore(entry, value);
}

void CatalogueBinding::restore(const CatalogueEntry& entry, const QStringList& texts) {
    if (isBound(entry))
        codecOf(entry.rule).apply(entry, texts, handle(entry));
    else
        held_[size_t(entry.number - 1)] = texts;
}

void CatalogueBinding::load(ProfileFile& file, const CatalogueEntry& entry) {
    const RuleCodec& codec = codecOf(entry.rule);
    // Both branches use the codec's read; an unbound entry just keeps the result until bindEntry
    // applies it.
    if (isBound(entry))
        codec.load(file, entry, handle(entry));
    else
        held_[size_t(entry.number - 1)] = codec.read(file, entry);
}

const CatalogueBinding::Handle& CatalogueBinding::handle(const CatalogueEntry& entry) const {
    // The test for numbers below 1 comes before the cast, which would turn a negative number into
    // a huge index.
    if (entry.number < 1 || size_t(entry.number) > handles_.size())
        throw AppError(QStringLiteral("No catalogue entry %1").arg(entry.number));
    return handles_[size_t(entry.number - 1)];
}

template <typename Control> Control& CatalogueBinding::control(const CatalogueEntry& entry) const {
    return held<Control>(handle(entry), entry);
}

QWidget& CatalogueBinding::widget(const CatalogueEntry& entry) const {
    if (!isBound(entry))
        throw AppError(QStringLiteral("The control %1 is not made yet").arg(entry.control));
    QWidget* held = std::visit(
        [](const auto& pointer) -> QWidget* {
            // The branch is chosen at compile time because Unbound has no data() to call.
            if constexpr (std::is_same_v<std::decay_t<decltype(pointer)>, Unbound>)
                return nullptr;
            else
                return pointer.data();
        },
        handle(entry));
    if (!held)
        throw AppError(QStringLiteral("The control %1 is gone").arg(entry.control));
    return *held;
}

template <typename Control>
CatalogueBinding::Handle CatalogueBinding::handleOf(const CatalogueEntry& entry, QWidget& control) {
    // The cast accepts subclasses too, so the RangeSlider that the slider codec makes is held as a
    // QSlider.
    auto* typed = qobject_cast<Control*>(&control);
    if (!typed)
        throw AppError(QStringLiteral("The control %1 is a %2, not a %3")
                           .arg(entry.control, QLatin1String(control.metaObject()->className()),
                                QLatin1String(Control::staticMetaObject.className())));
    return QPointer<Control>(typed);
}

template <typename Control>
Control& CatalogueBinding::held(const Handle& handle, const CatalogueEntry& entry) {
    if (std::holds_alternative<Unbound>(handle))
        throw AppError(QStringLiteral("The control %1 is not made yet").arg(entry.control));
    // Null when the handle holds another control type; a QPointer is null once its widget has been
    // deleted. Both end in the same error.
    const auto* pointer = std::get_if<QPointer<Control>>(&handle);
    if (!pointer || pointer->isNull())
        throw AppError(QStringLiteral("The control %1 is gone").arg(entry.control));
    return **pointer;
}

// The template bodies are in this source file, so each control type used elsewhere is instantiated
// here. A further type needs these three lines and a place in Handle.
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
