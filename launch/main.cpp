#include "autostart_entry.h"
#include "display_check.h"
#include "find_game_report.h"
#include "game_install_chooser.h"
#include "GRVLaunch1.h"
#include "linux_services.h"
#include "login_manager_reboot.h"
#include "starter_stores.h"
#include "svg_images.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The report of where the game was looked for needs no display.
    if (asksForFindGame(argc, argv))
        return printFindGameReport();
    exitWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GRVLaunch"));
    QApplication::setWindowIcon(svgIcon(QStringLiteral(":/launch/icons/grvlaunch.svg")));

    LinuxServices services(requestLoginManagerReboot);
    // Several installs of the game and none chosen: the player picks one. Not
    // at the login an armed start runs: that run knows its place, and a
    // question there would keep the game from starting.
    if (!AutostartEntry::armedPlace())
        askForGameInstallAtStart(services, runInstallChooserModally);
    StarterStores stores(services);
    Form1 form(services, *stores.settings, stores.systemIni);
    form.create();
    // The shell role ends during creation, before the event loop runs.
    if (services.endRequested())
        return 0;
    form.show();
    const int result = app.exec();
    stores.settings->UpdateFile();
    return result;
}
