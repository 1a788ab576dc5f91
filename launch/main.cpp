#include "GRVLaunch1.h"
#include "linux_services.h"
#include "login_manager_reboot.h"
#include "starter_stores.h"
#include "svg_images.h"

#include "screen_reader_support.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GRVLaunch"));
    installScreenReaderSupport();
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
