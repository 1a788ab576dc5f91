// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/file_attributes.h"

#include <QDir>

#include <windows.h>

namespace {
constexpr DWORD dosFlags = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
}

bool setDosAttributes(const QString& path, int attributes) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const DWORD now = GetFileAttributesW(name.c_str());
    if (now == INVALID_FILE_ATTRIBUTES)
        return false;
    // Only the hidden and system flags change; read-only, archive and the rest stay.
    DWORD wanted = (now & ~dosFlags) | (DWORD(attributes) & dosFlags);
    if (wanted == 0)
        wanted = FILE_ATTRIBUTE_NORMAL;
    return wanted == now || SetFileAttributesW(name.c_str(), wanted);
}

int dosAttributes(const QString& path) {
    const DWORD now = GetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str());
    return now == INVALID_FILE_ATTRIBUTES ? 0 : int(now & dosFlags);
}
