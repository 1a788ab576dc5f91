// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <variant>
#include <vector>

struct CatalogueEntry;
class NumberField;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;

// The controls of one form, one typed handle per catalogue entry, resolved
// once when the form is bound and kept with it as a child object.
class CatalogueBinding : public QObject {
    Q_OBJECT
public:
    using Handle = std::variant<QPointer<QComboBox>, QPointer<QCheckBox>, QPointer<NumberField>,
                                QPointer<QSlider>, QPointer<QLineEdit>>;

    // Resolves every entry in form; throws AppError naming the first control
    // that is missing or not of the type its entry's rule needs.
    explicit CatalogueBinding(QWidget& form);

    // The binding of form, made on first use.
    static const CatalogueBinding& of(QWidget& form);

    // The handle of the entry's control.
    const Handle& handle(const CatalogueEntry& entry) const;
    // The entry's control as the type its rule needs; throws AppError when the
    // control has gone since the binding was made.
    template <typename Control> Control& control(const CatalogueEntry& entry) const;
    // The same control, whatever its type.
    QWidget& widget(const CatalogueEntry& entry) const;

    // control as a handle of type Control; throws AppError when it is of
    // another type. The one place a control is cast.
    template <typename Control>
    static Handle handleOf(const CatalogueEntry& entry, QWidget& control);
    // The control a handle holds; throws AppError when it is gone or of another type.
    template <typename Control>
    static Control& held(const Handle& handle, const CatalogueEntry& entry);

private:
    std::vector<Handle> handles_;
};
