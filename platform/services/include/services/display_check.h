// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// Whether the windows can open: false when the platform plugin Qt would load
// for these arguments and this environment needs an X or Wayland display and
// neither DISPLAY nor WAYLAND_DISPLAY is set.
bool displayReachable(const QStringList& arguments, const QProcessEnvironment& environment);

// Says so on stderr and ends the program with 1 when the windows cannot
// open; without it Qt aborts with advice to reinstall. Call it before the
// QApplication is made.
void exitWithoutDisplay(int argc, char** argv);
