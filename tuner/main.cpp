// SPDX-License-Identifier: GPL-3.0-or-later
#include "GRVTuner1.h"

#include "desktop/system_services.h"
#include "services/display_check.h"
#include "services/error_handler.h"
#include "services/find_game_report.h"
#include "services/program_options.h"
#include "services/translations.h"
#include "widgets/game_install_chooser.h"
#include "widgets/screen_reader_support.h"

#include <QApplication>

namespace {

const ProgramAbout about = {
    QStringLiteral("GRVTuner"),
    QStringLiteral(QT_TRANSLATE_NOOP(
        "ProgramOptions",
        "Edits the options of the game Gravenmoor and tunes the system for it."))};

} // namespace

int main(int argc, char** argv) {
    // Answered on the terminal, with no display and no window.
    if (const auto answered = answerCommandLine(argc, argv, about, {findGameOption()}))
        return *answered;
    exitWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    // The windows and Qt's own texts in the language the system asks for.
    const auto translations = useSystemLanguage();
    installScreenReaderSupport();
    SystemServices services;
    // Several installs of the game and none chosen: the player picks one.
    askForGameInstallAtStart(services, runInstallChooserModally);

    // The window makes the preset window with its page; "Save..." shows it.
    tuner::frmGRV window(services, showPresetWindowModally);
    runGuarded(services, [&window] { window.FormCreate(); });

    if (services.endRequested())
        return 0;
    window.show();
    return app.exec();
}
