// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_role.h"
#include "starter_stores.h"

#include "profile/app_error.h"
#include "profile/profile_file.h"
#include "services/armed_start.h"
#include "services/error_handler.h"
#include "services/paths.h"
#include "services/registry_names.h"
#include "services/windows_services.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace launch {

StartRole::StartRole(WindowsServices& services, SettingsStore& settings, ProfileFile& systemIni)
    : services_(services)
    , settings_(settings)
    , systemIni_(systemIni) {}

bool StartRole::run() {
    runGuarded(services_, [this] { decide(); });
    return services_.endRequested();
}

void StartRole::removeEntry() {
    try {
        AutostartEntry::removeOwn();
    } catch (const AppError& error) {
        reportError(services_, error.message());
    }
}

ProfileFile& StartRole::armedSystemIni(std::optional<AutostartEntry::ArmedPlace>& armed,
                                       std::unique_ptr<ProfileFile>& opened) {
    if (!armed)
        return systemIni_;
    const QString path = ArmedStart::systemIniIn(armed->windowsFolder);
    if (!QFileInfo(path).isFile()) {
        armed.reset();
        removeEntry();
        reportError(services_,
                    QCoreApplication::translate("LoginRestart",
                                                "The next login was armed with %1, which is gone: "
                                                "nothing was started, and the autostart entry was "
                                                "removed.")
                        .arg(path));
        return systemIni_;
    }
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(systemIni_.path()).absoluteFilePath())
        return systemIni_;
    opened = std::make_unique<ProfileFile>(path);
    return *opened;
}

void StartRole::decide() {
    folder_ =
        settings_.ReadString(StarterStores::folderSection, StarterStores::folderValue, QString());
    // The login run may lack the environment the arming had (WINEPREFIX):
    // the entry says which system.ini it armed.
    std::optional<AutostartEntry::ArmedPlace> armed = AutostartEntry::armedPlace();
    std::unique_ptr<ProfileFile> opened;
    ProfileFile* ini = &armedSystemIni(armed, opened);
    const QString shell = ArmedStart::shellLine(*ini).value_or(ArmedStart::normalShell());
    if (takesLoginRole(shell)) {
        // Disarmed first, so a game that fails to start never leaves the
        // next login armed.
        ArmedStart::writeShell(*ini, ArmedStart::normalShell());
        removeEntry();
        const QString game = armed && !armed->gameFolder.isEmpty() ? armed->gameFolder : folder_;
        services_.startProgram(folderJoin(game, QStringLiteral("gm.exe")), WindowMode::Normal);
        services_.terminate();
        return;
    }
    // Disarmed elsewhere: the shell line put back by hand, which leaves the
    // entry to open this window at every login, or the entry removed or
    // switched off, which leaves the shell line to start the game at the
    // player's next start of the starter.
    ArmedStart::putNormalShellBack(*ini, services_.ownExecutablePath());
    removeEntry();
    if (folder_.isEmpty())
        folder_ = services_.readRegistryString(RegistryNames::gameKey, RegistryNames::installPath);
    finished_ = true;
}

bool StartRole::takesLoginRole(const QString& shell) {
    if (shell.toUpper() == ArmedStart::normalShell().toUpper())
        return false;
    // Naming this program with no entry the session runs, the shell line is
    // one a removed or switched-off entry left: the player started it.
    return AutostartEntry::isArmed() ||
           !ArmedStart::namesProgram(shell, services_.ownExecutablePath());
}

} // namespace launch
