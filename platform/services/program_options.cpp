// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/program_options.h"

#include "services/terminal_output.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

const char* const licenceNotice =
    "Copyright (C) 2026 The Gravenmoor tools developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

} // namespace

std::optional<int> answerCommandLine(const QStringList& arguments, const ProgramAbout& about,
                                     QTextStream& out, const QList<AnsweredOption>& more) {
    QCoreApplication::setApplicationName(about.name);
    QCoreApplication::setApplicationVersion(QStringLiteral(GRV_VERSION));

    QCommandLineParser parser;
    // Qt's own options take one dash (-reverse, -stylesheet); read as bundles of
    // letters they would hold -v or -h and be answered here.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(about.description);
    // Qt's own help option would also offer --help-all, whose Qt options need a
    // QApplication, which is what is avoided here.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and licence and exits."));
    parser.addOption(help);
    parser.addOption(version);
    for (const AnsweredOption& option : more)
        parser.addOption(option.option);
    // Unknown options are not an error: they are the window system's.
    parser.parse(arguments);

    if (parser.isSet(help)) {
        // The usage line names the command as it was called (grvtuner, not GRVTuner).
        QString text = parser.helpText();
        const QString called =
            arguments.isEmpty() ? about.name : QFileInfo(arguments.first()).fileName();
        const QString usage = QStringLiteral("Usage: ");
        if (text.startsWith(usage)) {
            const qsizetype end = text.indexOf(QLatin1Char(' '), usage.size());
            text.replace(usage.size(), end - usage.size(), called);
        }
        out << text;
        out.flush();
        return 0;
    }
    if (parser.isSet(version)) {
        out << about.name << ' ' << GRV_VERSION << '\n' << licenceNotice;
        out.flush();
        return 0;
    }
    for (const AnsweredOption& option : more)
        if (parser.isSet(option.option))
            return option.answer(out);
    return std::nullopt;
}

std::optional<int> answerCommandLine(int argc, char** argv, const ProgramAbout& about,
                                     const QList<AnsweredOption>& more) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const std::unique_ptr<QIODevice> terminal = openTerminalOutput();
    QTextStream out(terminal.get());
    return answerCommandLine(arguments, about, out, more);
}
