// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// True while the main thread of the process waits in poll, as an idle event
// loop does: a program started this far has built its window and waits for
// the user. A program stuck at start (opening a pipe, reading) is not there.
bool waitsInEventLoop(qint64 pid);
