// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "profile/atomic_file.h"

#include "atomic_file_hooks.h"

#include <QByteArray>

// What the killed-replace test and its child share: the files of one round,
// and another program's writes, made as a program that takes no turns makes
// them.
namespace other_program {

// options.ini before the replace, and what the replace puts in its place.
QByteArray before();
QByteArray saved();
// Two writes of another program.
QByteArray theirs();
QByteArray later();

inline constexpr int stepCount = int(ReplaceStep::Done) + 1;
const char* stepName(int step);

// Writes bytes to path as another program would: a complete file of its own
// renamed over it, or in place (truncated and written, as Wine's profile
// functions do). False when the system refused.
bool write(const QByteArray& path, const QByteArray& bytes, bool inPlace);

} // namespace other_program
