#include "GRVLaunch1.h"
#include "linux_services.h"
#include "login_manager_reboot.h"
#include "program_options.h"
#include "starter_stores.h"
#include "svg_images.h"

#include <QApplication>

namespace {

const ProgramAbout about = {
    QStringLiteral("GRVLaunch"),
    QStringLiteral("Starts the game Gravenmoor in place of the desktop shell after a restart.")};

} // namespace

int main(int argc, char* argv[]) {
    if (const auto answered = answerCommandLine(argc, argv, about))
        return *answered;
    QApplication app(argc, argv);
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
