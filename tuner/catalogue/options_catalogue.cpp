// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/options_catalogue.h"

#include "profile/app_error.h"

#include <QCoreApplication>

// The table itself. Captions, items and keys are the game's and the window's
// own texts, typos included: the game reads exactly these keys. The texts a
// player reads are marked for the catalogues and translated where shown.

CatalogueEntry& CatalogueEntry::writtenAs(const QString& sectionName, const QString& keyName) {
    // entry() makes the written key the same as the read one, and this parts them. The read
    // section and key stay as they are, so a load keeps using them unless readingWrittenKeyFirst
    // is set as well: the high-res sky row reads HiresSky and writes HiResSky. The second key of a
    // resolution, key2, is not touched.
    writeSection = sectionName;
    writeKey = keyName;
    return *this;
}

// Takes the entry out of whole saves: saveCatalogue and firstTextNotHeld skip it, and
// SaveView::texts gives an empty list for it, so changing its control never counts as a change
// against the baseline. The flag is tested by those callers and not by the writing itself, so
// saveEntry writes the entry all the same. The compressed textures row is the one that uses it.
CatalogueEntry& CatalogueEntry::notSaved() {
    saved = false;
    return *this;
}

// Matters only together with writtenAs. A save writes the new key and leaves the old one in the
// file, so a load that kept reading the old key would bring back the value from before the save.
// With the flag, load() looks for the written key first and falls back to the read key when the
// file lacks it: PoofOptimize, then PoofOptimization. The other two renamed keys, HiResSky and
// LightQuality, differ from their read keys only in letter case and do without it.
CatalogueEntry& CatalogueEntry::readingWrittenKeyFirst() {
    readsWrittenKeyFirst = true;
    return *this;
}

// Puts the entry on a tab, by which entriesOn finds it, and in a captioned group there. Rows that
// belong to no group leave the caption out, and shownGroup then gives an empty text.
CatalogueEntry& CatalogueEntry::on(OptionTab tabShown, const char* groupCaption) {
    tab = tabShown;
    // The spaces around a group caption such as " Renderer " are part of the text that is looked
    // up for translation, so they have to stay exactly as marked in the table.
    group = QString::fromLatin1(groupCaption);
    return *this;
}

// This and onItsOwnRow each set one flag about the entry's place in the window and change neither
// its keys nor its value. The poof optimization and speaker lists have their caption above; the
// three volume sliders and the keymap file take a row of their own.
CatalogueEntry& CatalogueEntry::withCaptionAbove() {
    captionAbove = true;
    return *this;
}

CatalogueEntry& CatalogueEntry::onItsOwnRow() {
    ownRow = true;
    return *this;
}

CatalogueEntry& CatalogueEntry::explained(const char* text) {
    // The help is decoded as UTF-8, the encoding translated() turns it back into for the lookup,
    // so a help text may hold characters beyond ASCII. The captions, groups, units and preset
    // values are decoded as Latin-1 and may not.
    help = QString::fromUtf8(text);
    return *this;
}

// Gives the value each of the two presets sets, as one text in the form valueTexts takes: a number
// or flag as its digits, a choice by position as the number stored in the file, a choice by text
// as the item itself, and a resolution whole, as in "640x480". The fastest value comes first, and
// it is not always the smaller one: the object size row has 20 for the fastest and 5 for the best
// looking, because a larger size leaves out more objects.
CatalogueEntry& CatalogueEntry::inPresets(const char* fastestValue, const char* bestLookingValue) {
    fastest = QString::fromLatin1(fastestValue);
    bestLooking = QString::fromLatin1(bestLookingValue);
    // The flag records that the row states what presets do with it, which empty values alone could
    // not tell from a row where the question was left open.
    presetsSaid = true;
    return *this;
}

// States that presets leave the entry alone: the flag is set while both values stay unset. Four
// rows use it: the copies of a model per frame, the mesh cache size, and the camera's focal length
// and distance. Each saved row on a video tab calls either this or inPresets, while the sound and
// keyboard rows call neither. A new video row should make the same choice.
CatalogueEntry& CatalogueEntry::keptByPresets() {
    presetsSaid = true;
    return *this;
}

namespace {

// The common start of each row: the helpers below call it with their control kind and rule, then
// fill in the fields their rule needs. Fields that a helper does not set keep the defaults of
// CatalogueEntry, so a helper must set each field its rule's codec depends on.
CatalogueEntry entry(const char* control, ControlKind kind, Rule rule, const char* caption,
                     const char* section, const char* key) {
    CatalogueEntry e;
    e.control = QString::fromLatin1(control);
    e.kind = kind;
    e.rule = rule;
    // Latin-1 turns each byte into one character, so a caption must stay within ASCII. The two
    // UTF-8 bytes of an accented letter would become two characters, and translated() would then
    // encode them as four bytes and miss the marked source text.
    e.caption = QString::fromLatin1(caption);
    e.section = QString::fromLatin1(section);
    e.key = QString::fromLatin1(key);
    // By default an entry is saved where it was read. This has to come after section and key are
    // set, and writtenAs replaces it later in the row's chain.
    e.writeSection = e.section;
    e.writeKey = e.key;
    return e;
}

// A check box stored as 0 or 1. The default is given in the stored form, so 1 means ticked.
CatalogueEntry flag(const char* control, const char* caption, const char* section, const char* key,
                    int defaultValue) {
    CatalogueEntry e = entry(control, ControlKind::Check, Rule::Flag, caption, section, key);
    e.defaultInt = defaultValue;
    return e;
}

// A whole number with the step its control moves by and the unit shown with it. Most rows keep the
// step of 1; the clipping distances move by 50 and the mesh cache size by 1024. A row that has a
// unit must also spell out the step, because the unit comes after it: the dead pool row passes 70,
// 1 and "frames".
CatalogueEntry number(const char* control, const char* caption, const char* section,
                      const char* key, int defaultValue, int step = 1, const char* unit = "") {
    CatalogueEntry e = entry(control, ControlKind::Number, Rule::Number, caption, section, key);
    e.defaultInt = defaultValue;
    e.step = step;
    // The unit is kept in its source language and translated by shownUnit. It is never part of the
    // value, so the file holds 70 and not "70 frames".
    e.unit = QString::fromLatin1(unit);
    return e;
}

// Like number, but with a slider and the Slider rule, and without a step or unit. The three
// volumes use it, with defaults of 100, 75 and 80.
CatalogueEntry slider(const char* control, const char* caption, const char* section,
                      const char* key, int defaultValue) {
    CatalogueEntry e = entry(control, ControlKind::Slider, Rule::Slider, caption, section, key);
    e.defaultInt = defaultValue;
    return e;
}

// A choice stored as a number that stands for the item's position, so the item texts can be
// translated without changing the file. The offset is the number stored for the first item.
// Speakers have offset 1, so the default of 4 is position 4 - 1 = 3, "4 - Stereo"; the rasterizers
// have offset 2, so 2 is position 0, the recommended one.
CatalogueEntry index(const char* control, const char* caption, const char* section, const char* key,
                     int defaultValue, const QStringList& items, int offset = 0) {
    CatalogueEntry e = entry(control, ControlKind::Choice, Rule::Index, caption, section, key);
    // The default and the preset values are stored numbers with the offset already in them, not
    // positions. Changing a row's offset therefore means changing these as well.
    e.defaultInt = defaultValue;
    e.items = items;
    e.offset = offset;
    return e;
}

// A choice stored as the item's own text instead of its position. The default and the preset
// values must each be spelled like one of the items: the depth row has "16" as default and "16"
// and "32" for the presets. Items can be reordered without changing what a file means, but
// respelling one makes older files differ from it.
CatalogueEntry textMatch(const char* control, const char* caption, const char* section,
                         const char* key, const char* defaultValue, const QStringList& items) {
    CatalogueEntry e = entry(control, ControlKind::Choice, Rule::TextMatch, caption, section, key);
    e.defaultText = QString::fromLatin1(defaultValue);
    e.items = items;
    return e;
}

// One control for two keys in the same section. The width takes the place of the ordinary key and
// default, the height goes into key2 and defaultText2, and the items are written whole, such as
// "1024x768". Because of the second key, each list of texts for this entry has two members, width
// first.
CatalogueEntry resolution(const char* control, const char* caption, const char* section,
                          const char* widthKey, const char* heightKey, const char* widthDefault,
                          const char* heightDefault, const QStringList& items) {
    // Passing the width key here also makes it the written key. The height key has no such copy.
    CatalogueEntry e =
        entry(control, ControlKind::Choice, Rule::Resolution, caption, section, widthKey);
    e.key2 = QString::fromLatin1(heightKey);
    e.defaultText = QString::fromLatin1(widthDefault);
    e.defaultText2 = QString::fromLatin1(heightDefault);
    e.items = items;
    return e;
}

// Free text typed by the player, with no items to check it against. That makes it the rule for
// which firstTextNotHeld can find a text the file cannot hold. The keymap file name is the one row
// that uses it.
CatalogueEntry text(const char* control, const char* caption, const char* section, const char* key,
                    const char* defaultValue) {
    CatalogueEntry e = entry(control, ControlKind::Text, Rule::Text, caption, section, key);
    e.defaultText = QString::fromLatin1(defaultValue);
    return e;
}

// The order of this list is part of the file format, because the row stores a position plus 2:
// DirectX 7 is 2, Glide is 3 and DirectX 6 is 4. A new item belongs at the end, since one put in
// between would give the stored numbers and the presets another meaning. The macro leaves the text
// as it is and only marks it for the translation tools, under the same context that translated()
// looks in.
const QStringList rasterizers{QT_TRANSLATE_NOOP("OptionsCatalogue", "DirectX 7 (recommended)"),
                              QT_TRANSLATE_NOOP("OptionsCatalogue", "Glide (for 3dfx cards)"),
                              QT_TRANSLATE_NOOP("OptionsCatalogue", "DirectX 6")};
// These are not marked for translation, because shownItems hands them out unchanged. Each has the
// width, an "x" and the height. The default, 640x480, and the values of the two presets, 640x480
// and 1280x1024, are all in this list and should stay there.
const QStringList resolutions{"640x480",  "800x600",  "1024x768",
                              "1152x864", "1280x960", "1280x1024"};
// The items are the very texts written to the file, so they must not be translated or decorated,
// for example with a unit.
const QStringList depths{"16", "32"};
// Stored as the position itself, with 0 for Off. From 1 on, a larger number means less detail, so
// the best looking preset has 1 and the fastest has 3; the default of 2 is the medium level. The
// text of an item is also the key to its translation, so respelling even one letter loses the
// translation until the catalogues are updated too.
const QStringList mipMapLevels{QT_TRANSLATE_NOOP("OptionsCatalogue", "Off"),
                               QT_TRANSLATE_NOOP("OptionsCatalogue", "Highest detail level"),
                               QT_TRANSLATE_NOOP("OptionsCatalogue", "Medium detal level"),
                               QT_TRANSLATE_NOOP("OptionsCatalogue", "Low detail level")};
// The number at the head of each text is the position that is stored, so the two must be kept in
// step when the list changes. A higher level saves more work: the fastest preset takes 3, and the
// best looking one takes 0, which is also the default.
const QStringList poofLevels{
    QT_TRANSLATE_NOOP("OptionsCatalogue", "0 - none, best quality"),
    QT_TRANSLATE_NOOP("OptionsCatalogue", "1 - non-critical calculated but transformed"),
    QT_TRANSLATE_NOOP("OptionsCatalogue", "2 - non-critical not calculated nor transformed"),
    QT_TRANSLATE_NOOP("OptionsCatalogue", "3 - non-critical cease incepting children")};
// Here a larger number means better quality, the other way round from the two lists above: 0 is
// Poor for the fastest preset, 3 is Highest for the best looking one, and the default of 2 is
// Regular.
const QStringList lightQualities{QT_TRANSLATE_NOOP("OptionsCatalogue", "Poor"),
                                 QT_TRANSLATE_NOOP("OptionsCatalogue", "Low"),
                                 QT_TRANSLATE_NOOP("OptionsCatalogue", "Regular"),
                                 QT_TRANSLATE_NOOP("OptionsCatalogue", "Highest")};
// The captions count from 1 as the stored values do, which is why the row passes an offset of 1.
// Without it, the default of 4 would stand for the fifth item, surround, instead of "4 - Stereo".
const QStringList speakers{
    QT_TRANSLATE_NOOP("OptionsCatalogue", "1 - Headphones"),
    QT_TRANSLATE_NOOP("OptionsCatalogue", "2 - Mono"),
    QT_TRANSLATE_NOOP("OptionsCatalogue", "3 - Quad"),
    QT_TRANSLATE_NOOP("OptionsCatalogue", "4 - Stereo"),
    QT_TRANSLATE_NOOP("OptionsCatalogue", "5 - Surround (slows down a lot)")};

// Builds the rows in the order that everything else relies on: SaveView addresses entries by their
// position here, entriesOn keeps this order within a tab, and the help page lists its options in
// it. Each row starts with the helper for its rule and is completed by a chain of setters. They
// set separate fields, so their order within a chain makes no difference. The row is copied into
// the vector at the end of its chain.
std::vector<CatalogueEntry> buildCatalogue() {
    // The section shared by most of the video rows. A key is unique only within its section:
    // SkipFrames stands in both Lighting and Sound, for two different options.
    const char* perf = "Performance";
    // A control name must be used by one row only, because catalogueEntry returns the first match
    // and would never reach a second. Defaults are what a file without the key stands for, and
    // differsFromDefault compares with them, so they have to agree with the game's own. Texts a
    // player reads must be whole literals inside the macro: the translation tools collect them
    // from the source and cannot follow a variable.
    return {
        index("cmbRasterizer", QT_TRANSLATE_NOOP("OptionsCatalogue", "Rasterizer : "), "Game",
              "Game Rasterizer", 2, rasterizers, 2)
            .on(OptionTab::VideoGeneral, QT_TRANSLATE_NOOP("OptionsCatalogue", " Renderer "))
            .inPresets("2", "2")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Chooses the graphics interface the game draws its scenes with. Pick the one your "
                "card supports best: another may be slower or leave the game without a picture.")),
        resolution("cmbResolution", QT_TRANSLATE_NOOP("OptionsCatalogue", "Resolution : "), "Game",
                   "GameScreenWidth", "GameScreenHeight", "640", "480", resolutions)
            .on(OptionTab::VideoGeneral, QT_TRANSLATE_NOOP("OptionsCatalogue", " Renderer "))
            .inPresets("640x480", "1280x1024")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The size of the game's screen in pixels. A larger screen is sharper but "
                "every frame takes longer to draw and needs more video memory.")),
        textMatch("cmbDepth", QT_TRANSLATE_NOOP("OptionsCatalogue", "Depth : "), "Game",
                  "GameScreenDepth", "16", depths)
            .on(OptionTab::VideoGeneral, QT_TRANSLATE_NOOP("OptionsCatalogue", " Renderer "))
            .inPresets("16", "32")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The bits of colour per pixel. 32 shades colours more smoothly at a cost in "
                "speed and video memory; 16 is faster.")),
        index("cmbMipMapping", QT_TRANSLATE_NOOP("OptionsCatalogue", "Mip-mapping level :"), "Game",
              "GameMipMapLevel", 2, mipMapLevels)
            .on(OptionTab::VideoGeneral, QT_TRANSLATE_NOOP("OptionsCatalogue", " Renderer "))
            .inPresets("3", "1")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How textures far from the camera are replaced by smaller copies of "
                "themselves. A higher detail level keeps distant surfaces sharp but costs "
                "speed; Off is fastest but distant textures shimmer.")),
        flag("chkUse16bit",
             QT_TRANSLATE_NOOP("OptionsCatalogue", "Use 16 bit textures (recommended)"), perf,
             "Use16BitTextures", 1)
            .on(OptionTab::VideoGeneral, QT_TRANSLATE_NOOP("OptionsCatalogue", " Textures "))
            .inPresets("1", "0")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Keeps textures in 16-bit colour, which halves their memory and speeds up drawing. "
                "Turning it off gives richer texture colours where the rasterizer allows it.")),
        flag("chkCompressed",
             QT_TRANSLATE_NOOP("OptionsCatalogue", "Use compressed textures (for S3 cards)"), perf,
             "UseCompressedTextures", 0)
            .notSaved()
            .on(OptionTab::VideoGeneral, QT_TRANSLATE_NOOP("OptionsCatalogue", " Textures "))
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Keeps textures compressed, the form some older cards draw directly, so "
                "more of them fit in video memory. Other cards may draw them wrongly, and "
                "some rasterizers cannot use it.")),
        flag("chkHiresSky", QT_TRANSLATE_NOOP("OptionsCatalogue", "High-res sky (slows down game)"),
             perf, "HiresSky", 0)
            .writtenAs(perf, "HiResSky")
            .on(OptionTab::VideoGeneral, QT_TRANSLATE_NOOP("OptionsCatalogue", " Textures "))
            .inPresets("0", "1")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Draws the sky from a high-resolution texture. It looks finer but slows the "
                "game down, most on cards with little video memory.")),
        number("speMiddle",
               QT_TRANSLATE_NOOP("OptionsCatalogue", "Object clipping distance (middle) :"), perf,
               "MiddleClippingPlaneDistance", 2500, 50)
            .on(OptionTab::VideoEngine, QT_TRANSLATE_NOOP("OptionsCatalogue", " Clipping planes "))
            .inPresets("1500", "5000")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How far away objects are still drawn. A larger distance shows more of the world "
                "at once but slows every frame; a smaller one makes objects pop up closer to "
                "you.")),
        number("speFar", QT_TRANSLATE_NOOP("OptionsCatalogue", "Terrain clipping distance (far) :"),
               perf, "FarClippingPlaneDistance", 3500, 50)
            .on(OptionTab::VideoEngine, QT_TRANSLATE_NOOP("OptionsCatalogue", " Clipping planes "))
            .inPresets("2000", "7000")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How far away the terrain is still drawn. Raising it shows more landscape "
                "at a cost in speed; lowering it is faster and brings the horizon closer.")),
        number("speDungeon", QT_TRANSLATE_NOOP("OptionsCatalogue", "Dungeon clipping distance :"),
               perf, "DungeonClippingPlaneDistance", 3500, 50)
            .on(OptionTab::VideoEngine, QT_TRANSLATE_NOOP("OptionsCatalogue", " Clipping planes "))
            .inPresets("2000", "7000")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How far the game draws inside dungeons and buildings. A larger distance shows "
                "long halls whole but costs speed; a smaller one hides their far end.")),
        flag("chkParticleFlames", QT_TRANSLATE_NOOP("OptionsCatalogue", "Particle flames"), perf,
             "PoofFlames", 1)
            .on(OptionTab::VideoEngine, QT_TRANSLATE_NOOP("OptionsCatalogue", " Poof "))
            .inPresets("0", "1")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Draws fire as particles instead of flat pictures. Flames look livelier, "
                "but every fire in view costs drawing time.")),
        index("cmbPoofOptimization",
              QT_TRANSLATE_NOOP("OptionsCatalogue", "Poof particles optimization level : "), perf,
              "PoofOptimization", 0, poofLevels)
            .writtenAs(perf, "PoofOptimize")
            .readingWrittenKeyFirst()
            .on(OptionTab::VideoEngine, QT_TRANSLATE_NOOP("OptionsCatalogue", " Poof "))
            .inPresets("3", "0")
            .withCaptionAbove()
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How much work the game saves on particle effects (poofs) such as smoke and "
                "sparks. A higher level skips more of the less important particles: faster, "
                "but the effects look sparser.")),
        number("speCullingRadius", QT_TRANSLATE_NOOP("OptionsCatalogue", "Object size :"), perf,
               "MaxObjCullSize", 10)
            .on(OptionTab::VideoEngine, QT_TRANSLATE_NOOP("OptionsCatalogue", " Culling "))
            .inPresets("20", "5")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Objects smaller than this are left out once they are far enough away. A "
                "larger size leaves out more, which is faster but empties the distance; a "
                "smaller one keeps detail at a cost in speed.")),
        number("speCullDistance", QT_TRANSLATE_NOOP("OptionsCatalogue", "Distance :"), perf,
               "CullStartDist", 10)
            .on(OptionTab::VideoEngine, QT_TRANSLATE_NOOP("OptionsCatalogue", " Culling "))
            .inPresets("5", "20")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The distance from which small objects are left out. A larger distance keeps them "
                "in view longer but costs speed; a smaller one drops them sooner.")),
        index("cmbLightQuality", QT_TRANSLATE_NOOP("OptionsCatalogue", "Light quality : "),
              "Lighting", "Lightquality", 2, lightQualities)
            .writtenAs("Lighting", "LightQuality")
            .on(OptionTab::VideoLighting)
            .inPresets("0", "3")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How carefully the light on surfaces is worked out. Higher quality gives "
                "softer, truer lighting and costs speed; Poor is the fastest.")),
        number("speMaxLightNumber",
               QT_TRANSLATE_NOOP("OptionsCatalogue", "Maximum number of lights :"), "Lighting",
               "MaxCount", 100)
            .on(OptionTab::VideoLighting)
            .inPresets("25", "200")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The most light sources that shine at the same time. More lights make busy "
                "scenes truer but slower; fewer leave some torches and spells dark.")),
        number("speSkipFrames",
               QT_TRANSLATE_NOOP("OptionsCatalogue", "Skip frames before update :"), "Lighting",
               "SkipFrames", 2)
            .on(OptionTab::VideoLighting)
            .inPresets("6", "0")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How many frames pass before the lighting is worked out again. More frames save "
                "time but light lags behind what moves; fewer keep it exact at a cost in speed.")),
        number("speLightMov",
               QT_TRANSLATE_NOOP("OptionsCatalogue", "Light movement before update :"), "Lighting",
               "MoveDelta", 10)
            .on(OptionTab::VideoLighting)
            .inPresets("30", "2")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How far a light must move before the lighting is worked out again. A "
                "larger distance saves time but lights jump; a smaller one lets them glide "
                "at a cost in speed.")),
        flag("chkFlickeringLights",
             QT_TRANSLATE_NOOP("OptionsCatalogue", "Allow flickering lights"), "Lighting",
             "Flicker", 1)
            .on(OptionTab::VideoLighting)
            .inPresets("0", "1")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Lets torches and fires flicker. It looks livelier, but every flickering "
                "light costs a little time in each frame.")),
        number("speFlickeringDistance",
               QT_TRANSLATE_NOOP("OptionsCatalogue", "Max distance flickering effect :"),
               "Lighting", "FlickerRange", 500)
            .on(OptionTab::VideoLighting)
            .inPresets("150", "1000")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How far away lights still flicker. A larger distance keeps distant fires "
                "alive at a cost in speed; a smaller one holds them steady sooner.")),
        flag("chkWaterShading", QT_TRANSLATE_NOOP("OptionsCatalogue", "Water shading"), "Lighting",
             "WaterShading", 1)
            .on(OptionTab::VideoLighting)
            .inPresets("0", "1")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Shades water with moving light. Water looks finer but costs speed wherever "
                "much of it is in view.")),
        flag("chkTreesShadow", QT_TRANSLATE_NOOP("OptionsCatalogue", "Trees shadows"), "Lighting",
             "TreeShadows", 1)
            .on(OptionTab::VideoLighting)
            .inPresets("0", "1")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Lets trees cast shadows on the ground. It looks more natural but slows "
                "down scenes with many trees.")),
        number("speDPframes",
               QT_TRANSLATE_NOOP("OptionsCatalogue", "Unused surfaces stay in memory for "), perf,
               "DeadPoolLifeTime", 70, 1, QT_TRANSLATE_NOOP("OptionsCatalogue", "frames"))
            .on(OptionTab::VideoCaches,
                QT_TRANSLATE_NOOP("OptionsCatalogue", " Surfaces cache (D3D dead pool) "))
            .inPresets("150", "150")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How many frames an unused drawing surface stays in video memory before it "
                "is freed. Longer spares the time to make it again when you look back, but "
                "holds more memory.")),
        number("speDPSize", QT_TRANSLATE_NOOP("OptionsCatalogue", "Surfaces pool size : "), perf,
               "DeadPoolSize", 70)
            .on(OptionTab::VideoCaches,
                QT_TRANSLATE_NOOP("OptionsCatalogue", " Surfaces cache (D3D dead pool) "))
            .inPresets("150", "150")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How many unused surfaces the pool keeps at most. A larger pool saves time when a "
                "scene comes back but takes more video memory; a smaller one frees memory "
                "sooner.")),
        number("speMeshframes",
               QT_TRANSLATE_NOOP("OptionsCatalogue", "Unused meshes stay in memory for "), perf,
               "MeshCacheDeadTime", 15, 1, QT_TRANSLATE_NOOP("OptionsCatalogue", "frames"))
            .on(OptionTab::VideoCaches, QT_TRANSLATE_NOOP("OptionsCatalogue", " Mesh cache "))
            .inPresets("40", "40")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How many frames an unused model stays in memory before it is dropped. "
                "Longer means fewer reloads when you turn round, at a cost in memory.")),
        number("speMaxMeshes",
               QT_TRANSLATE_NOOP("OptionsCatalogue", "Max amount of meshes per frame : "), perf,
               "MaxInstancesPerFrame", 2)
            .on(OptionTab::VideoCaches, QT_TRANSLATE_NOOP("OptionsCatalogue", " Mesh cache "))
            .keptByPresets()
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The most copies of one model drawn in a frame. More copies show crowded "
                "scenes whole but cost speed; fewer leave some out.")),
        number(
            "speMeshesRead",
            QT_TRANSLATE_NOOP("OptionsCatalogue", "Max amount of meshes read from HD per frame : "),
            perf, "MaxMeshesPerFrame", 15)
            .on(OptionTab::VideoCaches, QT_TRANSLATE_NOOP("OptionsCatalogue", " Mesh cache "))
            .inPresets("8", "30")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The most models read from the hard disk in one frame. More brings new "
                "scenery in sooner but can make the game stutter; fewer keeps it smooth "
                "while models appear later.")),
        number("speMeshCache",
               QT_TRANSLATE_NOOP("OptionsCatalogue", "Meshes cache size (bytes) : "), perf,
               "MeshCacheMemorySize", 15, 1024)
            .on(OptionTab::VideoCaches, QT_TRANSLATE_NOOP("OptionsCatalogue", " Mesh cache "))
            .keptByPresets()
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The memory kept for models, in bytes. A larger cache reads the hard disk "
                "less often but takes memory from the rest of the system.")),
        number("speWindowRange", QT_TRANSLATE_NOOP("OptionsCatalogue", "Windows view range : "),
               perf, "MaximumPortalRange", 700)
            .on(OptionTab::VideoOther)
            .inPresets("350", "1400")
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How far you see through windows and doorways into the rooms beyond. A "
                "longer range shows more but costs speed.")),
        number("speCameraZoom", QT_TRANSLATE_NOOP("OptionsCatalogue", "Camera focal length : "),
               perf, "CameraZoom", 600)
            .on(OptionTab::VideoOther, QT_TRANSLATE_NOOP("OptionsCatalogue", " Camera options "))
            .keptByPresets()
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The camera's focal length: a larger value narrows the view, a smaller one "
                "widens it. A wider view shows more of the world and so costs speed.")),
        number("speCameraDist",
               QT_TRANSLATE_NOOP("OptionsCatalogue", "Camera distance from Avatar : "), perf,
               "CameraDistance", 400)
            .on(OptionTab::VideoOther, QT_TRANSLATE_NOOP("OptionsCatalogue", " Camera options "))
            .keptByPresets()
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How far behind your Avatar the camera stays. Farther shows more around you "
                "at a cost in speed; nearer gives a closer view.")),
        index("cmbSpeakers", QT_TRANSLATE_NOOP("OptionsCatalogue", "Speaker configuration : "),
              "Sound", "SpeakerConfig", 4, speakers, 1)
            .on(OptionTab::SoundConfiguration)
            .withCaptionAbove()
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The speakers or headphones the sound is mixed for. Choose what you have: "
                "surround sound suits surround speakers but slows the game down a lot.")),
        number("speAngle", QT_TRANSLATE_NOOP("OptionsCatalogue", "Angle of stereo speakers : "),
               "Sound", "SpeakerGeometry", 20)
            .on(OptionTab::SoundConfiguration)
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The angle between your stereo speakers, in degrees, by which sounds are "
                "placed. Match it to where your speakers stand: a wider angle spreads "
                "sounds further apart.")),
        number("speFrameUpdate",
               QT_TRANSLATE_NOOP("OptionsCatalogue", "Frames before sound update : "), "Sound",
               "SkipFrames", 4)
            .on(OptionTab::SoundConfiguration)
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How many frames pass before the places of sounds are updated. More frames "
                "save time but sounds lag behind what moves; fewer keep them exact.")),
        number("speFallRate", QT_TRANSLATE_NOOP("OptionsCatalogue", "Sounds fall rate : "), "Sound",
               "FallOff2d", 2200, 1, QT_TRANSLATE_NOOP("OptionsCatalogue", "world units"))
            .on(OptionTab::SoundConfiguration)
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How quickly sounds grow quieter with distance. A larger value lets you "
                "hear things from farther away, so more sounds play at once and cost time.")),
        number("speCDperFrame",
               QT_TRANSLATE_NOOP("OptionsCatalogue", "Milliseconds per frame read from CD : "),
               "Sound", "StreamDuration", 100)
            .on(OptionTab::SoundConfiguration)
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How much sound, in milliseconds, is read from the CD in each frame. More "
                "keeps music and speech from breaking up but can make the game stutter; "
                "less keeps frames smooth.")),
        flag("chkEAX", QT_TRANSLATE_NOOP("OptionsCatalogue", "EAX enabled (not recommended)"),
             "Sound", "EnableAcoustics", 0)
            .on(OptionTab::SoundConfiguration)
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Adds the sound card's room effects, such as echoes in caves, where the card has "
                "them. It costs speed and can garble sound, so it is best left off.")),
        slider("tbMaster", QT_TRANSLATE_NOOP("OptionsCatalogue", "Master volume : "), "Sound",
               "MasterVolume", 100)
            .on(OptionTab::SoundConfiguration)
            .onItsOwnRow()
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The volume of all the game's sound; music and speech are mixed under it. "
                "Raising it makes everything louder, and Off silences the game.")),
        slider("tbMusic", QT_TRANSLATE_NOOP("OptionsCatalogue", "Music volume : "), "Sound",
               "MusicVolume", 75)
            .on(OptionTab::SoundConfiguration)
            .onItsOwnRow()
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The volume of the music, under the master volume. Lower it to hear speech "
                "and effects better; Off silences the music.")),
        slider("tbSpeech", QT_TRANSLATE_NOOP("OptionsCatalogue", "Speech volume : "), "Sound",
               "SpeechVolume", 80)
            .on(OptionTab::SoundConfiguration)
            .onItsOwnRow()
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The volume of spoken dialogue, under the master volume. Raise it when "
                "voices are lost under the music; Off silences speech.")),
        flag("chkSoundCache", QT_TRANSLATE_NOOP("OptionsCatalogue", "Cache enabled"), "Sound",
             "UseSFXCache", 1)
            .on(OptionTab::SoundCache)
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Keeps sounds in memory after they have played, so they need not be read "
                "again. Sounds start sooner, at the cost of the memory the cache takes.")),
        flag("chkPreallocBlocks",
             QT_TRANSLATE_NOOP("OptionsCatalogue", "Use pre-allocated blocks for cache"), "Sound",
             "SFXCacheUsesPool", 1)
            .on(OptionTab::SoundCache)
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Sets the cache's memory aside in blocks when the game starts. Caching is quicker "
                "and memory stays in one piece, but the memory is taken even while unused.")),
        number("speSoundCacheSize", QT_TRANSLATE_NOOP("OptionsCatalogue", "Cache size (bytes) : "),
               "Sound", "SFXCacheSize", 3072)
            .on(OptionTab::SoundCache)
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The memory kept for cached sounds, in bytes. A larger cache reads sounds "
                "less often but takes memory from the rest of the game.")),
        number("speDeadSoundCache",
               QT_TRANSLATE_NOOP("OptionsCatalogue", "Cached sound expires after : "), "Sound",
               "SFXCacheExpireTime", 30000, 1, QT_TRANSLATE_NOOP("OptionsCatalogue", "ms"))
            .on(OptionTab::SoundCache)
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "How long an unused sound stays in the cache, in milliseconds. Longer means "
                "fewer reloads of sounds heard again, at a cost in memory.")),
        flag("chkAudioSpeech", QT_TRANSLATE_NOOP("OptionsCatalogue", "Audio speech"),
             "Conversation", "EnableAudio", 1)
            .on(OptionTab::SoundConversation)
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Plays the voices of conversations. Turn it off to read conversations in "
                "silence, with on-screen text.")),
        flag("chkOnscreentext", QT_TRANSLATE_NOOP("OptionsCatalogue", "On-screen text"),
             "Conversation", "EnableText", 1)
            .on(OptionTab::SoundConversation)
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Shows what is said in conversations as text on the screen. Turn it off to "
                "only hear the voices.")),
        flag("chkAvatarReplies", QT_TRANSLATE_NOOP("OptionsCatalogue", "Avatar echoes responses"),
             "Conversation", "EnableConvoReplies", 1)
            .on(OptionTab::SoundConversation)
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Lets your Avatar speak the replies you choose in conversations. Turning it "
                "off skips them, so conversations go faster.")),
        text("txtKeymap", QT_TRANSLATE_NOOP("OptionsCatalogue", "Keymap file :"), "Interface",
             "Current_Keymap", "default.kmp")
            .on(OptionTab::Keyboard)
            .onItsOwnRow()
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "The keymap file in the game folder from which the game takes its key bindings. "
                "Another file changes which key does what; the keymap editor edits default.kmp.")),
        flag("chkQuickSpell", QT_TRANSLATE_NOOP("OptionsCatalogue", "Quick spell targeting"),
             "Interface", "QuickSpellTargeting", 1)
            .on(OptionTab::Keyboard, QT_TRANSLATE_NOOP("OptionsCatalogue", " Other options "))
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Casts a spell that needs a target on whatever is under the cursor, without "
                "asking for the target first. Quicker in a fight, but a stray cursor picks "
                "the wrong target.")),
        flag("chkNoWindowskeys",
             QT_TRANSLATE_NOOP("OptionsCatalogue", "Disable Windows keys (Alt-Tab, Ctrl-Esc)"),
             "Conversation", "DisableWinKey", 1)
            .writtenAs("Game", "DisableWinKey")
            .readingWrittenKeyFirst()
            .on(OptionTab::Keyboard, QT_TRANSLATE_NOOP("OptionsCatalogue", " Other options "))
            .explained(QT_TRANSLATE_NOOP(
                "OptionsCatalogue",
                "Keeps the Windows keys, Alt-Tab and Ctrl-Esc from taking you out of the "
                "game by accident. Turn it off to switch to other programs while you play.")),
    };
}

} // namespace

// Gives the one catalogue of the program. It is built at the first call and never changed
// afterwards, so references and pointers to its entries, such as those from catalogueEntry and
// entriesOn, stay valid while the program runs and can be compared by address.
const std::vector<CatalogueEntry>& optionsCatalogue() {
    // The item lists above are built when this file's static objects are, and buildCatalogue
    // copies them. The first call must therefore come after that, and not from the initialiser of
    // a static object in another file, where the lists might still be unbuilt. The initialiser of
    // the local static itself runs once, even when several threads call at the same time.
    static const std::vector<CatalogueEntry> catalogue = [] {
        std::vector<CatalogueEntry> entries = buildCatalogue();
        // Numbers count from 1 while positions count from 0: the rasterizer row has position 0 and
        // number 1. They are given here and not in the rows, so adding or moving a row renumbers
        // the rest by itself.
        for (size_t i = 0; i < entries.size(); ++i)
            entries[i].number = int(i + 1);
        return entries;
    }();
    return catalogue;
}

namespace {
// Looks a text of the table up in the language installed at the time of the call. The entries keep
// their source texts, so the same catalogue serves after a change of language, and callers must
// ask again to get the new texts. A text without a translation comes back as it is.
QString translated(const QString& text) {
    // An empty text, such as the unit of most numbers or the group of an ungrouped row, is
    // returned without a lookup. The context name must equal the one in the QT_TRANSLATE_NOOP
    // marks, or no translation is found.
    return text.isEmpty()
               ? text
               : QCoreApplication::translate("OptionsCatalogue", text.toUtf8().constData());
}
} // namespace

// The caption keeps the colon and spaces of the table, as in "Depth : ". entryLabel strips them
// for places that need the bare name.
QString shownCaption(const CatalogueEntry& e) {
    return translated(e.caption);
}

QString shownUnit(const CatalogueEntry& e) {
    return translated(e.unit);
}

QString shownGroup(const CatalogueEntry& e) {
    return translated(e.group);
}

// For the player's eyes, as optionHelp uses it. The help page's table takes the untranslated field
// instead.
QString shownHelp(const CatalogueEntry& e) {
    return translated(e.help);
}

QStringList shownItems(const CatalogueEntry& e) {
    // Under the other rules the items are themselves the values: a depth is matched and saved by
    // its text, and a resolution is read as width and height. A translated item would no longer
    // match what the file holds.
    if (e.rule != Rule::Index)
        return e.items;
    QStringList items;
    // Each item gives exactly one text, in the same order, so a position in the returned list is
    // still the position the Index rule stores.
    for (const QString& item : e.items)
        items << translated(item);
    return items;
}

// Collects the entries of one tab in catalogue order, saved or not, so the compressed textures box
// is among those of the general video tab. A tab without entries gives an empty list. The pointers
// lead into the catalogue itself and must not be deleted.
std::vector<const CatalogueEntry*> entriesOn(OptionTab tab) {
    std::vector<const CatalogueEntry*> entries;
    for (const CatalogueEntry& e : optionsCatalogue()) {
        if (e.tab == tab)
            entries.push_back(&e);
    }
    return entries;
}

const CatalogueEntry* catalogueEntry(const QString& control) {
    for (const CatalogueEntry& e : optionsCatalogue()) {
        // The name must match in full, letter case included: "cmbdepth" does not find cmbDepth.
        if (e.control == control)
            return &e;
    }
    // Not finding the control is an ordinary answer here, which callers must test for, as
    // optionHelp does. requireCatalogueEntry is for those that cannot go on without the entry.
    return nullptr;
}

// The same search as catalogueEntry, but a missing control throws an AppError that names it, so
// the reference returned always leads to an entry and needs no test. A control renamed in the
// table but not where it is asked for shows up here.
const CatalogueEntry& requireCatalogueEntry(const QString& control) {
    if (const CatalogueEntry* entry = catalogueEntry(control))
        return *entry;
    throw AppError(QStringLiteral("No catalogue entry for the control %1").arg(control));
}
