// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows a Windows path is the path itself: there is no prefix whose
// drives lead elsewhere.
#include "services/windows_path.h"

namespace {
const QString literalMark = QStringLiteral("\\\\?\\");
}

bool isDrivePath(const QString& path) {
    if (path.size() < 2 || path[1] != QLatin1Char(':'))
        return false;
    const QChar letter = path[0].toLower();
    return letter >= QLatin1Char('a') && letter <= QLatin1Char('z') &&
           (path.size() == 2 || path[2] == QLatin1Char('\\') || path[2] == QLatin1Char('/'));
}

bool isWindowsFolderPath(const QString& path) {
    const bool literal = path.startsWith(literalMark);
    const QString rest = literal ? path.mid(literalMark.size()) : path;
    // \\srv\g counts as a share, but \\.\x does not. \\?\C:\G passes through isDrivePath once its
    // mark is cut, and \\?\UNC\srv\g through the last test.
    const bool unc = path.startsWith(QLatin1String("\\\\")) && !literal &&
                     !path.startsWith(QLatin1String("\\\\.\\"));
    return isDrivePath(rest) || unc ||
           (literal && rest.startsWith(QLatin1String("UNC\\"), Qt::CaseInsensitive));
}

QString linuxPathInPrefix(const QString&, const QString& windowsPath) {
    return windowsPath;
}

std::optional<QString> windowsPathInPrefix(const QString&, const QString& path) {
    return path;
}
