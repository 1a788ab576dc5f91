// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <QByteArray>
#include <QString>

struct stat;

// Replaces a file's content atomically: a complete new file is written beside
// it, synced, and renamed over the old one, so a crash leaves the old or the new
// file, never a mix. The old file's mode and user.* extended attributes are kept
// (and its owner, where the process may set it); a symbolic link is followed and
// stays a link. A file the process may not write, or anything but a regular
// file (a folder, a named pipe, a device), is not replaced. With durable,
// the folder is synced too, so the rename itself survives a power cut. On
// failure nothing is changed, no temporary file is left, and false is returned;
// only a failed folder sync comes after the rename, and it leaves the new
// content in place.
//
// The temporary file is created without a name where the file system allows
// it, and is named ".<name>.grv-tmp-<random>" beside the target only from the
// moment it is complete until the rename an instant later; elsewhere it has
// that name from the start. So a process killed mid-write leaves nothing, or
// at most (killed in that instant, or on a file system without unnamed files)
// one such file: it is inert, nothing opens it, later writes never reuse its
// name, and it may be deleted at any time. The target itself is always either
// the old or the new content.
bool replaceFileContents(const QString& path, const QByteArray& bytes, bool durable = false);

// What a conditional replace found.
enum class ReplaceOutcome { Replaced, Changed, Failed };

// Replaces path with bytes as replaceFileContents does, but only while it
// still holds expected, byte for byte (nullopt: only while there is no such
// file). Changed: it held something else, which is left in place. The check
// is made on what the replace took out of place, where the file system can
// swap two files atomically (else just before the rename), so a complete write
// of another program made up to that instant is never lost. Conditional
// replaces of one file take turns, through a lock on the file in place.
ReplaceOutcome replaceFileIfUnchanged(const QString& path,
                                      const std::optional<QByteArray>& expected,
                                      const QByteArray& bytes);

// Removes what killed writes left in folder of the files whose names start
// with namePrefix (".<namePrefix>*.grv-tmp-*", regular files only). A write
// holds a lock on its temporary file as long as it may use it, so a locked one
// is left alone; so is one modified in the last minute, which a write may be
// about to lock. Returns how many were removed.
int removeLeftoverTemporaries(const QString& folder, const QString& namePrefix);

// Test seam: runs in a conditional replace once the new file is complete,
// just before it is put in place (null: nothing).
void setBeforeConditionalSwap(std::function<void()> hook);

// Copies the content of source over target the same way; an existing target
// keeps its own mode, attributes and link. A new target gets the source's
// mode less the umask, writable by its owner, and no attributes. A missing
// source, or one that is no regular file, copies nothing.
bool copyFileContents(const QString& source, const QString& target);

// Moves the complete file at from over to, replacing what is there: a rename
// on Linux; on Windows, whose rename() refuses an existing target, a replacing
// move written through. False when it cannot.
bool moveFileOver(const QString& from, const QString& to);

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

// Fault injection for tests. The steps of a write, counted in the order they
// run: creating the temporary file, writing it, copying mode and attributes,
// flushing it to disk, renaming it over the target, and only when durable,
// syncing the folder; syncFile's two steps are syncing the file, then the
// folder. armWriteFault(n)
// restarts the count and makes the n-th step from now fail as the system call
// would; 0 disarms. writeStepsTaken() is the count since the last arming, so a
// test can run an operation once disarmed to learn how many steps it has, then
// fail each in turn. syncsTaken() counts the syncs of files and folders since
// the last arming.
void armWriteFault(int step);
int writeStepsTaken();
int syncsTaken();
