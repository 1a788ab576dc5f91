// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <variant>
#include <vector>

enum class OptionTab;
struct CatalogueEntry;
class ProfileFile;
class NumberField;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;

// The controls of one form, one typed handle per catalogue entry, kept with
// it as a child object. A form may make its controls later, page by page:
// until an entry's control is bound, the binding holds its value as the texts
// the control will save, so loads, saves and questions reach every entry.
class CatalogueBinding : public QObject {
    Q_OBJECT
public:
    // No control yet: the value is held.
    using Unbound = std::monostate;
    using Handle = std::variant<Unbound, QPointer<QComboBox>, QPointer<QCheckBox>,
                                QPointer<NumberField>, QPointer<QSlider>, QPointer<QLineEdit>>;
    enum class Controls { Now, Later };

    // Now: resolves every entry in form, and throws AppError naming the first
    // control that is missing or not of the type its entry's rule needs.
    // Later: every value is held, each as a new control would hold it.
    explicit CatalogueBinding(QWidget& form, Controls controls = Controls::Now);

    // The binding of form, made on first use.
    static CatalogueBinding& of(QWidget& form);

    // Binds the entries shown on tabs to their controls in page, which take
    // the values held for them; throws as binding Now does.
    void bindTabs(QWidget& page, const std::vector<OptionTab>& tabs);
    bool isBound(const CatalogueEntry& entry) const;

    // The texts the entry's control would save, or its held value.
    QStringList texts(const CatalogueEntry& entry) const;
    // Texts the entry's rule accepts (see acceptsTexts), set as a preset sets
    // them: the control shows them and saves them as its rule writes them. A
    // control at that value already keeps its texts ("$9C4" for 2500).
    void set(const CatalogueEntry& entry, const QStringList& texts);
    // Any texts, as a load gives them: the control saves them as they are
    // until it shows another value.
    void restore(const CatalogueEntry& entry, const QStringList& texts);
    // The entry's value from file, as the rule reads it.
    void load(ProfileFile& file, const CatalogueEntry& entry);

    // The handle of the entry's control.
    const Handle& handle(const CatalogueEntry& entry) const;
    // The entry's control as the type its rule needs; throws AppError when the
    // control has gone since the binding was made, or is not bound yet.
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

signals:
    // The entry at position index has its control now.
    void bound(int index);

private:
    // Held: the control takes the held value; Kept: it keeps its own.
    enum class Values { Held, Kept };
    void bindEntry(QWidget& within, const CatalogueEntry& entry, Values values);

    std::vector<Handle> handles_;
    std::vector<QStringList> held_; // the values of the entries not bound
};
