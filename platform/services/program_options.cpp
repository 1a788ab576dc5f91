// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/program_options.h"
#include "services/translations.h"

#include "services/terminal_output.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

QString calledAs(const QStringList& arguments, const ProgramAbout& about) {
    return arguments.isEmpty() ? about.name : QFileInfo(arguments.first()).fileName();
}

const char* const licenceNotice =
    "Copyright (C) 2026 The Gravenmoor tools developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Qt's own options, which QApplication takes from the command line, with one
// dash or two: those followed by a value (also written name=value), and the
// switches.
const QStringList qtValueOptions = {
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("geometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("icon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("title"),
    QStringLiteral("session"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("display"),
    QStringLiteral("name"),
    QStringLiteral("visual"),
    QStringLiteral("qmljsdebugger"),
};
const QStringList qtSwitches = {
    QStringLiteral("reverse"), QStringLiteral("testability"), QStringLiteral("widgetcount"),
    QStringLiteral("nograb"),  QStringLiteral("dograb"),
};

// The arguments without Qt's own options and their values.
QStringList withoutQtOptions(const QStringList& arguments) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || argument.size() < 2 || !argument.startsWith(QLatin1Char('-')) ||
            argument == QLatin1String("--")) {
            rest << argument;
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (equals >= 0 ? qtValueOptions.contains(name.left(equals)) : qtSwitches.contains(name))
            continue;
        if (equals < 0 && qtValueOptions.contains(name) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        rest << argument;
    }
    return rest;
}

// The texts of this file, and the descriptions the programs hand over, in
// the language installed.
QString translated(const QString& text) {
    return QCoreApplication::translate("ProgramOptions", text.toUtf8().constData());
}

// The parser's help, its usage line naming the command as it was called
// (grvtuner, not GRVTuner).
QString usageText(const QCommandLineParser& parser, const QStringList& arguments,
                  const ProgramAbout& about) {
    QString text = parser.helpText();
    // "Usage: ", in Qt's own words in the language installed: named through
    // variables, so that lupdate leaves Qt's text to Qt's catalogue.
    static const char qtContext[] = "QCommandLineParser";
    static const char qtUsage[] = "Usage: %1";
    const QString usage = QCoreApplication::translate(qtContext, qtUsage).arg(QString());
    if (text.startsWith(usage)) {
        const qsizetype end = text.indexOf(QLatin1Char(' '), usage.size());
        text.replace(usage.size(), end - usage.size(), calledAs(arguments, about));
    }
    return text;
}

} // namespace

std::optional<int> answerCommandLine(const QStringList& arguments, const ProgramAbout& about,
                                     QTextStream& out, QTextStream& err,
                                     const QList<AnsweredOption>& more) {
    QCoreApplication::setApplicationName(about.name);
    QCoreApplication::setApplicationVersion(QStringLiteral(GRV_VERSION));

    QCommandLineParser parser;
    // Qt's own options take one dash (-reverse, -stylesheet); read as bundles of
    // letters they would hold -v or -h and be answered here.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(translated(about.description));
    // Qt's own help option would also offer --help-all, whose Qt options need a
    // QApplication, which is what is avoided here.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("ProgramOptions", "Shows this help and exits."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("ProgramOptions", "Shows the version and licence and exits."));
    parser.addOption(help);
    parser.addOption(version);
    for (const AnsweredOption& option : more) {
        QCommandLineOption shown = option.option;
        shown.setDescription(translated(shown.description()));
        parser.addOption(shown);
    }
    // A mistyped option must not open the window (GRVBinder would make its
    // copies at once): anything but Qt's own options is ours to refuse.
    QString refused;
    if (!parser.parse(withoutQtOptions(arguments)))
        refused = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        refused = QCoreApplication::translate("ProgramOptions", "Unexpected argument '%1'.")
                      .arg(parser.positionalArguments()[0]);
    if (!refused.isEmpty()) {
        err << calledAs(arguments, about) << ": " << refused << '\n'
            << usageText(parser, arguments, about);
        err.flush();
        return 2;
    }

    if (parser.isSet(help)) {
        out << usageText(parser, arguments, about);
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
    const std::unique_ptr<QIODevice> errors = openTerminalOutput(TerminalStream::Errors);
    QTextStream out(terminal.get());
    QTextStream err(errors.get());
    if (argc < 2)
        return answerCommandLine(arguments, about, out, err, more);
    // The answer in the user's language: the catalogues are installed in an
    // application of Qt Core alone, gone before the window's is made.
    int coreArgc = 1;
    const QCoreApplication core(coreArgc, argv);
    const auto translations = useSystemLanguage();
    return answerCommandLine(arguments, about, out, err, more);
}
