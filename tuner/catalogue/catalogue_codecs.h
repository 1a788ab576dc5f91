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
//
// A load gives the stored texts as they are. A control shows them as its
// rule reads them; a value it cannot show as it is (a resolution the list
// lacks, an index or number out of range, text that is not a number) it holds
// as a value of its own, and while it shows what it showed for texts it was
// given, a save writes those texts back unchanged.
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
    // The texts stored under e.section and e.key (and key2) of file as they
    // are, a missing key giving its default: what the control saves once
    // loaded, so a value loaded for a control not made yet is the value the
    // control will hold.
    virtual QStringList read(ProfileFile& file, const CatalogueEntry& e) const = 0;
    // What a new control saves.
    virtual QStringList blank(const CatalogueEntry& e) const = 0;
    // Sets the control from e.section and e.key (and key2) of file.
    void load(ProfileFile& file, const CatalogueEntry& e, const Handle& h) const;
    virtual QStringList saved(const CatalogueEntry& e, const Handle& h) const = 0;
    // What a save writes after loading a file that lacks the keys.
    virtual QStringList defaults(const CatalogueEntry& e) const = 0;
    // Whether the control shows texts (one per key) as what they are; false
    // for a value of its own, which it holds as it came.
    virtual bool shows(const CatalogueEntry& e, const QStringList& texts) const = 0;
    // Why it does not show texts as they are ("which is not a whole number").
    virtual QString notShownBecause(const CatalogueEntry& e, const QStringList& texts) const = 0;
    // Whether a preset may set texts (one per key): a value of the rule's own
    // kind (a whole number, 0 or 1 for a flag, an existing position or item).
    virtual bool accepts(const CatalogueEntry& e, const QStringList& texts) const = 0;
    // Takes any texts, as a load gives them, or what saved, read or blank
    // gave: the control then saves them again until it shows another value.
    virtual void apply(const CatalogueEntry& e, const QStringList& texts,
                       const Handle& h) const = 0;
    // Takes accepted texts only: the texts a control saves once it shows them
    // after a change ("$1F" becomes "31", "32" of a depth list its item's spelling).
    virtual QStringList normalised(const CatalogueEntry& e, const QStringList& texts) const = 0;
    // Any texts, as the player reads them ("on", "2500 frames", "(none)").
    virtual QString display(const CatalogueEntry& e, const QStringList& texts) const = 0;
};

const RuleCodec& codecOf(Rule rule);
