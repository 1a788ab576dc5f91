// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/own_executable.h"

#include <QCoreApplication>
#include <QDir>

#include <windows.h>

QString runningExecutablePath() {
    const QString path = QCoreApplication::applicationFilePath();
    if (!path.isEmpty())
        return path;
    wchar_t own[32768];
    const DWORD length = GetModuleFileNameW(nullptr, own, DWORD(std::size(own)));
    return length > 0 ? QDir::fromNativeSeparators(QString::fromWCharArray(own, int(length)))
                      : QString();
}
