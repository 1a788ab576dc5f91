// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/keymap_choice.h"

#include "services/windows_path.h"
#include "services/wine_prefix.h"

#include <QDir>
#include <QFileInfo>

// Tries three forms of the path in turn: bare name, Windows path, then the picked path unchanged,
// which also serves when windowsPathInPrefix() gives no value.
QString keymapText(const QString& gameFolder, const QString& pickedFile) {
    const QFileInfo file(pickedFile);
    const QString folder = QFileInfo(gameFolder).canonicalFilePath();
    // Canonical paths make a symlinked folder match. A missing folder gives an empty path, so
    // without the isEmpty() check two missing folders would compare equal.
    if (!folder.isEmpty() && QFileInfo(file.absolutePath()).canonicalFilePath() == folder)
        return file.fileName();
    const QString prefix = winePrefixOf(QDir::cleanPath(QFileInfo(gameFolder).absoluteFilePath()));
    if (prefix.isEmpty())
        return pickedFile;
    return windowsPathInPrefix(prefix, pickedFile).value_or(pickedFile);
}
