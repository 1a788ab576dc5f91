// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

struct stat;

// Replaces a file's content atomically: a complete new file is written beside
// it, synced, and renamed over the old one, so a crash leaves the old or the new
// file, never a mix. The old file's mode and user.* extended attributes are
// kept, and its owner and group where the process may set them: root keeps
// both; anyone else owns the new file, and keeps its group where they are a
// member of it, so a file of a shared group stays the group's to write. A
// symbolic link is followed and stays a link. A file the process may not
// write, or anything but a regular file (a folder, a named pipe, a device), is
// not replaced. With durable, the folder is synced too, so the rename itself
// survives a power cut. On failure nothing is changed, no temporary file is
// left, and false is returned; only a failed folder sync comes after the
// rename, and it leaves the new content in place.
//
// The temporary file is created without a name where the file system allows
// it, and is named ".<name>.grv-tmp-<pid>-<8 hex>" beside the target (pid:
// the writing process) only from the moment it is complete until the rename
// an instant later; elsewhere it has that name from the start. So a process
// killed mid-write leaves nothing, or at most (killed in that instant, or on a
// file system without unnamed files) one such file, which nothing opens and
// later writes never reuse, and which removeLeftoverTemporaries deletes. The
// target itself is always either the old or the new content.
bool replaceFileContents(const QString& path, const QByteArray& bytes, bool durable = false);

// What a conditional replace found.
enum class ReplaceOutcome { Replaced, Changed, Failed };

// Replaces path with bytes as replaceFileContents does, but only while it
// still holds expected, byte for byte (nullopt: only while there is no such
// file). Changed: it held something else, which is left in place.
//
// Conditional replaces take turns: each holds an exclusive lock on the
// target's folder (flock on the folder itself, so no lock file is ever left
// behind) from its check until what follows its swap is done, and every
// process replacing through this code takes it. The new file is written and
// synced before the turn, which lasts a few reads and renames; a replace
// waits a few seconds at most for it, and fails when the folder cannot be
// locked (nor opened for reading). The kernel ends a turn with its process,
// so a replace killed at any point blocks none after it.
//
// In its turn a replace compares the file in place with expected, swaps its
// new file in (renameat2 with RENAME_EXCHANGE) and compares what the swap
// took out, since a program that takes no turns (any other program, and this
// code's plain replaces) may write at any instant. Another program's write
// that the swap took out goes straight back, swapped with the file this
// replace put in place and only while that is still there: a replace never
// renames over a file it did not put there itself, so another program's
// complete write made before the swap is never lost, nor one made after it
// (but for one made in place, after the swap, through a file it had opened
// before: that lands in the file taken out, as under any replace by rename).
// Between the swap and the look at what it took out, the file taken out has
// the scratch name ".<name>.grv-tmp-<pid>-<8 hex>-<digest>-<digest>", the
// digests being those of expected and of bytes (the first 12 hex digits of
// the SHA-256 of each): should the replace be killed there, or another program
// write over its file in that instant too, removeLeftoverTemporaries tells
// from them what the file is, and puts it back or keeps it. Where the file
// system cannot swap, the check in the turn is the last word: another
// program's write between it and the rename is lost.
ReplaceOutcome replaceFileIfUnchanged(const QString& path,
                                      const std::optional<QByteArray>& expected,
                                      const QByteArray& bytes);

// Removes path (a link's target, as a replace writes it) only while it still
// holds expected, byte for byte, in the folder's turn as a conditional
// replace takes it. Replaced: it is gone. Changed: it held something else, or
// nothing, and is left as it is; another program's write that comes between
// the check and the removal goes back in place, or, written over again in
// that instant, is what the clean-up keeps and reports.
ReplaceOutcome removeFileIfUnchanged(const QString& path, const QByteArray& expected);

// What removeLeftoverTemporaries found.
struct Leftovers {
    int removed = 0;     // scratch files of killed writes, deleted
    QStringList putBack; // targets that got back another program's file a killed swap took out
    QStringList kept;    // such files that could not go back, their target having changed
                         // since: where each now is, "<name>.kept-<yyyy-MM-dd_HHmmss>"
                         // beside its target
};

// Tidies what killed writes left in folder beside the files whose names start
// with namePrefix, in the folder's turn (see replaceFileIfUnchanged). It
// looks only at regular files of the two names this code makes, never at a
// link or a name of another pattern. A scratch file holding this code's new
// bytes goes once its process has ended and nothing holds it (a write holds
// its file as long as it may use it); one holding the bytes a finished swap
// expected goes too. One holding anything else is another program's write that
// a killed swap took out: it goes back in place while the target still holds
// that swap's bytes, else it is kept under a name no clean-up touches.
Leftovers removeLeftoverTemporaries(const QString& folder, const QString& namePrefix);

// Copies the content of source over target the same way; an existing target
// keeps its own mode, attributes and link. A new target gets the source's
// mode less the umask, writable by its owner, and no attributes. A missing
// source, or one that is no regular file, copies nothing.
bool copyFileContents(const QString& source, const QString& target);

// A path as the functions here that take one as bytes expect it: the local
// 8-bit encoding on Linux, UTF-8 on Windows (whose wide calls they use, so
// that no name goes through the ANSI code page).
QByteArray nativeFileName(const QString& path);

// Opens a regular file (following links) for reading, without blocking; -1 for
// anything else: a named pipe or a device is never opened. size, when given,
// gets the file's size as it was opened.
int openRegularFile(const QByteArray& nativePath, qint64* size = nullptr);

// Reads a whole regular file; info gets the status of the file as it was read.
// False for anything else (missing, a folder, unreadable, a named pipe or
// another special file, which is never opened).
bool readRegularFile(const QByteArray& nativePath, QByteArray& bytes, struct stat& info);

// Makes the file (following links) and its folder durable. A file that does
// not exist, or is no regular file, has nothing to sync and succeeds.
bool syncFile(const QString& path);
