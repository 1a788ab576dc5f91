// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/paths.h"

#include "profile/app_error.h"

#include <QDir>
#include <QFileInfo>

QString registryFilePath() {
    return folderJoin(settingsRoot(), QStringLiteral("registry.ini"));
}

void makeParentFolder(const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw AppError::unableToWrite(path);
}

// Without any slash lastIndexOf gives -1, so left(0) returns empty text; "/opt/grv/tuner" gives
// "/opt/grv/".
QString folderOfExecutable(const QString& executablePath) {
    return executablePath.left(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
}
