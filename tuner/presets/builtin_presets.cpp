// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/builtin_presets.h"

#include "catalogue/catalogue_pages.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"

#include <QCoreApplication>

namespace {

// Pairs the entry's written keys with texts by position. Given two keys and one text, the second
// key is set to an empty string; surplus texts are dropped.
void setTexts(Preset& preset, const CatalogueEntry& entry, const QStringList& texts) {
    const QStringList keys = writtenKeys(entry);
    for (qsizetype k = 0; k < keys.size(); ++k)
        preset.setValue(entry.writeSection, keys[k], texts.value(k));
}

// Name and notes stay in English here, since they are the keys by which shownPresetName and
// shownPresetNotes find the translation.
Preset preset(const char* name, const char* notes) {
    Preset p;
    p.name = QString::fromLatin1(name);
    p.pages = videoPageNames();
    p.notes = QString::fromLatin1(notes).split(u'\n');
    return p;
}

// The preset of what each catalogue row says it sets (value: fastest or
// bestLooking); a row that says nothing is kept as it is.
Preset presetOf(Preset p, std::optional<QString> CatalogueEntry::*value) {
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        // An empty string still counts as a value to set; only an entry without any value is
        // skipped.
        if (const std::optional<QString>& set = entry.*value)
            setTexts(p, entry, valueTexts(entry, *set));
    }
    return p;
}

std::vector<Preset> buildPresets() {
    Preset defaults =
        preset(QT_TRANSLATE_NOOP("BuiltinPresets", "Game defaults"),
               QT_TRANSLATE_NOOP("BuiltinPresets", "Every video option as the game sets it when "
                                                   "options.ini does not name it."));
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        // Any entry can be asked for its defaults, so the filter is what keeps sound and other
        // options, and those never saved, out of this preset.
        if (entry.saved && videoPageOf(entry))
            setTexts(defaults, entry, defaultTexts(entry));
    }
    return {
        defaults,
        presetOf(preset(QT_TRANSLATE_NOOP("BuiltinPresets", "Fastest"),
                        QT_TRANSLATE_NOOP("BuiltinPresets",
                                          "For slow machines: every video option at its fastest.\n"
                                          "The camera is left as it is.")),
                 &CatalogueEntry::fastest),
        presetOf(preset(QT_TRANSLATE_NOOP("BuiltinPresets", "Best looking"),
                        QT_TRANSLATE_NOOP("BuiltinPresets",
                                          "For fast machines: every video option at its best "
                                          "looking.\nThe camera is left as it is.")),
                 &CatalogueEntry::bestLooking),
    };
}

} // namespace

// Built at the first call and kept until the program ends, so callers may hold pointers into the
// list.
const std::vector<Preset>& builtinPresets() {
    static const std::vector<Preset> presets = buildPresets();
    return presets;
}

QString shownPresetName(const Preset& preset) {
    if (!preset.builtIn())
        return preset.name;
    // Without a translation the English name comes back unchanged.
    return QCoreApplication::translate("BuiltinPresets", preset.name.toUtf8().constData());
}

QStringList shownPresetNotes(const Preset& preset) {
    if (!preset.builtIn())
        return preset.notes;
    // The translation is filed under the whole text, so the lines are joined exactly as preset()
    // split them, and split again afterwards.
    return QCoreApplication::translate("BuiltinPresets",
                                       preset.notes.join(u'\n').toUtf8().constData())
        .split(u'\n');
}

// Writes one heading row, then for each video page a caption row followed by a row for each of its
// options. The wording is the English source text, not the translated one.
QString builtinPresetTable() {
    const std::vector<Preset>& presets = builtinPresets();
    QString table = QStringLiteral("<table id=\"preset-table\">\n<tr><th>Option</th>");
    for (const Preset& preset : presets)
        table += QStringLiteral("<th>%1</th>").arg(preset.name.toHtmlEscaped());
    table += QStringLiteral("</tr>\n");
    for (const VideoPage& page : videoPages()) {
        // The caption row spans the option column and one for each preset: 4 with three presets.
        // The caption is filled in last, so a percent sign and digit in it are not taken for a
        // place to fill.
        table += QStringLiteral("<tr><th colspan=\"%1\">%2</th></tr>\n")
                     .arg(presets.size() + 1)
                     .arg(page.caption.toHtmlEscaped());
        // presetEntries gives positions in the catalogue, not entry numbers, so they index it
        // directly.
        for (int index : presetEntries({page.name})) {
            const CatalogueEntry& entry = optionsCatalogue()[size_t(index)];
            table += QStringLiteral("<tr><td>%1</td>").arg(entryLabel(entry).toHtmlEscaped());
            for (const Preset& preset : presets) {
                // No texts means the preset leaves the option alone, which differs from setting it
                // to an empty text.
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
