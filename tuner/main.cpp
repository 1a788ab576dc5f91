#include "error_handler.h"
#include "GRVTuner1.h"
#include "linux_services.h"

#include "screen_reader_support.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GRVTuner"));
    installScreenReaderSupport();
    LinuxServices services;

    // The window makes the preset window with its page; "Save..." shows it.
    frmGRV window(services, showPresetWindowModally);
    runGuarded(services, [&window] { window.FormCreate(); });

    if (services.endRequested())
        return 0;
    window.show();
    return app.exec();
}
