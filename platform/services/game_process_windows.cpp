// SPDX-License-Identifier: GPL-3.0-or-later
// The running processes from a snapshot: a gm.exe whose image is the game
// folder's. Nothing is signalled; a process that may not be looked into
// (another user's) is passed over.
#include "services/game_process.h"

#include "services/paths.h"

#include <QDir>

#include <windows.h>
// After windows.h, whose types it uses.
#include <tlhelp32.h>

namespace {

const QString gameName = QStringLiteral("gm.exe");

// The long, full form of a path, so that a short name or a relative one
// compares equal to the image path the system gives.
QString comparable(const QString& path) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    wchar_t full[MAX_PATH * 4];
    DWORD length = GetFullPathNameW(name.c_str(), DWORD(std::size(full)), full, nullptr);
    if (length == 0 || length >= std::size(full))
        return QDir::toNativeSeparators(path);
    wchar_t longer[MAX_PATH * 4];
    const DWORD longLength = GetLongPathNameW(full, longer, DWORD(std::size(longer)));
    if (longLength > 0 && longLength < std::size(longer))
        return QString::fromWCharArray(longer, int(longLength));
    return QString::fromWCharArray(full, int(length));
}

QString imageOf(DWORD processId) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return {};
    wchar_t image[MAX_PATH * 4];
    DWORD length = DWORD(std::size(image));
    const bool got = QueryFullProcessImageNameW(process, 0, image, &length);
    CloseHandle(process);
    return got ? QString::fromWCharArray(image, int(length)) : QString();
}

} // namespace

bool isGameRunning(const QString& gameFolder, const QString&) {
    const QString game = comparable(folderJoin(gameFolder, gameName));
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool running = false;
    for (bool more = Process32FirstW(snapshot, &entry); more && !running;
         more = Process32NextW(snapshot, &entry)) {
        if (QString::fromWCharArray(entry.szExeFile).compare(gameName, Qt::CaseInsensitive) != 0)
            continue;
        const QString image = imageOf(entry.th32ProcessID);
        running = !image.isEmpty() && comparable(image).compare(game, Qt::CaseInsensitive) == 0;
    }
    CloseHandle(snapshot);
    return running;
}
