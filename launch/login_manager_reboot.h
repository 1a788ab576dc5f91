// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>

// Asks the login manager over the system bus for a restart, letting it ask
// the user for permission. Empty when it accepted, else why it did not (see
// rebootRefusalReason). Only the starter's executable links this.
std::optional<QString> requestLoginManagerReboot();
