// SPDX-License-Identifier: GPL-3.0-or-later
// The watch of a try's record: an exclusive flock on the record, which the
// kernel lets go with the process that holds it.
#include "trial/trial_record.h"

#include <fcntl.h>
#include <QFile>
#include <sys/file.h>
#include <unistd.h>

namespace {

int openRecord(const QString& folder) {
    return open(QFile::encodeName(trialRecordPath(folder)).constData(),
                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

} // namespace

std::unique_ptr<TrialWatch> TrialWatch::take(const QString& folder) {
    const int fd = openRecord(folder);
    if (fd < 0)
        return nullptr;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<TrialWatch>(new TrialWatch(fd));
}

TrialWatch::~TrialWatch() {
    close(int(held_));
}

bool trialWatchedElsewhere(const QString& folder) {
    const int fd = openRecord(folder);
    if (fd < 0)
        return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return held;
}
