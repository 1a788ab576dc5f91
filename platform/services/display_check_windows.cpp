// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows session always has its desktop: nothing to check.
#include "services/display_check.h"

bool displayReachable(const QStringList&, const QProcessEnvironment&) {
    return true;
}

void exitWithoutDisplay(int, char**) {}
