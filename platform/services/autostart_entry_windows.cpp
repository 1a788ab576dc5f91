// SPDX-License-Identifier: GPL-3.0-or-later
// The next login armed as Windows reads it. Since Windows NT the [boot] shell
// line of system.ini is mapped to the registry and the file is never read at
// a login, so a write into it arms nothing. The per-user Shell value under
// Winlogon is what a login runs in place of Explorer, on every Windows a
// player has; unlike a RunOnce entry, which Explorer itself runs once it is
// up, it keeps the desktop shell from starting, as the starter promises.
//
// The starter's own system.ini (in the settings root) still holds the shell
// line that tells its two roles apart. The Armed key says what was written:
// the value is the starter's own only while it is exactly that, so a value
// the player set is never removed, and an arming undone by hand (the value
// deleted or changed) counts as disarmed, as a removed entry does on Linux.
#include "services/autostart_entry.h"
#include "services/winlogon_shell.h"

#include "profile/app_error.h"
#include "services/windows_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString ownValue = QStringLiteral("Shell written");
const QString previousValue = QStringLiteral("Shell before");
const QString windowsValue = QStringLiteral("Windows Folder");
const QString gameValue = QStringLiteral("Game Folder");
const QString programValue = QStringLiteral("Program");

QString& registryBase() {
    static QString base;
    return base;
}

WindowsRegistry registry() {
    return WindowsRegistry(registryBase());
}

QString commandOf(const QString& program) {
    return QLatin1Char('"') + QDir::toNativeSeparators(program) + QLatin1Char('"');
}

// What the starter wrote, while the Winlogon value still holds it.
bool armedHere(const WindowsRegistry& r) {
    const std::optional<QString> written = r.userValue(WinlogonShell::armedKey, ownValue);
    return written && r.userValue(WinlogonShell::winlogonKey, WinlogonShell::shellValue) == written;
}

} // namespace

namespace WinlogonShell {
void setRegistryBase(const QString& base) {
    registryBase() = base;
}
} // namespace WinlogonShell

namespace AutostartEntry {

QString path() {
    return QStringLiteral("HKEY_CURRENT_USER\\") + registry().fullPath(WinlogonShell::winlogonKey) +
           QStringLiteral("\\") + WinlogonShell::shellValue;
}

QString linkPath() {
    return {};
}

bool isPlainPath(const QString& path) {
    return QFileInfo(path).isAbsolute() && !path.contains(QLatin1Char('"'));
}

QString execValue(const QString& plainPath) {
    return commandOf(plainPath);
}

QByteArray contents(const QString& exec, const ArmedPlace&) {
    return exec.toUtf8();
}

void checkProgram(const QString& program) {
    if (program.isEmpty() || !QFileInfo(program).isFile() || !isPlainPath(program))
        throw AppError(QCoreApplication::translate(
                           "AutostartEntry", "GRVLaunch cannot be armed from %1: start it from its "
                                             "installed folder.")
                           .arg(QDir::toNativeSeparators(program)));
}

void write(const QString& program, const ArmedPlace& place) {
    const WindowsRegistry r = registry();
    const QString command = commandOf(program);
    // What was there is kept once, when the arming starts, not over an arming of its own.
    if (!armedHere(r)) {
        r.removeKey(WinlogonShell::armedKey);
        if (const std::optional<QString> before =
                r.userValue(WinlogonShell::winlogonKey, WinlogonShell::shellValue))
            r.write(WinlogonShell::armedKey, previousValue, *before);
    }
    r.write(WinlogonShell::armedKey, windowsValue, place.windowsFolder);
    r.write(WinlogonShell::armedKey, gameValue, place.gameFolder);
    r.write(WinlogonShell::armedKey, programValue, program);
    r.write(WinlogonShell::armedKey, ownValue, command);
    // Last: the login is armed only once everything it needs is kept.
    r.write(WinlogonShell::winlogonKey, WinlogonShell::shellValue, command);
}

std::optional<ArmedPlace> armedPlace() {
    const WindowsRegistry r = registry();
    if (!armedHere(r))
        return std::nullopt;
    return ArmedPlace{r.userValue(WinlogonShell::armedKey, windowsValue).value_or(QString()),
                      QString(),
                      r.userValue(WinlogonShell::armedKey, gameValue).value_or(QString())};
}

bool isArmed() {
    return armedHere(registry());
}

QString armedProgram() {
    const WindowsRegistry r = registry();
    return armedHere(r) ? r.userValue(WinlogonShell::armedKey, programValue).value_or(QString())
                        : QString();
}

// The Startup folder holds no entry of the starter's on Windows.
bool isOwnEntry(const QString&) {
    return false;
}

QString nameOf(const QString& file) {
    const QFileInfo info(file);
    for (const char* shortcut : {"lnk", "url", "pif"})
        if (info.suffix().compare(QLatin1String(shortcut), Qt::CaseInsensitive) == 0)
            return info.completeBaseName();
    return {};
}

QString changeNotice() {
    return QCoreApplication::translate("AutostartEntry", "Changes the registry: see Help to undo.");
}

QFileInfoList startupFolderFiles(const QString& folder) {
    // Qt takes a shortcut for what it leads to, and leaves one out that leads
    // to nothing or to a folder: System brings those back, folders stay out.
    QFileInfoList files;
    for (const QFileInfo& info :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (info.isShortcut() || info.isFile())
            files.append(info);
    return files;
}

void removeOwn() {
    const WindowsRegistry r = registry();
    if (armedHere(r)) {
        const std::optional<QString> before = r.userValue(WinlogonShell::armedKey, previousValue);
        if (before)
            r.write(WinlogonShell::winlogonKey, WinlogonShell::shellValue, *before);
        else if (!r.remove(WinlogonShell::winlogonKey, WinlogonShell::shellValue))
            throw AppError(
                QCoreApplication::translate("AutostartEntry", "Unable to remove %1").arg(path()));
    }
    if (!r.removeKey(WinlogonShell::armedKey))
        throw AppError(
            QCoreApplication::translate("AutostartEntry", "Unable to remove HKEY_CURRENT_USER\\%1")
                .arg(r.fullPath(WinlogonShell::armedKey)));
}

} // namespace AutostartEntry
