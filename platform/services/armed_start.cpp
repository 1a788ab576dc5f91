// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/armed_start.h"

#include "profile/profile_file.h"
#include "services/autostart_entry.h"
#include "services/paths.h"

#include <QFileInfo>

namespace {
const QString bootSection = QStringLiteral("boot");
const QString shellKey = QStringLiteral("shell");
} // namespace

namespace ArmedStart {

QString normalShell() {
    return QStringLiteral("explorer.exe");
}

QString systemIniIn(const QString& windowsFolder) {
    return folderJoin(windowsFolder, QStringLiteral("system.ini"));
}

std::optional<QString> shellLine(ProfileFile& systemIni) {
    if (!systemIni.ReadSection(bootSection).contains(shellKey, Qt::CaseInsensitive))
        return std::nullopt;
    return systemIni.ReadString(bootSection, shellKey, QString());
}

void writeShell(ProfileFile& systemIni, const QString& shell) {
    makeParentFolder(systemIni.path());
    systemIni.WriteString(bootSection, shellKey, shell);
}

void putShellLineBack(ProfileFile& systemIni, const std::optional<QString>& shell) {
    if (shell)
        systemIni.WriteString(bootSection, shellKey, *shell);
    else
        systemIni.DeleteKey(bootSection, shellKey);
}

bool namesProgram(const QString& shell, const QString& program) {
    // Arming writes the program's own path, which is the same at every start.
    return !program.isEmpty() && shell == program;
}

bool putNormalShellBack(ProfileFile& systemIni, const QString& program) {
    const std::optional<QString> shell = shellLine(systemIni);
    if (!shell || !namesProgram(*shell, program))
        return false;
    writeShell(systemIni, normalShell());
    return true;
}

void disarm(const QString& windowsFolderFound) {
    const std::optional<AutostartEntry::ArmedPlace> place = AutostartEntry::armedPlace();
    const QString path = systemIniIn(place ? place->windowsFolder : windowsFolderFound);
    const QString program = AutostartEntry::armedProgram();
    // A system.ini that is not there names nothing, and none is made.
    if (!program.isEmpty() && QFileInfo(path).isFile()) {
        ProfileFile systemIni(path);
        putNormalShellBack(systemIni, program);
    }
    AutostartEntry::removeOwn();
}

} // namespace ArmedStart
