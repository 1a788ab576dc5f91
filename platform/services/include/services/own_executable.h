// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The running program's full path, even where Qt gives none (a path that is
// not valid UTF-8 on Linux).
QString runningExecutablePath();
