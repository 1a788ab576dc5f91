// SPDX-License-Identifier: GPL-3.0-or-later
#include "hook_points.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace {

// Zero matches no step, since the count is raised before it is compared and so starts at 1.
std::atomic<int> failingStep{0};
std::atomic<int> stepCount{0};
std::atomic<int> syncCount{0};

std::mutex hookMutex;
std::function<void(ReplaceStep)> stepHook;
// Whether this thread is in a conditional replace, whose points the hook
// sees, and whether it runs a hook now.
thread_local bool inConditional = false;
thread_local bool inHook = false;

} // namespace

namespace hook_points {

bool faultFallsHere() {
    // Armed with 3, the first two calls give false, the third true, the fourth false again.
    return ++stepCount == failingStep.load();
}

void countSync() {
    ++syncCount;
}

void reach(ReplaceStep point) {
    if (!inConditional || inHook)
        return;
    std::function<void(ReplaceStep)> hook;
    {
        const std::lock_guard lock(hookMutex);
        // Copied so that the hook runs without the lock and may itself call setReplaceStepHook
        // without deadlock.
        hook = stepHook;
    }
    if (!hook)
        return;
    inHook = true;
    hook(point);
    inHook = false;
}

// The exchange yields the old flag, so only a thread's outermost scope clears it.
ConditionalScope::ConditionalScope()
    : outer_(!std::exchange(inConditional, true)) {}

ConditionalScope::~ConditionalScope() {
    if (outer_)
        inConditional = false;
}

} // namespace hook_points

void armWriteFault(int step) {
    // Three separate stores, not one atomic change: arm while no write runs.
    stepCount = 0;
    syncCount = 0;
    failingStep = step;
}

int writeStepsTaken() {
    return stepCount.load();
}

int syncsTaken() {
    return syncCount.load();
}

void setReplaceStepHook(std::function<void(ReplaceStep)> hook) {
    const std::lock_guard lock(hookMutex);
    stepHook = std::move(hook);
}
