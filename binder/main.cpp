#include "binder_icons.h"
#include "error_handler.h"
#include "GRVBinder1.h"
#include "linux_services.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GRVBinder"));
    QApplication::setWindowIcon(BinderIcons::programIcon());

    LinuxServices services;
    Form1 window(services, runHotkeyDialogModally);
    // An error while opening the keymap is shown and the window opens anyway.
    runGuarded(services, [&window] { window.FormCreate(); });
    runGuarded(services, [&window] { window.createHotkeyDialog(); });
    if (services.endRequested())
        return 0;
    window.show();
    return app.exec();
}
