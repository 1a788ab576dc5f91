// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A Windows dialog filter ("Keymaps|*.kmp|All files|*.*") in Qt's form
// ("Keymaps (*.kmp);;All files (*)"). "*.*" becomes "*": on Linux it would
// hide files without a dot.
QString qtFileFilter(const QString& windowsFilter);
