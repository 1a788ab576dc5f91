#include "error_handler.h"
#include "GRVTuner1.h"
#include "linux_services.h"
#include "program_options.h"

#include <QApplication>

namespace {

const ProgramAbout about = {
    QStringLiteral("GRVTuner"),
    QStringLiteral("Edits the options of the game Gravenmoor and tunes the system for it.")};

} // namespace

int main(int argc, char** argv) {
    if (const auto answered = answerCommandLine(argc, argv, about))
        return *answered;
    QApplication app(argc, argv);
    LinuxServices services;

    // The window makes the preset window with its page; "Save..." shows it.
    frmGRV window(services, showPresetWindowModally);
    runGuarded(services, [&window] { window.FormCreate(); });

    if (services.endRequested())
        return 0;
    window.show();
    return app.exec();
}
