// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// An exclusive lock on a folder, held for the object's life or until unlock().
// The kernel keeps it (a name of its own for the folder, so no lock file is
// left behind; on Windows a named mutex of the session) and drops it with the
// process however that ends: a crash never leaves the folder locked. It leaves
// the folder's own turns alone, which every save into the folder takes
// (GRVTuner's too).
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False only when another holder has the folder locked. A folder that
    // cannot be locked at all (unreadable, or a file system without locks)
    // counts as free: the lock then guards nothing, and nothing worse happens
    // than without one.
    bool tryLock(const QString& folder);
    void unlock();

private:
    // The folder's descriptor; on Windows the handle of the lock's mutex.
    qintptr fd_ = -1;
};
