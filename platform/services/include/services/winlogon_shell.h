// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How the next login is armed on Windows (autostart_entry_windows.cpp): the
// per-user Shell value of the Winlogon key below HKEY_CURRENT_USER, which
// Windows runs at a login in place of the desktop shell; what the starter wrote there, and what was
// there before, is kept in its own key, GRVLaunch\Armed.
namespace WinlogonShell {

inline const QString winlogonKey =
    QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon");
inline const QString shellValue = QStringLiteral("Shell");
inline const QString armedKey = QStringLiteral("GRVLaunch\\Armed");

// Tests put every key below a key of their own (see WindowsRegistry).
void setRegistryBase(const QString& base);

} // namespace WinlogonShell
