// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/options_file.h"

#include "catalogue/options_catalogue.h"

#include "profile/app_error.h"
#include "profile/atomic_file.h"
#include "profile/profile_file.h"
#include "services/killed_saves.h"
#include "services/paths.h"
#include "services/registry_names.h"
#include "services/windows_services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <sys/stat.h>

namespace {
const QString optionsName = QStringLiteral("options.ini");
const QString backupName = QStringLiteral("options_backup.bak");
const QString temporaryName = QStringLiteral("options_tmp.bak");
// How often a save starts again on what another program wrote meanwhile.
constexpr int saveAttempts = 5;

std::optional<QByteArray> bytesOf(const QString& path) {
    QByteArray bytes;
    struct stat info {};
    if (!readRegularFile(nativeFileName(path), bytes, info))
        return std::nullopt;
    return bytes;
}

// What the user typed must fit the file it goes into.
void refuseTextTheFileCannotHold(const QString& target, QWidget& form) {
    ProfileFile file(target);
    const CatalogueEntry* refused =
        firstTextNotHeld(form, [&file](QStringView text) { return file.canHold(text); });
    if (!refused)
        return;
    QString field = shownCaption(*refused).trimmed();
    if (field.endsWith(u':'))
        field = field.chopped(1).trimmed();
    // What a Unicode file refuses is not text at all.
    const bool unicode = file.canHold(QStringLiteral("\u4E2D"));
    throw AppError(
        unicode ? QCoreApplication::translate("OptionsFile",
                                              "The field \"%1\" holds characters that options.ini "
                                              "cannot store. Nothing was saved.")
                      .arg(field)
                : QCoreApplication::translate("OptionsFile",
                                              "The field \"%1\" holds characters that options.ini "
                                              "cannot store: the file is written in the Windows "
                                              "Western character set. Nothing was saved.")
                      .arg(field));
}
} // namespace

QString gameFolderFromRegistry(WindowsServices& services) {
    const QString folder =
        services.readRegistryString(RegistryNames::gameKey, RegistryNames::installPath);
    return folderJoin(folder, QString());
}

void tidyAfterKilledOptionsSaves(WindowsServices& services, const QString& folder, QWidget& form) {
    // The scratch copy and the backup too: "options" is what all three begin with.
    tidyAfterKilledSaves(services, &form, folder, optionsName, QStringLiteral("options"));
}

std::optional<QByteArray> optionsBytes(const QString& folder) {
    return bytesOf(folderJoin(folder, optionsName));
}

std::optional<QString> backUpOptionsDated(const QString& folder) {
    const QString options = folderJoin(folder, optionsName);
    if (!QFileInfo(options).isFile())
        return std::nullopt;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmm"));
    QString name = QStringLiteral("options_%1.bak").arg(stamp);
    for (int counter = 2; QFileInfo(folderJoin(folder, name)).isFile(); ++counter)
        name = QStringLiteral("options_%1_%2.bak").arg(stamp).arg(counter);
    const QString target = folderJoin(folder, name);
    if (!copyFileContents(options, target))
        throw AppError::unableToWrite(target);
    return name;
}

bool loadOptions(const QString& folder, QWidget& form, const std::function<void()>& afterFirst,
                 MissingOptions missing) {
    const QString path = folderJoin(folder, optionsName);
    const bool exists = QFileInfo(path).isFile();
    if (!exists && missing == MissingOptions::LoadNothing)
        return false;
    // Reading a file that is not there reads every default and makes nothing.
    ProfileFile file(path);
    loadCatalogue(file, form, afterFirst);
    return exists;
}

QByteArray saveOptions(WindowsServices& services, const QString& folder, QWidget& form,
                       Backup backup) {
    const QString options = folderJoin(folder, optionsName);
    const QString temporary = folderJoin(folder, temporaryName);
    // The save writes into a copy of options.ini, or into what an earlier
    // failed save left behind when there is none.
    refuseTextTheFileCannotHold(QFileInfo(options).isFile() ? options : temporary, form);
    tidyAfterKilledOptionsSaves(services, folder, form);

    for (int attempt = 0; attempt < saveAttempts; ++attempt) {
        // Writing the catalogue into anything but a copy of the current file
        // would drop every line the catalogue does not know.
        std::optional<QByteArray> copied;
        if (QFileInfo(options).isFile()) {
            if (!copyFileContents(options, temporary))
                throw AppError::unableToWrite(temporary);
            copied = bytesOf(temporary).value_or(QByteArray());
        }
        if (backup == Backup::Make)
            copyFileContents(options, folderJoin(folder, backupName));

        {
            // Nothing reads the scratch copy before it replaces options.ini,
            // so the catalogue's writes reach it together, as one synced
            // replace. Syncing its folder too would make only the scratch
            // name durable.
            ProfileFile file(temporary);
            file.gatherWrites();
            saveCatalogue(file, form);
            file.commitWrites();
        }

        // The temporary file is the only complete copy of the save until it is in place.
        const std::optional<QByteArray> saved = bytesOf(temporary);
        if (!saved)
            throw AppError::unableToWrite(temporary);
        switch (replaceFileIfUnchanged(options, copied, *saved)) {
        case ReplaceOutcome::Replaced:
            QFile::remove(temporary);
            return *saved;
        case ReplaceOutcome::Failed:
            throw AppError::unableToWrite(options);
        case ReplaceOutcome::Changed:
            // Another program wrote options.ini meanwhile: the writes go again onto its content.
            break;
        }
    }
    throw AppError::unableToWrite(options);
}
