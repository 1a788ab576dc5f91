// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>

// The whole-number rule of profile files: decimal with an optional sign, or hex
// written $1F or 0x1F, leading blanks allowed. Anything else (trailing text,
// "1.5", empty, a decimal out of 32-bit range) is not a number.
std::optional<int> parseProfileInteger(const QString& text);
