// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_check.h"
#include "error_handler.h"
#include "find_game_report.h"
#include "game_install_chooser.h"
#include "GRVTuner1.h"
#include "linux_services.h"
#include "program_options.h"
#include "screen_reader_support.h"

#include <QApplication>

namespace {

const ProgramAbout about = {
    QStringLiteral("GRVTuner"),
    QStringLiteral("Edits the options of the game Gravenmoor and tunes the system for it.")};

} // namespace

int main(int argc, char** argv) {
    // Answered on the terminal, with no display and no window.
    if (const auto answered = answerCommandLine(argc, argv, about, {findGameOption()}))
        return *answered;
    exitWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    installScreenReaderSupport();
    LinuxServices services;
    // Several installs of the game and none chosen: the player picks one.
    askForGameInstallAtStart(services, runInstallChooserModally);

    // The window makes the preset window with its page; "Save..." shows it.
    frmGRV window(services, showPresetWindowModally);
    runGuarded(services, [&window] { window.FormCreate(); });

    if (services.endRequested())
        return 0;
    window.show();
    return app.exec();
}
