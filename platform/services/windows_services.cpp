// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/windows_services.h"

#include "profile/app_error.h"
#include "services/registry_names.h"

#include <QCoreApplication>

// Holds the parts of WindowsServices that rest on its other operations, such as copyFile,
// gameIsRunning and confirm, along with the messages shown to the player. Failures are reported as
// AppError: copyFileOrRaise turns a false result into one that names the target.
void WindowsServices::copyFileOrRaise(const QString& source, const QString& target) {
    if (!copyFile(source, target))
        throw AppError::unableToWrite(target);
}

// Returns the error without throwing it; that is left to the caller.
AppError helpPageNotShown(const QString& page) {
    return AppError(
        QCoreApplication::translate("WindowsServices",
                                    "No web browser could be started to show the help. The help "
                                    "page is %1: open it in a web browser.")
            .arg(page));
}

// Refuses for every program, so a caller must expect the throw.
void WindowsServices::removeLoginProgram(const LoginProgram& program) {
    throw AppError(QCoreApplication::translate("WindowsServices", "%1 cannot be removed here.")
                       .arg(program.name));
}

QString WindowsServices::installPathAdvice() {
    return QCoreApplication::translate(
               "WindowsServices",
               "Put the line \"%1=<game folder>\" in the section [%2] of %3, or install "
               "the game in a Wine prefix (see Help).")
        .arg(RegistryNames::installPath, RegistryNames::gameKey, registryFilePath());
}

QString WindowsServices::noInstallFound() {
    return QCoreApplication::translate("WindowsServices",
                                       "No install of the game was found in a Wine prefix. "
                                       "GRVTuner --find-game lists the places looked at.");
}

bool WindowsServices::maySaveWhileGameRuns(QWidget* owner, const QString& gameFolder) {
    // The game writes its own settings when it ends, over whatever was saved meanwhile.
    return !gameIsRunning(gameFolder) ||
           confirm(owner,
                   QCoreApplication::translate(
                       "WindowsServices",
                       "Gravenmoor is running. Changes saved now may be overwritten "
                       "when it ends. Save anyway?"),
                   ConfirmButtons::YesNo, DefaultButton::Spares) == Answer::Yes;
}
