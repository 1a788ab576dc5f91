// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>

// True for X: and X:\... (either separator): a path on one of a Wine prefix's drives.
bool isDrivePath(const QString& path);

// True for the forms Windows gives a folder: a drive path, a UNC path
// (\\server\share), and either of them after \\?\. Anything else (".",
// "/etc", "Games") is no folder of Windows'.
bool isWindowsFolderPath(const QString& path);

// The Linux path of a drive path as a program in the Wine prefix sees it:
// X:\a\b is the target of <prefix>/dosdevices/x: followed by a/b, each part
// matched without regard to case (the exact name first, else the first in
// code-unit order of the names that match, else the part as written), one
// lookup for each part; . and .. are resolved and each part's trailing dots
// and blanks dropped, as Windows does, except after \\?\ (trailing dots
// kept; . and .. resolved all the same, never above the drive). When the drive has no
// link, or its link loops or leads nowhere, the path below dosdevices is
// given as written, so that it reads as missing. A prefix without a
// dosdevices folder has C: alone, its drive_c. Paths of other forms (UNC,
// Linux paths) come back unchanged.
QString linuxPathInPrefix(const QString& prefix, const QString& windowsPath);

// The file a drive path names for a program whose files lie at near: on Linux
// the drive path in the Wine prefix that holds near, empty when none does; on
// Windows the drive path itself.
QString drivePathSeenFrom(const QString& near, const QString& drivePath);

// The drive path a program in the Wine prefix uses for a Linux path, the
// reverse of linuxPathInPrefix: the path below the folder of the drive that
// holds it (links resolved on both sides), the deepest such drive other than
// Z: first, Z: (most often the whole file system) when no other holds it.
// Empty when no drive does.
std::optional<QString> windowsPathInPrefix(const QString& prefix, const QString& linuxPath);
