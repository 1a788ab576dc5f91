// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

class ProfileFile;
class QWidget;

// The game options that the options window edits: where each lives in
// options.ini, its default, its control and the rule between the two.
enum class ControlKind { Choice, Check, Number, Slider, Text };

enum class Rule { Flag, Number, Slider, Index, TextMatch, Resolution, Text };

// Where the window shows an option: the tabs of the video and sound pages, and
// the keyboard page, which has none.
enum class OptionTab {
    VideoGeneral,
    VideoEngine,
    VideoLighting,
    VideoCaches,
    VideoOther,
    SoundConfiguration,
    SoundCache,
    SoundConversation,
    Keyboard,
};

struct CatalogueEntry {
    int number = 0;  // 1-based position in the catalogue, counted when it is built
    QString control; // objectName of the control in the window
    ControlKind kind = ControlKind::Text;
    Rule rule = Rule::Text;
    QString caption; // the label beside the control
    QString unit;    // text after the control ("frames"), may be empty
    // What the option does in the game and what raising or lowering it costs,
    // in one or two sentences: its tooltip, its description for a screen
    // reader, what the search looks in, and its line in the help page.
    QString help;

    QString section;
    QString key;
    QString key2; // Resolution: the height key
    // The game reads some keys under another spelling or section than the
    // ones it writes; both are kept exactly.
    QString writeSection;
    QString writeKey;

    int defaultInt = 0;
    QString defaultText;
    QString defaultText2; // Resolution: the height default

    int offset = 0;    // Index: stored value minus offset is the position
    QStringList items; // Choice lists, position 0 first
    int step = 1;      // Number fields: arrow step
    bool saved = true;
    // A file that holds the written key is read from it: a level saved must
    // be the level the next start shows.
    bool readsWrittenKeyFirst = false;

    // The tab, and the caption of the group on it (empty: the tab's rows
    // outside any group). Rows stand in catalogue order.
    OptionTab tab = OptionTab::Keyboard;
    QString group;
    // A choice list whose longest item leaves no room for its caption beside it.
    bool captionAbove = false;
    // Laid out by its page, not as a row of its group: the volume sliders with
    // their read-outs, the keymap field with its picker.
    bool ownRow = false;

    // What the built-in presets "Fastest" and "Best looking" do with a saved
    // option of the video page: the value each sets, as a save writes it
    // ("WxH" for a resolution), or none where it keeps the option as it is.
    // Every such row says one or the other (presetsSaid), so a new video
    // option is never left alone by a preset that claims to set them all.
    std::optional<QString> fastest;
    std::optional<QString> bestLooking;
    bool presetsSaid = false;

    CatalogueEntry& writtenAs(const QString& sectionName, const QString& keyName);
    CatalogueEntry& notSaved();
    CatalogueEntry& readingWrittenKeyFirst();
    CatalogueEntry& on(OptionTab tabShown, const char* groupCaption = "");
    CatalogueEntry& withCaptionAbove();
    CatalogueEntry& onItsOwnRow();
    CatalogueEntry& explained(const char* text);
    CatalogueEntry& inPresets(const char* fastestValue, const char* bestLookingValue);
    CatalogueEntry& keptByPresets();
};

// The whole catalogue in its order, which is the order of load and save.
const std::vector<CatalogueEntry>& optionsCatalogue();
// The entries on a tab, in catalogue order.
std::vector<const CatalogueEntry*> entriesOn(OptionTab tab);
// The entry of a control, or nullptr.
const CatalogueEntry* catalogueEntry(const QString& control);
// The entry of a control; throws AppError when the catalogue has none.
const CatalogueEntry& requireCatalogueEntry(const QString& control);

// An entry's texts as the window shows them, in the language installed. The
// entry holds them in English, as the help page's tables show them.
QString shownCaption(const CatalogueEntry& e);
QString shownUnit(const CatalogueEntry& e);
QString shownGroup(const CatalogueEntry& e);
QString shownHelp(const CatalogueEntry& e);
// A choice list's items: those chosen by position translated, the resolutions
// and depths as the file stores them.
QStringList shownItems(const CatalogueEntry& e);

// Creates the control of an entry, named, filled and announced by its caption.
QWidget* createCatalogueControl(const CatalogueEntry& entry, QWidget* parent);

// Resolves the control of every entry in form once, by objectName and kind,
// and keeps the handles with the form; later loads and saves use them. Throws
// AppError naming the first control that is missing, doubled or of another
// kind. The functions below bind a form on its first use.
void bindCatalogue(QWidget& form);

// One entry between the file and its control in form.
void loadEntry(ProfileFile& file, const CatalogueEntry& entry, QWidget& form);
void saveEntry(ProfileFile& file, const CatalogueEntry& entry, QWidget& form);

// The first saved entry whose typed text canHold refuses, or nullptr: what the
// user typed is checked before a save, so nothing is stored as '?'.
const CatalogueEntry* firstTextNotHeld(QWidget& form,
                                       const std::function<bool(QStringView)>& canHold);

// Every entry in load order (setInLoadOrder); afterFirst, the window's
// rasterizer rule, runs right after the rasterizer. Saving skips the entries
// that are not saved.
void loadCatalogue(ProfileFile& file, QWidget& form, const std::function<void()>& afterFirst);
void saveCatalogue(ProfileFile& file, QWidget& form);
