// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>

// Asks the system for a restart, without forcing programs to close. Empty
// when it accepted, else why it did not. Only the starter's executable links
// this, so no test can restart the machine.
std::optional<QString> requestSystemRestart();
