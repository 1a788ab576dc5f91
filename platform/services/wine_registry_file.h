// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>
#include <QStringList>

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
// cut at its first NUL; values of other types read as missing. The file is
// read once, front to back, keeping no more than one line of it, and never
// written (Wine rewrites these files itself). A file that is not a regular
// one, cannot be read or lacks the first line reads as holding nothing.
std::optional<QString> readWineRegistryString(const QString& path, const QString& keyPath,
                                              const QString& valueName);
// The same for the first of several keys that holds the value, in one pass;
// opened, when given, tells whether there was a regular file to read.
std::optional<QString> readWineRegistryString(const QString& path, const QStringList& keyPaths,
                                              const QString& valueName, bool* opened = nullptr);

// The text of a quoted item of such a file, from position (just after the
// opening quote) to the first unescaped close; position then points past it.
// Escapes: \\ \" \n \t \r \a \b \e \f \v, \x with one to four hex digits (one
// UTF-16 code unit), \ with one to three octal digits; any other escaped
// character stands for itself. Empty when the item does not end on its line.
std::optional<QString> wineRegistryText(const QByteArray& line, qsizetype& position, char close);
