// SPDX-License-Identifier: GPL-3.0-or-later
// msvcrt's stat() gives every file the inode 0 and no finer time than a
// second: the identity comes from the handle instead.
#include "file_identity.h"

#include "win32_files.h"

namespace {

qint64 ticks(const FILETIME& time) {
    return qint64((quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

FileIdentity identityOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandle(file, &info))
        return {};
    FileIdentity identity{true,
                          info.dwVolumeSerialNumber,
                          (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                          qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow),
                          {ticks(info.ftLastWriteTime), 0},
                          {}};
    // The change time also moves with a rename onto the file and with its attributes.
    if (GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic))
        identity.changed[0] = basic.ChangeTime.QuadPart;
    return identity;
}

} // namespace

FileIdentity fileIdentity(const QByteArray& nativePath, int* error) {
    // Folders too, as stat() sees them: what is there, even if it cannot be read.
    win32::Handle file(CreateFileW(win32::widePath(nativePath).c_str(), FILE_READ_ATTRIBUTES,
                                   win32::shareAll, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
        if (error)
            *error = win32::errnoOfLastError();
        return {};
    }
    return identityOf(file.get());
}

bool readFileWithIdentity(const QByteArray& nativePath, QByteArray& bytes, FileIdentity& identity) {
    const win32::Handle file = win32::openForReading(win32::widePath(nativePath));
    if (!file.valid())
        return false;
    identity = identityOf(file.get());
    return identity.exists && win32::readAll(file.get(), bytes);
}
