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
    QUrl url;                 // Open: handed to the desktop's opener
};

// A fixed command line: "start X" opens X (an absolute path as a local file,
// anything else as an address); otherwise it is split at blanks into program
// and arguments.
CommandStart commandStartFor(const QString& commandLine);

// One program path, whole, run in its own folder.
CommandStart programStartFor(const QString& programPath);
