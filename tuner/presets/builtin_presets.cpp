// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/builtin_presets.h"

#include "catalogue/catalogue_pages.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"

#include <utility>

namespace {

// Control and the value a save would write for it ("WxH" for a resolution).
using Setting = std::pair<const char*, const char*>;

// The fast end of each option's range. The camera and the two mesh figures
// whose effect on speed is unknown are left out, so they keep their values.
const Setting fastest[] = {
    {"cmbRasterizer", "2"},
    {"cmbResolution", "640x480"},
    {"cmbDepth", "16"},
    {"cmbMipMapping", "3"},
    {"chkUse16bit", "1"},
    {"chkHiresSky", "0"},
    {"speMiddle", "1500"},
    {"speFar", "2000"},
    {"speDungeon", "2000"},
    {"chkParticleFlames", "0"},
    {"cmbPoofOptimization", "3"},
    {"speCullingRadius", "20"},
    {"speCullDistance", "5"},
    {"cmbLightQuality", "0"},
    {"speMaxLightNumber", "25"},
    {"speSkipFrames", "6"},
    {"speLightMov", "30"},
    {"chkFlickeringLights", "0"},
    {"speFlickeringDistance", "150"},
    {"chkWaterShading", "0"},
    {"chkTreesShadow", "0"},
    {"speDPframes", "150"},
    {"speDPSize", "150"},
    {"speMeshframes", "40"},
    {"speMeshesRead", "8"},
    {"speWindowRange", "350"},
};

// The best looking end of each option's range, leaving out the same options.
const Setting bestLooking[] = {
    {"cmbRasterizer", "2"},
    {"cmbResolution", "1280x1024"},
    {"cmbDepth", "32"},
    {"cmbMipMapping", "1"},
    {"chkUse16bit", "0"},
    {"chkHiresSky", "1"},
    {"speMiddle", "5000"},
    {"speFar", "7000"},
    {"speDungeon", "7000"},
    {"chkParticleFlames", "1"},
    {"cmbPoofOptimization", "0"},
    {"speCullingRadius", "5"},
    {"speCullDistance", "20"},
    {"cmbLightQuality", "3"},
    {"speMaxLightNumber", "200"},
    {"speSkipFrames", "0"},
    {"speLightMov", "2"},
    {"chkFlickeringLights", "1"},
    {"speFlickeringDistance", "1000"},
    {"chkWaterShading", "1"},
    {"chkTreesShadow", "1"},
    {"speDPframes", "150"},
    {"speDPSize", "150"},
    {"speMeshframes", "40"},
    {"speMeshesRead", "30"},
    {"speWindowRange", "1400"},
};

// Keys and texts are paired by position, so both must be in the same order. With two keys and one
// text, value(k) gives the second key an empty text instead of reading past the end; surplus texts
// are dropped.
void setTexts(Preset& preset, const CatalogueEntry& entry, const QStringList& texts) {
    const QStringList keys = writtenKeys(entry);
    for (qsizetype k = 0; k < keys.size(); ++k)
        preset.setValue(entry.writeSection, keys[k], texts.value(k));
}

// Every preset made here claims all the video pages, even if it sets only some of their options;
// an option without a value is left alone by a load. Each newline in notes starts a new line of
// the list.
Preset preset(const char* name, const char* notes) {
    Preset p;
    p.name = QString::fromLatin1(name);
    p.pages = videoPageNames();
    p.notes = QString::fromLatin1(notes).split(u'\n');
    return p;
}

// N is deduced from the table, so a line can be added to it without a count to update. The preset
// is taken by value, filled and handed back.
template <size_t N> Preset presetOf(Preset p, const Setting (&settings)[N]) {
    for (const auto& [control, value] : settings) {
        // Each control name in the tables must be in the catalogue. The assertion checks this in
        // debug builds only, so run one after editing a table.
        const CatalogueEntry* entry = catalogueEntry(QString::fromLatin1(control));
        Q_ASSERT(entry);
        setTexts(p, *entry, valueTexts(*entry, QString::fromLatin1(value)));
    }
    return p;
}

// "Game defaults" is drawn from the catalogue, so a new saved video option joins it without a
// change here. The other two need a line in their tables, or they leave that option as it is.
std::vector<Preset> buildPresets() {
    Preset defaults = preset("Game defaults", "Every video option as the game sets it when "
                                              "options.ini does not name it.");
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        // Entries that are not saved, such as the compressed texture box, have no place in a
        // preset.
        if (entry.saved && videoPageOf(entry))
            setTexts(defaults, entry, defaultTexts(entry));
    }
    return {
        defaults,
        presetOf(preset("Fastest", "For slow machines: every video option at its fastest.\n"
                                   "The camera is left as it is."),
                 fastest),
        presetOf(preset("Best looking", "For fast machines: every video option at its best "
                                        "looking.\nThe camera is left as it is."),
                 bestLooking),
    };
}

} // namespace

// Built on the first call, not at program start, and then kept until exit. Callers may hold
// pointers into the list, as builtinPreset() does in the presets box, because it never changes.
const std::vector<Preset>& builtinPresets() {
    static const std::vector<Preset> presets = buildPresets();
    return presets;
}

// Each row has one cell for the option and one for each preset, in the order of the header, so the
// columns line up. Names, captions and values are escaped before they enter the HTML.
QString builtinPresetTable() {
    const std::vector<Preset>& presets = builtinPresets();
    QString table = QStringLiteral("<table id=\"preset-table\">\n<tr><th>Option</th>");
    for (const Preset& preset : presets)
        table += QStringLiteral("<th>%1</th>").arg(preset.name.toHtmlEscaped());
    table += QStringLiteral("</tr>\n");
    for (const VideoPage& page : videoPages()) {
        // The heading spans the option column and the presets: with three presets, colspan is 4.
        // The caption is put in last, so a percent sign in it is not taken for a placeholder.
        table += QStringLiteral("<tr><th colspan=\"%1\">%2</th></tr>\n")
                     .arg(presets.size() + 1)
                     .arg(page.caption.toHtmlEscaped());
        for (int index : presetEntries({page.name})) {
            const CatalogueEntry& entry = optionsCatalogue()[size_t(index)];
            table += QStringLiteral("<tr><td>%1</td>").arg(entryLabel(entry).toHtmlEscaped());
            for (const Preset& preset : presets) {
                // No texts means the preset does not set this option. A camera option thus shows
                // its value under "Game defaults" and "kept as it is" under the other two.
                const std::optional<QStringList> texts = preset.texts(entry);
                const QString shown =
                    texts ? valueDisplay(entry, *texts) : QStringLiteral("kept as it is");
                table += QStringLiteral("<td>%1</td>").arg(shown.toHtmlEscaped());
            }
            table += QStringLiteral("</tr>\n");
        }
    }
    return table + QStringLiteral("</table>\n");
}
