// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// What a program start would do, decided without starting anything.
struct CommandStart {
    enum class Kind { Nothing, Program, Open };
    Kind kind = Kind::Nothing;
    QString program;          // Program: run directly, never through a shell
    QStringList arguments;    // Program
    QString workingDirectory; // Program: empty keeps the caller's
    QString winePrefix;       // Program: when set, WINEPREFIX for it
    QString subject;          // Program: what was asked for, for messages
    QUrl url;                 // Open: handed to the desktop's opener
};

// A fixed command line: "start X" opens X (an absolute path as a local file,
// anything else as an address); the Windows tools Scandiskw, Defrag and
// "Control sysdm.cpl" become the desktop's counterpart found on PATH;
// otherwise the line is split at blanks into program and arguments.
// Throws AppError("<name> is not available on this system.") for a Windows
// tool without a counterpart.
CommandStart commandStartFor(const QString& commandLine);

// program and its arguments as one Windows command line, each quoted so that
// CreateProcessW's reader takes them apart again as they were.
QString windowsCommandLine(const QString& program, const QStringList& arguments);

// One program path, whole, made absolute and run in its own folder; a program
// inside a Wine prefix runs as "wine <path>" with WINEPREFIX set to the prefix.
// Throws AppError when it cannot start: the folder or the file is missing, or
// Wine is needed and not on PATH.
CommandStart programStartFor(const QString& programPath);
