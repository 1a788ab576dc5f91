// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/own_executable.h"

#include <QCoreApplication>
#include <unistd.h>

QString runningExecutablePath() {
    const QString path = QCoreApplication::applicationFilePath();
    if (!path.isEmpty())
        return path;
    // Qt gives nothing for a path that is not valid UTF-8; the kernel's own,
    // decoded with stand-ins for the bad bytes, still names the folder.
    char target[4096];
    const ssize_t size = readlink("/proc/self/exe", target, sizeof target);
    return size > 0 ? QString::fromUtf8(target, size) : QString();
}
