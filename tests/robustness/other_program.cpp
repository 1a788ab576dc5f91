// SPDX-License-Identifier: GPL-3.0-or-later
#include "other_program.h"

#include <array>
#include <fcntl.h>
#include <unistd.h>

namespace other_program {

// Supplies the fixed contents a replace round compares whole, and performs the competing write.
// The four contents must stay different from each other, since a test tells whose write survived
// by the bytes alone. write() either truncates the target itself or fills a sibling file and
// renames it over the target.
QByteArray before() {
    return "; kept by every replace\r\n[Game]\r\nName=Caf\xe9\r\n";
}

QByteArray saved() {
    return before() + "[Saved]\r\nby=the replace\r\n";
}

QByteArray theirs() {
    return "[Other]\r\nwrite=theirs\r\n";
}

QByteArray later() {
    return "[Other]\r\nwrite=later\r\n";
}

const char* stepName(int step) {
    static constexpr std::array<const char*, stepCount> names{
        "created",           "filled",       "synced", "locked", "checked", "named", "swapped",
        "taken out checked", "swapped back", "done"};
    // Out-of-range steps such as -1 or stepCount give "none", so callers can pass "not killed"
    // unchecked.
    return step >= 0 && step < stepCount ? names[size_t(step)] : "none";
}

namespace {

bool writeAll(int fd, const QByteArray& bytes) {
    // A short write counts as failure; it is not resumed.
    return ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

} // namespace

bool write(const QByteArray& path, const QByteArray& bytes, bool inPlace) {
    if (inPlace) {
        const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool ok = fd >= 0 && writeAll(fd, bytes);
        // close() comes before ok in the test, so the descriptor is closed even after a failed
        // write.
        return (fd < 0 || close(fd) == 0) && ok;
    }
    const QByteArray own = path + ".their-new";
    const int fd = open(own.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool ok = fd >= 0 && writeAll(fd, bytes) && fsync(fd) == 0;
    return (fd < 0 || close(fd) == 0) && ok && rename(own.constData(), path.constData()) == 0;
}

} // namespace other_program
