#include "options_file.h"

#include "app_error.h"
#include "options_catalogue.h"
#include "paths.h"
#include "profile_file.h"
#include "windows_services.h"

namespace {
const QString optionsName = QStringLiteral("options.ini");
const QString backupName = QStringLiteral("options_backup.bak");
const QString temporaryName = QStringLiteral("options_tmp.bak");
} // namespace

QString gameFolderFromRegistry(WindowsServices& services) {
    const QString folder = services.readRegistryString(
        QStringLiteral("\\Software\\Talvenor\\Gravenmoor"), QStringLiteral("Install Path"));
    return folderJoin(folder, QString());
}

bool loadOptions(WindowsServices& services, const QString& folder, QWidget& form,
                 const std::function<void()>& afterFirst) {
    const QString path = folderJoin(folder, optionsName);
    if (!services.fileExists(path))
        return false;
    ProfileFile file(path);
    loadCatalogue(file, form, afterFirst);
    return true;
}

void saveOptions(WindowsServices& services, const QString& folder, QWidget& form) {
    const QString options = folderJoin(folder, optionsName);
    const QString temporary = folderJoin(folder, temporaryName);

    // Writing the catalogue into anything but a copy of the current file would
    // drop every line the catalogue does not know.
    if (services.fileExists(options) && !services.copyFile(options, temporary))
        throw AppError::unableToWrite(temporary);
    services.copyFile(options, folderJoin(folder, backupName));

    {
        // Nothing reads the scratch copy before it is copied over options.ini,
        // so the catalogue's writes reach it together, as one synced replace.
        // Syncing its folder too would make only the scratch name durable.
        ProfileFile file(temporary);
        file.gatherWrites();
        saveCatalogue(file, form);
        file.commitWrites();
    }

    // The temporary file is the only complete copy of the save until this works.
    if (!services.copyFile(temporary, options))
        throw AppError::unableToWrite(options);
    services.deleteFile(temporary);
}
