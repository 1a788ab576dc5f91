// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets/preset_store.h"

#include "presets/builtin_presets.h"
#include "presets/preset_file.h"

#include "services/paths.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

// Turns a folder of .vpre files into the sorted rows of a preset chooser. The folder and the mask
// lead to presetFileNames, which keeps the matching regular files and returns bare names, so
// presetChoices must be given the same folder to open them. It puts the built-in presets first,
// adds a row for each file, settles clashing texts and sorts last. Nothing is cached between
// calls, so a changed folder shows only after both steps run again.
QString presetsFolder() {
    return folderJoin(folderJoin(dataHome(), QStringLiteral("gravenmoor-tools")),
                      QStringLiteral("presets"));
}

QString presetMask() {
    return QStringLiteral("*.vpre");
}

QStringList presetFileNames(const QString& folder) {
    QStringList names;
    for (const QString& name :
         QDir(folder).entryList({presetMask()}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // Through links too: a link to a device or a FIFO is no preset.
        struct stat info {};
        // A name whose stat fails, such as a file removed since the listing, is dropped too.
        if (::stat(QFile::encodeName(folderJoin(folder, name)).constData(), &info) == 0 &&
            S_ISREG(info.st_mode))
            names.append(name);
    }
    return names;
}

namespace {

// A name shown on one line: line breaks and other control characters of a
// file name become blanks.
QString oneLine(const QString& name) {
    // "My\nbest  mix " becomes "My best mix". A name of nothing but control characters ends up
    // empty, which makes presetChoices fall back to the file name.
    QString line = name;
    for (QChar& c : line) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            c = u' ';
    }
    return line.simplified();
}

} // namespace

std::vector<PresetChoice> presetChoices(const QString& folder, const QStringList& fileNames) {
    std::vector<PresetChoice> choices;
    for (const Preset& preset : builtinPresets())
        choices.push_back({shownPresetName(preset), preset.name, QString()});
    // Rows below this index are built-in, the rest are files. The split holds only until the sort.
    const qsizetype builtIns = qsizetype(choices.size());
    for (const QString& fileName : fileNames) {
        const QString path = folderJoin(folder, fileName);
        QString name = oneLine(readPresetName(path));
        // Cuts only the last extension: "fast.v2.vpre" gives "fast.v2".
        if (name.isEmpty())
            name = oneLine(QFileInfo(fileName).completeBaseName());
        QString display = name;
        for (qsizetype i = 0; i < builtIns; ++i) {
            const PresetChoice& builtIn = choices[size_t(i)];
            if (builtIn.name.compare(name, Qt::CaseInsensitive) == 0 ||
                builtIn.display.compare(name, Qt::CaseInsensitive) == 0)
                display += QCoreApplication::translate("PresetStore", " (mine)");
        }
        choices.push_back({display, name, path});
    }
    // Two files of one shown name are told apart by their file names.
    for (qsizetype i = builtIns; i < qsizetype(choices.size()); ++i) {
        // Texts stay unchanged while rows are compared. Were the first twin renamed at once, the
        // second would no longer find its match and would stay unmarked.
        bool shared = false;
        for (qsizetype j = builtIns; j < qsizetype(choices.size()); ++j)
            shared =
                shared || (i != j && choices[size_t(i)].display.compare(choices[size_t(j)].display,
                                                                        Qt::CaseInsensitive) == 0);
        if (shared)
            choices[size_t(i)].distinct = true;
    }
    for (PresetChoice& choice : choices) {
        if (choice.distinct)
            choice.display +=
                QStringLiteral(" (%1)").arg(oneLine(QFileInfo(choice.path).fileName()));
    }
    std::stable_sort(choices.begin(), choices.end(),
                     [](const PresetChoice& a, const PresetChoice& b) {
                         // Case decides only between texts that are otherwise equal: "Fast" comes
                         // before "fast".
                         const int folded = a.display.compare(b.display, Qt::CaseInsensitive);
                         return folded != 0 ? folded < 0 : a.display < b.display;
                     });
    return choices;
}
