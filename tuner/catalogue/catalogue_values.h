// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>
#include <QStringList>
#include <vector>

class CatalogueBinding;
struct CatalogueEntry;
class QObject;
class QWidget;

// The catalogue's rules in terms of value texts, the texts a save writes to
// options.ini: what the controls would be saved as, which stored texts a rule
// accepts, and how a value reads for the player. Entries are addressed by their
// position in optionsCatalogue().

// The keys a save writes for an entry, all in entry.writeSection: one, or the
// width and height keys of a resolution.
QStringList writtenKeys(const CatalogueEntry& entry);

// The texts a save would write for the entry from its control, one per key.
QStringList savedTexts(const CatalogueEntry& entry, const QWidget& control);
// What a save writes after loading a file that lacks the entry's keys.
QStringList defaultTexts(const CatalogueEntry& entry);
// The texts of a value written whole, one per key: "1024x768" is a
// resolution's width and height.
QStringList valueTexts(const CatalogueEntry& entry, const QString& value);

// True when the rule takes the stored texts (one per written key) as a value of
// its own kind, as a preset may set it: a whole number for numbers and
// sliders, 0 or 1 for a flag, an existing position or item for a choice list.
// Anything else is refused.
bool acceptsTexts(const CatalogueEntry& entry, const QStringList& texts);
// Sets the control from accepted texts as a preset sets them.
void applyTexts(const CatalogueEntry& entry, const QStringList& texts, QWidget& control);
// The texts a save would write once the control shows accepted texts ("$1F"
// becomes "31", "32" of a depth list its item's spelling).
QStringList normalisedTexts(const CatalogueEntry& entry, const QStringList& texts);

// True when the control cannot show texts as they are (a resolution the list
// lacks, a number out of range, text that is not a number): it holds them as
// a value of its own, which a save writes back unless the player changes it.
bool holdsOwnValue(const CatalogueEntry& entry, const QStringList& texts);
// What the player is told of such a value: what options.ini holds, why it is
// not shown as it is, and that a save keeps it.
QString ownValueNote(const CatalogueEntry& entry, const QStringList& texts);
// The value texts stand for, to compare two of them: accepted texts as a
// save would write them once shown, others as they are.
QStringList comparableTexts(const CatalogueEntry& entry, const QStringList& texts);
// Whether texts stand for another value than the game's default.
bool differsFromDefault(const CatalogueEntry& entry, const QStringList& texts);

// How the player reads the entry: its caption without the colon, and a value
// ("1024x768", "on", "2500 frames", "(none)").
QString entryLabel(const CatalogueEntry& entry);
QString valueDisplay(const CatalogueEntry& entry, const QStringList& texts);

// What a save would write, control by control: the view that tells whether the
// controls changed since a moment worth remembering (the load, a save).
class SaveView {
public:
    // form holds the catalogue's controls; they come from its binding at first use.
    explicit SaveView(QWidget& form);

    // Whether the entry at position index has its control yet (see
    // CatalogueBinding); until it has, its value is held without one.
    bool isMade(int index) const;
    // Runs made with the position of each entry whose control is made, now
    // and whenever one is made later, while context lives.
    void whenMade(QObject* context, const std::function<void(int)>& made) const;
    // The control of the entry at position index.
    QWidget& control(int index) const;
    // The texts a save would write now for that entry (empty for one not saved).
    QStringList texts(int index) const;
    // The texts the control stands for now, saved or not.
    QStringList shown(int index) const;
    // Sets the control from texts as applyTexts does; refused texts change nothing.
    void apply(int index, const QStringList& texts) const;
    // Sets the control from any texts, as a load of them would.
    void restore(int index, const QStringList& texts) const;
    // Runs changed on every change of the control's value while context
    // lives; the control must be made.
    void follow(int index, QObject* context, const std::function<void()>& changed) const;
    // Every entry's texts, in catalogue order.
    std::vector<QStringList> all() const;

    // What the controls are compared with: the texts a save would have to
    // write to leave options.ini as it is (see fileTexts), or what they hold now.
    void rememberBaseline(std::vector<QStringList> texts);
    void rememberBaseline();
    bool differsFromBaseline() const;

private:
    CatalogueBinding& bound() const;

    QWidget& form_;
    mutable CatalogueBinding* binding_ = nullptr;
    std::vector<QStringList> baseline_;
};
