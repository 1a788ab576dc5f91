// SPDX-License-Identifier: GPL-3.0-or-later
#include "GRVLaunch1.h"
#include "start_role.h"
#include "starter_stores.h"
#include "system_restart.h"

#include "desktop/system_services.h"
#include "services/autostart_entry.h"
#include "services/display_check.h"
#include "services/find_game_report.h"
#include "services/program_options.h"
#include "services/translations.h"
#include "widgets/game_install_chooser.h"
#include "widgets/svg_images.h"

#include "widgets/screen_reader_support.h"

#include <QApplication>

namespace {

const ProgramAbout about = {
    QStringLiteral("GRVLaunch"),
    QStringLiteral(QT_TRANSLATE_NOOP(
        "ProgramOptions",
        "Starts the game Gravenmoor in place of the desktop shell after a restart."))};

} // namespace

int main(int argc, char* argv[]) {
    // Answered on the terminal, with no display and no window.
    if (const auto answered = answerCommandLine(argc, argv, about, {findGameOption()}))
        return *answered;
    exitWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    // The windows and Qt's own texts in the language the system asks for.
    const auto translations = useSystemLanguage();
    installScreenReaderSupport();
    QApplication::setWindowIcon(svgIcon(QStringLiteral(":/launch/icons/grvlaunch.svg")));

    SystemServices services(requestSystemRestart);
    // Several installs of the game and none chosen: the player picks one. Not
    // at the login an armed start runs: that run knows its place, and a
    // question there would keep the game from starting.
    if (!AutostartEntry::isArmed())
        askForGameInstallAtStart(services, runInstallChooserModally);
    StarterStores stores(services);
    // The login an armed start runs ends here, before any window.
    launch::StartRole start(services, *stores.settings, stores.systemIni);
    if (start.run())
        return 0;
    launch::Form1 form(services, *stores.settings, stores.systemIni);
    form.create(start);
    form.show();
    const int result = app.exec();
    stores.settings->UpdateFile();
    return result;
}
