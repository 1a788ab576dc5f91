// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <QObject>
#include <QPointer>
#include <variant>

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

    static constexpr int entryCount = 50;

    // Resolves every entry in form; throws AppError naming the first control
    // that is missing or not of its entry's kind.
    explicit CatalogueBinding(QWidget& form);

    // The binding of form, made on first use.
    static const CatalogueBinding& of(QWidget& form);

    // The entry's control as the type its kind needs; throws AppError when the
    // control has gone since the binding was made.
    template <typename Control> Control& control(const CatalogueEntry& entry) const;
    // The same control, whatever its type.
    QWidget& widget(const CatalogueEntry& entry) const;

private:
    const Handle& handle(const CatalogueEntry& entry) const;

    std::array<Handle, entryCount> handles_;
};
