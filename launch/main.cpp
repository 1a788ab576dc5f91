#include "display_check.h"
#include "GRVLaunch1.h"
#include "linux_services.h"
#include "login_manager_reboot.h"
#include "starter_stores.h"
#include "svg_images.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    exitWithoutDisplay(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GRVLaunch"));
    QApplication::setWindowIcon(svgIcon(QStringLiteral(":/launch/icons/grvlaunch.svg")));

    LinuxServices services(requestLoginManagerReboot);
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
