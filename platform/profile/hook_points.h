// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The state behind atomic_file_hooks.h, which the replaces of both systems
// report to.

#include "atomic_file_hooks.h"

namespace hook_points {

// Counts one step of a write; true when the armed fault falls on it.
bool faultFallsHere();
// Counts one sync of a file or a folder.
void countSync();
// Runs the test hook at a point of a conditional replace.
void reach(ReplaceStep point);

// Marks the calling thread as in a conditional replace for the hook.
class ConditionalScope {
public:
    ConditionalScope();
    ~ConditionalScope();
    ConditionalScope(const ConditionalScope&) = delete;
    ConditionalScope& operator=(const ConditionalScope&) = delete;

private:
    bool outer_;
};

} // namespace hook_points
