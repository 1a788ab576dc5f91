// SPDX-License-Identifier: GPL-3.0-or-later
// The system's own shutdown call, with the privilege it needs, which every
// user holds but which is off until a program turns it on.
#include "system_restart.h"

#include <windows.h>

#include <QCoreApplication>

namespace {

QString lastErrorText() {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, GetLastError(), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString reason = text ? QString::fromWCharArray(text).trimmed() : QStringLiteral("unknown");
    LocalFree(text);
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

bool enableShutdownPrivilege() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return false;
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    const bool found =
        LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid);
    const bool adjusted = found &&
                          AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
                          GetLastError() == ERROR_SUCCESS;
    CloseHandle(token);
    return adjusted;
}

} // namespace

std::optional<QString> requestSystemRestart() {
    if (!enableShutdownPrivilege())
        return QCoreApplication::translate("LoginRestart",
                                           "this user may not restart the computer (%1)")
            .arg(lastErrorText());
    // Not forced: programs with unsaved work may still ask their user.
    if (!ExitWindowsEx(EWX_REBOOT, SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_FLAG_PLANNED))
        return lastErrorText();
    return std::nullopt;
}
