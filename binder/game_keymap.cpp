// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_keymap.h"

#include "profile/profile_file.h"
#include "services/paths.h"
#include "services/windows_path.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Where the game finds a keymap it is given as value; empty when nowhere.
QString keymapPath(const QString& gameFolder, const QString& value) {
    if (isDrivePath(value))
        return drivePathSeenFrom(gameFolder, value);
    // The game runs in its folder, and Windows takes either separator.
    QString path = value;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir(gameFolder).absoluteFilePath(path));
}

bool sameFile(const QString& a, const QString& b) {
    // By their real paths, in the file system's own case rule (none on Windows).
    const QFileInfo infoA(a);
    const QFileInfo infoB(b);
    if (infoA.exists() && infoB.exists())
        return infoA == infoB;
    return QString::compare(QDir::cleanPath(QFileInfo(a).absoluteFilePath()),
                            QDir::cleanPath(QFileInfo(b).absoluteFilePath()),
                            Qt::CaseInsensitive) == 0;
}

} // namespace

QString otherKeymapTheGameUses(const QString& gameFolder) {
    const QString options = folderJoin(gameFolder, QStringLiteral("options.ini"));
    if (gameFolder.isEmpty() || !QFileInfo(options).isFile())
        return {};
    const QString value = ProfileFile(options).ReadString(
        QStringLiteral("Interface"), QStringLiteral("Current_Keymap"), QString());
    if (value.trimmed().isEmpty())
        return {};
    const QString path = keymapPath(gameFolder, value.trimmed());
    // A path that could not be worked out is not compared, so its value is reported as another
    // keymap.
    if (!path.isEmpty() && sameFile(path, folderJoin(gameFolder, QStringLiteral("default.kmp"))))
        return {};
    return value.trimmed();
}
