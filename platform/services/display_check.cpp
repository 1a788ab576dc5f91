// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/display_check.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's own choice with no platform named is xcb or wayland.
bool needsDisplay(const QString& platform) {
    // Options after a colon are cut off, so "xcb:opt" counts as "xcb".
    const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed();
    return name.isEmpty() || name == QLatin1String("xcb") ||
           name.startsWith(QLatin1String("wayland"));
}

QString chosenPlatform(const QStringList& arguments, const QProcessEnvironment& environment) {
    // The command line takes precedence over the environment. The loop stops one short of the end,
    // because a switch in last place has no value after it.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == QLatin1String("-platform") ||
            arguments[i] == QLatin1String("--platform"))
            return arguments[i + 1];
    return environment.value(QStringLiteral("QT_QPA_PLATFORM"));
}

} // namespace

bool displayReachable(const QStringList& arguments, const QProcessEnvironment& environment) {
    if (!environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
        !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return true;
    // Qt tries each platform of a list in turn.
    const QStringList platforms = chosenPlatform(arguments, environment).split(QLatin1Char(';'));
    for (const QString& platform : platforms)
        if (!needsDisplay(platform))
            return true;
    return false;
}

// Returns if a display is reachable, otherwise ends the process with status 1. It works from raw
// argv, so no application object has to exist yet.
void exitWithoutDisplay(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (displayReachable(arguments, QProcessEnvironment::systemEnvironment()))
        return;
    std::fputs("No display: start it from a desktop session (DISPLAY or WAYLAND_DISPLAY is not "
               "set).\n",
               stderr);
    std::exit(1);
}
