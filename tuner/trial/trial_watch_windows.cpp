// SPDX-License-Identifier: GPL-3.0-or-later
// The watch of a try's record on Windows: an exclusive lock of a byte far
// beyond its end (so that reading it is not refused), which the system lets
// go with the process that holds it. The record stays deletable meanwhile.
#include "trial/trial_record.h"

#include <QDir>

#include <windows.h>

namespace {

constexpr DWORD lockedOffsetHigh = 0x7fffffff;

HANDLE openRecord(const QString& folder) {
    return CreateFileW(QDir::toNativeSeparators(trialRecordPath(folder)).toStdWString().c_str(),
                       GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool lock(HANDLE file) {
    OVERLAPPED at{};
    at.OffsetHigh = lockedOffsetHigh;
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at);
}

} // namespace

std::unique_ptr<TrialWatch> TrialWatch::take(const QString& folder) {
    const HANDLE file = openRecord(folder);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    if (!lock(file)) {
        CloseHandle(file);
        return nullptr;
    }
    return std::unique_ptr<TrialWatch>(new TrialWatch(qintptr(file)));
}

TrialWatch::~TrialWatch() {
    CloseHandle(HANDLE(held_));
}

bool trialWatchedElsewhere(const QString& folder) {
    const HANDLE file = openRecord(folder);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool held = !lock(file);
    CloseHandle(file);
    return held;
}
