// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue_binding.h"
#include "catalogue/options_catalogue.h"

#include <functional>
#include <QString>
#include <QStringList>

class ProfileFile;

// Everything one rule knows, in one place: the control it needs, how it reads
// options.ini, which value texts it takes, what it saves and how a value reads
// for the player. Value texts are what a save writes, one per written key.
// Controls are reached through the binding's typed handles only.
class RuleCodec {
public:
    using Handle = CatalogueBinding::Handle;
    virtual ~RuleCodec() = default;

    // A new control for the entry, filled from it (items, step, range).
    virtual QWidget* create(const CatalogueEntry& e, QWidget* parent) const = 0;
    // control as the handle the rule needs; throws AppError for another type.
    virtual Handle handle(const CatalogueEntry& e, QWidget& control) const = 0;
    // Runs changed on every change of the control's value while context lives.
    virtual void follow(const CatalogueEntry& e, const Handle& h, QObject* context,
                        const std::function<void()>& changed) const = 0;

    // The keys a save writes, all in e.writeSection.
    virtual QStringList keys(const CatalogueEntry& e) const;
    // The texts of a value written whole, one per key ("1024x768").
    virtual QStringList textsOf(const CatalogueEntry& e, const QString& value) const;
    // What the control would save once loaded from e.section and e.key (and
    // key2) of file: a control's state in texts, so a value loaded for a
    // control not made yet is the value the control will hold.
    virtual QStringList read(ProfileFile& file, const CatalogueEntry& e) const = 0;
    // What a new control saves.
    virtual QStringList blank(const CatalogueEntry& e) const = 0;
    // Sets the control from e.section and e.key (and key2) of file.
    void load(ProfileFile& file, const CatalogueEntry& e, const Handle& h) const;
    virtual QStringList saved(const CatalogueEntry& e, const Handle& h) const = 0;
    // What a save writes after loading a file that lacks the keys.
    virtual QStringList defaults(const CatalogueEntry& e) const = 0;
    // texts holds one text per key.
    virtual bool accepts(const CatalogueEntry& e, const QStringList& texts) const = 0;
    // Takes accepted texts, or what saved, read or blank gave, which it
    // restores exactly: the control then saves them again.
    virtual void apply(const CatalogueEntry& e, const QStringList& texts,
                       const Handle& h) const = 0;
    // Takes accepted texts only.
    virtual QStringList normalised(const CatalogueEntry& e, const QStringList& texts) const = 0;
    // Any texts, as the player reads them ("on", "2500 frames", "(none)").
    virtual QString display(const CatalogueEntry& e, const QStringList& texts) const = 0;
};

const RuleCodec& codecOf(Rule rule);
