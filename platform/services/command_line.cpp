// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/command_line.h"

#include "profile/app_error.h"
#include "services/wine_prefix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Turns a command line or a program path into a CommandStart that says what to run or open,
// without running it. commandStartFor tries the "start" verb first, then the table of Windows
// tools with desktop counterparts, and last a plain split into program and arguments.
// programStartFor takes one path whole, checks that it exists and routes it through wine when it
// lies in a Wine prefix. What cannot be started is reported by throwing AppError.
struct DesktopTool {
    QLatin1String windowsCommand;
    QStringList counterparts; // looked for on PATH in this order
};

// Built once and kept for the life of the process, so the pointers desktopToolFor hands out stay
// valid.
const QList<DesktopTool>& desktopTools() {
    static const QList<DesktopTool> tools = {
        {QLatin1String("Scandiskw"),
         {QStringLiteral("gnome-disks"), QStringLiteral("kdepartitionmanager")}},
        {QLatin1String("Defrag"), {}},
        {QLatin1String("Control sysdm.cpl"),
         {QStringLiteral("gnome-control-center"), QStringLiteral("systemsettings"),
          QStringLiteral("xfce4-settings-manager")}},
    };
    return tools;
}

const DesktopTool* desktopToolFor(const QStringList& words) {
    // Joining with single spaces makes "control   SYSDM.CPL" match too. The whole command has to
    // match: "Defrag c:" does not and is run as an ordinary program.
    const QString command = words.join(QLatin1Char(' '));
    for (const DesktopTool& tool : desktopTools())
        if (command.compare(tool.windowsCommand, Qt::CaseInsensitive) == 0)
            return &tool;
    return nullptr;
}

CommandStart desktopToolStart(const DesktopTool& tool) {
    for (const QString& name : tool.counterparts) {
        const QString found = QStandardPaths::findExecutable(name);
        if (found.isEmpty())
            continue;
        CommandStart start;
        start.kind = CommandStart::Kind::Program;
        start.program = found;
        start.subject = found;
        return start;
    }
    throw AppError(QCoreApplication::translate("CommandLine", "%1 is not available on this system.")
                       .arg(tool.windowsCommand));
}

} // namespace

CommandStart commandStartFor(const QString& commandLine) {
    CommandStart start;
    const QString line = commandLine.trimmed();
    static const QRegularExpression startVerb(QStringLiteral("^start\\s+(.*)$"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    // Runs before the split, which would lose the blanks: "start /tmp/a b" opens the one file
    // "/tmp/a b". A bare "start" does not match and is treated as a program name.
    if (const auto match = startVerb.match(line); match.hasMatch()) {
        // The rest of the line is one document or address, blanks and all.
        const QString target = match.captured(1);
        start.kind = CommandStart::Kind::Open;
        start.url = target.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(target)
                                                        : QUrl(target, QUrl::TolerantMode);
        return start;
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words = line.split(blanks, Qt::SkipEmptyParts);
    // An empty or blank line yields Kind::Nothing, not an error.
    if (words.isEmpty())
        return start;
    if (const DesktopTool* tool = desktopToolFor(words))
        return desktopToolStart(*tool);
    start.kind = CommandStart::Kind::Program;
    // Quotes have no meaning here: an argument "b c" in quotes becomes two words, each with its
    // quote.
    start.program = words.takeFirst();
    start.arguments = words;
    start.subject = start.program;
    return start;
}

namespace {

QString quotedForWindows(const QString& argument) {
    static const QRegularExpression blanksOrQuotes(QStringLiteral("[\\s\"]"));
    if (!argument.isEmpty() && !argument.contains(blanksOrQuotes))
        return argument;
    QString out = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"'))
            out += QString(backslashes * 2 + 1, QLatin1Char('\\'));
        else
            out += QString(backslashes, QLatin1Char('\\'));
        backslashes = 0;
        out += c;
    }
    out += QString(backslashes * 2, QLatin1Char('\\'));
    return out + QLatin1Char('"');
}

} // namespace

QString windowsCommandLine(const QString& program, const QStringList& arguments) {
    QString line = quotedForWindows(program);
    for (const QString& argument : arguments)
        line += QLatin1Char(' ') + quotedForWindows(argument);
    return line;
}

CommandStart programStartFor(const QString& programPath) {
    CommandStart start;
    if (programPath.isEmpty())
        return start;
    start.kind = CommandStart::Kind::Program;
    start.program = programPath;
    start.subject = programPath;
    // Windows takes either separator: C:\Games\gm.exe is a path too.
    if (!QDir::fromNativeSeparators(programPath).contains(QLatin1Char('/')))
        return start; // a bare name is looked for on PATH
    // Absolute before the change of folder, or a relative path would be looked
    // for from the program's own folder. Told as the system writes paths.
    const QFileInfo program(programPath);
    start.program = QDir::toNativeSeparators(program.absoluteFilePath());
    start.subject = start.program;
    start.workingDirectory = QDir::toNativeSeparators(program.absolutePath());
    if (!QFileInfo(start.workingDirectory).isDir())
        throw AppError(QCoreApplication::translate("CommandLine",
                                                   "Cannot start %1: the folder %2 does not exist.")
                           .arg(start.program, start.workingDirectory));
    if (!program.isFile())
        throw AppError(
            QCoreApplication::translate("CommandLine", "Cannot start %1: there is no such file.")
                .arg(start.program));

    start.winePrefix = winePrefixOf(start.program);
    if (!start.winePrefix.isEmpty()) {
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty())
            throw AppError(
                QCoreApplication::translate("CommandLine",
                                            "Wine is needed to start %1: install the package wine.")
                    .arg(start.program));
        start.arguments = {start.program};
        start.program = wine;
    }
    return start;
}
