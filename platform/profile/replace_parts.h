// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the atomic replace (atomic_file.cpp) and the conditional replace
// (conditional_replace.cpp) share.

#include "profile/atomic_file.h"

#include "file_descriptor.h"
#include "hook_points.h"

#include <optional>
#include <QByteArray>
#include <sys/stat.h>

namespace replace_parts {

// ".grv-tmp-": what every scratch name holds after the target's name.
extern const QByteArray scratchMarker;
// How much of the target's name a scratch name keeps, within the 255-byte limit.
inline constexpr qsizetype keptNameLength = 200;

// One step of a write that fault injection counts; false when the armed fault
// falls on it.
bool step();
bool syncDescriptor(int fd);
bool syncFolder(const QByteArray& folder);
using hook_points::reach;

QByteArray folderOf(const QByteArray& path);
QByteArray nameOf(const QByteArray& path);
// Follows symbolic links to the file a write must replace; empty for a loop.
QByteArray resolve(const QByteArray& path);
// Opens a regular file (following links) for reading; none for anything
// else, with special set when something other than a regular file is there.
FileDescriptor openRegular(const QByteArray& path, bool* special = nullptr, qint64* size = nullptr);

// What a conditional replace's scratch name carries after its process and
// random part: the digests of the bytes it expects to take out and of the
// bytes it puts in, so that a later clean-up can tell which a file is.
QByteArray digestOf(const QByteArray& bytes);

// A temporary file beside the target, removed again unless renamed into place.
// Its name is ".<target>.grv-tmp-<pid>-<8 hex>", and a conditional replace
// adds "-<digest>-<digest>" before its swap.
class Temporary {
public:
    Temporary(const QByteArray& target, mode_t createMode);
    ~Temporary();
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int fd() const { return fd_.get(); }
    const QByteArray& path() const { return path_; }
    // Names the complete file if it has none yet.
    bool name();
    // Names the complete file "...-<tag>", where a swap may leave what it took out.
    bool nameForSwap(const QByteArray& tag);
    // The name no longer holds this file (it was swapped away); it is not removed.
    void forgetName() { path_.clear(); }
    bool isFileAt(const QByteArray& path) const;
    // Names the complete file if it has none yet (so it has a name only for
    // this instant), renames it over the target and closes it.
    bool renameOnto(const QByteArray& target);

private:
    QByteArray freshName() const;
    bool linkAs(const QByteArray& name);

    QByteArray prefix_;
    QByteArray path_;
    FileDescriptor fd_;
};

// The file a write replaces, links followed.
struct Target {
    QByteArray path;
    bool exists = false;
    struct stat old {};
};

// The target of path when the process may replace it: a regular file it may
// write, or none yet.
std::optional<Target> writableTarget(const QByteArray& path);

// Writes the whole new file into temp, with the old file's mode, owner and
// attributes, and syncs it.
bool fill(const Temporary& temp, const Target& target, const QByteArray& bytes);

} // namespace replace_parts
