// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What tests may do to the atomic and the conditional replace of
// profile/atomic_file.h: fail each step of a write, count the steps and
// syncs, and act at each point of a conditional replace. A test reaches this
// header by adding platform/profile to its include path.

#include <functional>

// Fault injection. The steps of a write, counted in the order they run:
// creating the temporary file, writing it, copying mode and attributes,
// flushing it to disk, renaming it over the target, and only when durable,
// syncing the folder; syncFile's two steps are syncing the file, then the
// folder. armWriteFault(n) restarts the count and makes the n-th step from now
// fail as the system call would; 0 disarms. writeStepsTaken() is the count
// since the last arming, so a test can run an operation once disarmed to learn
// how many steps it has, then fail each in turn. syncsTaken() counts the syncs
// of files and folders since the last arming.
void armWriteFault(int step);
int writeStepsTaken();
int syncsTaken();

// The points a conditional replace passes, in their order. A hook runs at each
// one the replace reaches (null: nothing); a replace started from inside a
// hook passes its points unseen.
enum class ReplaceStep {
    Created,         // the new file exists (unnamed where the file system allows), empty
    Filled,          // its bytes, mode, owner and attributes are written, not yet synced
    Synced,          // it is on disk
    Locked,          // this replace's turn has come
    Checked,         // the file in place was compared with what was expected
    Named,           // the new file has its scratch name beside the target
    Swapped,         // it is in place (a removal: it is gone); the scratch name holds what
                     // was there
    TakenOutChecked, // what the swap took out was compared with what was expected
    SwappedBack,     // another program's file is back in place
    Done,            // the scratch name is gone; the turn ends next
};
void setReplaceStepHook(std::function<void(ReplaceStep)> hook);
