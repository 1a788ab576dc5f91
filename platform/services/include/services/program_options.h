// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

// What --help and --version say about a program.
struct ProgramAbout {
    QString name;        // "GRVTuner"
    QString description; // one sentence for --help, marked for translation in
                         // the context ProgramOptions (QT_TRANSLATE_NOOP)
};

// An option answered on the terminal instead of opening the window. The answer
// writes to the stream it is given and returns the exit status. Its
// description is marked for translation in the context ProgramOptions.
struct AnsweredOption {
    QCommandLineOption option;
    std::function<int(QTextStream&)> answer;
};

// Answers --help, --version and the options in `more` before any window-system
// object exists, so they work without a display. Returns the exit status when
// one was asked for, or nothing when the program goes on to open its window.
// Qt's own options (-platform, -reverse, -style ...) are left for
// QApplication; any other option, or an argument, is refused with the usage
// on err and the status 2. Also sets the application's name and version.
std::optional<int> answerCommandLine(const QStringList& arguments, const ProgramAbout& about,
                                     QTextStream& out, QTextStream& err,
                                     const QList<AnsweredOption>& more = {});

// The same for main(): argv, answered on standard output, refused on
// standard error, in the language the system asks for.
std::optional<int> answerCommandLine(int argc, char** argv, const ProgramAbout& about,
                                     const QList<AnsweredOption>& more = {});
