// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/terminal_output.h"

#include <cstdio>
#include <QFile>

// Wraps the process's own stdout or stderr; closing the QFile leaves that stream open.
std::unique_ptr<QIODevice> openTerminalOutput(TerminalStream stream) {
    auto out = std::make_unique<QFile>();
    out->open(stream == TerminalStream::Errors ? stderr : stdout, QIODevice::WriteOnly);
    return out;
}
