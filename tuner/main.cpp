#include "display_check.h"
#include "error_handler.h"
#include "find_game_report.h"
#include "game_install_chooser.h"
#include "GRVTuner1.h"
#include "linux_services.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The report of where the game was looked for needs no display.
    if (asksForFindGame(argc, argv))
        return printFindGameReport();
    exitWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GRVTuner"));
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
