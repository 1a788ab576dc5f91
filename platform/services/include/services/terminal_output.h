// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <QIODevice>

enum class TerminalStream { Output, Errors };

// Where the options answered on the terminal write: standard output, or
// standard error for a refusal. A windowed Windows program has neither unless
// it was started with one (a pipe, a file): it then writes to the console of
// the program that started it, attached at the first write, so a start
// without such an option never takes a console.
std::unique_ptr<QIODevice> openTerminalOutput(TerminalStream stream = TerminalStream::Output);
