// SPDX-License-Identifier: GPL-3.0-or-later
// Windows cannot lock a folder: a mutex of the session named after the
// folder's identity (volume and file index, so every spelling of the path
// is the same folder) does it, and the system drops it with the process.
#include "folder_lock.h"

#include <QDir>

#include <windows.h>

FolderLock::~FolderLock() {
    unlock();
}

bool FolderLock::tryLock(const QString& folder) {
    unlock();
    const HANDLE dir =
        CreateFileW(QDir::toNativeSeparators(folder).toStdWString().c_str(), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (dir == INVALID_HANDLE_VALUE)
        return true;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(dir, &info);
    CloseHandle(dir);
    if (!known)
        return true;
    const QString name = QStringLiteral("Local\\gravenmoor-tools-folder-%1-%2-%3")
                             .arg(info.dwVolumeSerialNumber, 8, 16, QLatin1Char('0'))
                             .arg(info.nFileIndexHigh, 8, 16, QLatin1Char('0'))
                             .arg(info.nFileIndexLow, 8, 16, QLatin1Char('0'));
    const HANDLE mutex = CreateMutexW(nullptr, TRUE, name.toStdWString().c_str());
    if (!mutex)
        return true;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    fd_ = qintptr(mutex);
    return true;
}

void FolderLock::unlock() {
    if (fd_ == -1)
        return;
    const HANDLE mutex = HANDLE(fd_);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    fd_ = -1;
}
