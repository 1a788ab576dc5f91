// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <QIODevice>

// Where the options answered on the terminal write: standard output. A
// windowed Windows program has none unless it was started with one (a pipe,
// a file): it then writes to the console of the program that started it,
// attached at the first write, so a start without such an option never takes
// a console.
std::unique_ptr<QIODevice> openTerminalOutput();
