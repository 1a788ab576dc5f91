// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>
#include <QStringList>
#include <sys/stat.h>

// One string value of a Wine registry file (user.reg) in Wine's text form:
//
//   WINE REGISTRY Version 2
//   [Software\\Talvenor\\Gravenmoor] 1798128274
//   #time=1dd93c077c7462e
//   "Install Path"="C:\\Games\\Gravenmoor"
//
// Read as Wine reads it: key paths and value names match without regard to
// case, a leading backslash of the key path aside; lines may start with
// blanks and have blanks round =; of a key or value given more than once the
// last wins. Plain strings, str(2): strings and hex(1):/hex(2): strings
// (UTF-16LE bytes, wrapped over lines ending in a backslash) are seen, each
// cut at its first NUL; values of other types read as missing, and so do
// strings longer than a Windows path can be (maxWindowsPath characters):
// every value the programs read is a path. The file is read once, front to
// back, keeping no more than one line of it, and never written (Wine
// rewrites these files itself). A file that is not a regular one, cannot be
// read, lacks the first line or is larger than registryFileLimit reads as
// holding nothing.
std::optional<QString> readWineRegistryString(const QString& path, const QString& keyPath,
                                              const QString& valueName);
// The same for the first of several keys that holds the value, in one pass;
// tooLarge, when given, tells whether the file was passed over for its size.
std::optional<QString> readWineRegistryString(const QString& path, const QStringList& keyPaths,
                                              const QString& valueName, bool* tooLarge = nullptr);

// All a read of the file found: the value, whether there was a regular file
// to read and whether it was passed over for its size, and the status of the
// file read (as it was opened, so a file replaced meanwhile is not mistaken
// for the one read).
struct WineRegistryRead {
    std::optional<QString> value;
    bool opened = false;
    bool tooLarge = false;
    struct stat status {};
};
WineRegistryRead readWineRegistryFile(const QString& path, const QStringList& keyPaths,
                                      const QString& valueName);

// The most characters (UTF-16 code units) of a Windows path, \\?\ form and all.
inline constexpr qsizetype maxWindowsPath = 32767;

// The largest registry file read. A prefix wineboot makes holds a system.reg
// of 1.7 MB and a user.reg of 30 KB (Wine 8); prefixes in long use grow to a
// few times that. Larger files are no prefix's own and are skipped unread.
inline constexpr qint64 registryFileLimit = 64 * 1024 * 1024;

// The text of a quoted item of such a file, from position (just after the
// opening quote) to the first unescaped close; position then points past it.
// Escapes: \\ \" \n \t \r \a \b \e \f \v, \x with one to four hex digits (one
// UTF-16 code unit), \ with one to three octal digits; any other escaped
// character stands for itself. Empty when the item does not end on its line.
std::optional<QString> wineRegistryText(const QByteArray& line, qsizetype& position, char close);
