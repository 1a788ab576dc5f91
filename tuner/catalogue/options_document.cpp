// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/options_document.h"

#include "services/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Remembers options.ini as a cleaned path and a byte snapshot, and answers a save's questions from
// that record. load and saved update it; refusal, changedOnDisk and backupFor only read it, so
// saved must follow a save. Paths all come from pathIn, which lets them be compared as strings.
QString OptionsDocument::pathIn(const QString& folder) {
    return QDir::cleanPath(folderJoin(folder, QStringLiteral("options.ini")));
}

bool OptionsDocument::load(const QString& folder, const std::function<bool()>& load) {
    knownPath_ = pathIn(folder);
    knownBytes_ = optionsBytes(folder);
    loaded_ = load();
    return loaded_;
}

std::optional<QString> OptionsDocument::refusal(const QString& folder) const {
    const QString options = pathIn(folder);
    // Without the savedInto_ test, a second save into a file this session created would be
    // refused.
    if (loaded_ || !QFileInfo(options).isFile() || options == savedInto_)
        return std::nullopt;
    return QCoreApplication::translate(
               "OptionsDocument",
               "%1 has not been loaded: saving now would replace its options with the ones "
               "shown, which are not its own. Choose its folder again with the button beside "
               "the folder field, or type it and leave the field, to load it first.")
        .arg(options);
}

bool OptionsDocument::changedOnDisk(const QString& folder) const {
    // None and bytes compare unequal, so a file created or deleted since counts as changed;
    // another folder gives false.
    return pathIn(folder) == knownPath_ && optionsBytes(folder) != knownBytes_;
}

Backup OptionsDocument::backupFor(const QString& folder) const {
    return backedUp_.contains(pathIn(folder)) ? Backup::Keep : Backup::Make;
}

void OptionsDocument::saved(const QString& folder, const std::optional<QByteArray>& bytes,
                            bool wrote) {
    knownPath_ = pathIn(folder);
    knownBytes_ = bytes;
    // Nothing was replaced, so the first real write still gets its backup.
    if (!wrote)
        return;
    backedUp_.insert(knownPath_);
    if (!loaded_)
        savedInto_ = knownPath_;
}
