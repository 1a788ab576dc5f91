/*
 * Gathers the presets a user can choose from, built-in ones and files alike. The file names come
 * from one folder by mask; presetChoices then reads a name from each file and sorts everything
 * together. The folder is read anew on each call, as nothing is kept.
 */
#include "preset_store.h"

#include "builtin_presets.h"
#include "paths.h"
#include "preset_file.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>

QString presetsFolder() {
    return folderJoin(folderJoin(dataHome(), QStringLiteral("gravenmoor-tools")),
                      QStringLiteral("presets"));
}

QString presetMask() {
    return QStringLiteral("*.vpre");
}

QStringList presetFileNames(const QString& folder) {
    return QDir(folder).entryList({presetMask()}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

std::vector<PresetChoice> presetChoices(const QString& folder, const QStringList& fileNames) {
    std::vector<PresetChoice> choices;
    for (const Preset& preset : builtinPresets())
        choices.push_back({preset.name, preset.name, QString()});
    const qsizetype builtIns = qsizetype(choices.size());
    for (const QString& fileName : fileNames) {
        const QString path = folderJoin(folder, fileName);
        QString name = readPresetName(path);
        if (name.isEmpty())
            name = QFileInfo(fileName).completeBaseName();
        QString display = name;
        // Only built-ins, still in front before the sort, are compared: a file named "fastest"
        // shows as "fastest (mine)", while its name stays plain.
        for (qsizetype i = 0; i < builtIns; ++i) {
            if (choices[size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0)
                display += QStringLiteral(" (mine)");
        }
        choices.push_back({display, name, path});
    }
    std::stable_sort(choices.begin(), choices.end(),
                     [](const PresetChoice& a, const PresetChoice& b) {
                         const int folded = a.display.compare(b.display, Qt::CaseInsensitive);
                         // Names that differ only in case fall back on an exact comparison: "Fast"
                         // before "fast".
                         return folded != 0 ? folded < 0 : a.display < b.display;
                     });
    return choices;
}
