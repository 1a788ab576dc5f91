#include "display_check.h"
#include "error_handler.h"
#include "GRVTuner1.h"
#include "linux_services.h"

#include <QApplication>

int main(int argc, char** argv) {
    exitWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GRVTuner"));
    LinuxServices services;

    // The window makes the preset window with its page; "Save..." shows it.
    frmGRV window(services, showPresetWindowModally);
    runGuarded(services, [&window] { window.FormCreate(); });

    if (services.endRequested())
        return 0;
    window.show();
    return app.exec();
}
