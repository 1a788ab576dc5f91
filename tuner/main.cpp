#include "error_handler.h"
#include "grvpreset.h"
#include "GRVTuner1.h"
#include "linux_services.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GRVTuner"));
    LinuxServices services;

    frmGRV window(services);
    runGuarded(services, [&window] { window.FormCreate(); });
    frmSavePreset preset;

    if (services.endRequested())
        return 0;
    window.show();
    return app.exec();
}
