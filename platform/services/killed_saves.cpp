// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/killed_saves.h"

#include "profile/atomic_file.h"
#include "services/paths.h"
#include "services/windows_services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

void tidyAfterKilledSaves(WindowsServices& services, QWidget* owner, const QString& folder,
                          const QString& fileName, const QString& namePrefix) {
    const QString file = folderJoin(folder, fileName);
    QStringList kept = removeLeftoverTemporaries(folderJoin(folder, QString()), namePrefix).kept;
    const QFileInfo real(QFileInfo(file).canonicalFilePath());
    if (QFileInfo(file).isSymLink() && real.exists())
        kept += removeLeftoverTemporaries(real.path(), real.fileName()).kept;
    for (const QString& path : kept)
        services.showMessage(owner, QCoreApplication::translate(
                                        "KilledSaves",
                                        "While a save was interrupted, another program wrote %1. "
                                        "What it wrote could not be put back, since %1 was changed "
                                        "again afterwards: it is kept as %2.")
                                        .arg(fileName, path));
}
