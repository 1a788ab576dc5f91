// SPDX-License-Identifier: GPL-3.0-or-later
// The options a program answers on the terminal, and those it leaves for Qt.
#include "services/program_options.h"
#include "services/translations.h"

#include <QTest>

// Checks how answerCommandLine splits a command line between the program and Qt. It gets the
// arguments, the program's name and description, two streams and optional further options, and
// returns an exit status, or nothing when the arguments are left for Qt. Output goes mostly to
// string-backed streams, so the printed text can be compared. Qt Test runs each test once per row
// of the _data function that bears its name. The statuses keep cases apart: 0 for help and
// version, 2 for a refusal, and a further option's own number.
class TestProgramOptions : public QObject {
    Q_OBJECT

private slots:
    void answersOrLeaves_data();
    void answersOrLeaves();
    void helpListsEveryOption();
    void refusesWhatItDoesNotKnow_data();
    void refusesWhatItDoesNotKnow();
    void aFurtherOptionIsAnswered();
    void inTheLanguageInstalled_data();
    void inTheLanguageInstalled();
};

namespace {

const ProgramAbout about = {QStringLiteral("GRVTuner"), QStringLiteral("Edits the options.")};

} // namespace

void TestProgramOptions::answersOrLeaves_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("firstLine");

    const QString usage = QStringLiteral("Usage: grvtuner [options]");
    const QString version = QStringLiteral("GRVTuner " GRV_VERSION);
    QTest::newRow("no options") << QStringList{} << false << QString();
    QTest::newRow("--help") << QStringList{"--help"} << true << usage;
    QTest::newRow("-h") << QStringList{"-h"} << true << usage;
    QTest::newRow("--version") << QStringList{"--version"} << true << version;
    QTest::newRow("-v") << QStringList{"-v"} << true << version;
    // The word offscreen has to be consumed as the value of -platform. Taken as an argument of its
    // own it would be refused, as options.ini is further down, and --version would never be
    // answered.
    QTest::newRow("after Qt's options")
        << QStringList{"-platform", "offscreen", "--version"} << true << version;
    // Read as bundled letters these would be -h or -v.
    QTest::newRow("-reverse") << QStringList{"-reverse"} << false << QString();
    QTest::newRow("-stylesheet") << QStringList{"-stylesheet", "a.qss"} << false << QString();
    // Qt accepts its options with one dash or two, and a value either as the next argument or
    // after an equals sign. The rows from here to -style= cover these spellings.
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << false << QString();
    QTest::newRow("--platform") << QStringList{"--platform", "offscreen"} << false << QString();
    QTest::newRow("-style=") << QStringList{"-style=fusion"} << false << QString();
    QTest::newRow("X display and session")
        << QStringList{"-display", ":1", "-session", "abc", "-nograb"} << false << QString();
}

void TestProgramOptions::answersOrLeaves() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, answered);
    QFETCH(QString, firstLine);

    QString text;
    QTextStream out(&text);
    QString errors;
    QTextStream err(&errors);
    // The list starts with the program's path, as argv does. Without it the first option would
    // stand where the program's name belongs. The expected usage line shows only the last part,
    // grvtuner.
    arguments.prepend(QStringLiteral("/usr/bin/grvtuner"));
    const std::optional<int> status = answerCommandLine(arguments, about, out, err);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QCOMPARE(status.has_value(), answered);
    // QCOMPARE returns from the test on a mismatch, so from here on answered also means that
    // status holds a value and may be dereferenced.
    if (answered) {
        QCOMPARE(*status, 0);
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), firstLine);
    } else {
        QVERIFY2(text.isEmpty(), qPrintable(text));
    }
}

void TestProgramOptions::helpListsEveryOption() {
    QString text;
    QTextStream out(&text);
    QTextStream err(stderr);
    const AnsweredOption extra{QCommandLineOption(QStringLiteral("find-game"),
                                                  QStringLiteral("Prints where the game is.")),
                               [](QTextStream&) {
                                   return 0;
                               }};
    answerCommandLine({QStringLiteral("grvtuner"), QStringLiteral("--help")}, about, out, err,
                      {extra});
    for (const char* line : {"Edits the options.", "-h, --help", "-v, --version", "--find-game"})
        QVERIFY2(text.contains(QLatin1String(line)), line);
    // QCommandLineParser::addHelpOption brings --help-all along with --help, so this fails if the
    // help option is added that way.
    QVERIFY2(!text.contains(QLatin1String("--help-all")),
             "offers Qt's options, which need a display");
}

void TestProgramOptions::refusesWhatItDoesNotKnow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("why");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
    QTest::newRow("unknown letter") << QStringList{"-x"} << "Unknown option 'x'.";
    QTest::newRow("mistyped option") << QStringList{"--find_game"} << "Unknown option 'find_game'.";
    QTest::newRow("among Qt's options")
        << QStringList{"-platform", "offscreen", "--bogus"} << "Unknown option 'bogus'.";
    // A later mistake wins over --help: no help is printed and the status is 2, not 0.
    QTest::newRow("after --help") << QStringList{"--help", "--bogus"} << "Unknown option 'bogus'.";
    QTest::newRow("an argument") << QStringList{"options.ini"}
                                 << "Unexpected argument 'options.ini'.";
    // A Qt option that needs a value is left for Qt only when the value follows. Alone it is
    // refused, and named whole rather than letter by letter.
    QTest::newRow("Qt's option without its value")
        << QStringList{"-platform"} << "Unknown option 'platform'.";
}

// Refused before any window: the usage on the error stream, status 2.
void TestProgramOptions::refusesWhatItDoesNotKnow() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, why);
    QString text;
    QTextStream out(&text);
    QString errors;
    QTextStream err(&errors);
    // Registered with a dash, so the row with --find_game shows that an underscore does not match
    // it.
    const AnsweredOption extra{QCommandLineOption(QStringLiteral("find-game"), QString()),
                               [](QTextStream&) {
                                   return 0;
                               }};
    arguments.prepend(QStringLiteral("/usr/bin/grvtuner"));
    // Comparing with an optional fails for another status and also for none at all, which would
    // mean that the arguments were left for Qt.
    QCOMPARE(answerCommandLine(arguments, about, out, err, {extra}), std::optional<int>(2));
    QVERIFY2(text.isEmpty(), qPrintable(text));
    const QStringList lines = errors.split(QLatin1Char('\n'));
    // value() gives an empty string for an index past the end, so missing output fails the
    // comparison instead of crashing the test.
    QCOMPARE(lines.value(0), "grvtuner: " + why);
    QCOMPARE(lines.value(1), QStringLiteral("Usage: grvtuner [options]"));
    QVERIFY(errors.contains(QLatin1String("--find-game")));
}

// The action's return value passes through as the status. The 3 can be mistaken neither for help
// or version (0) nor for a refusal (2), and comparing the whole text rules out anything printed
// around the action's own line.
void TestProgramOptions::aFurtherOptionIsAnswered() {
    QString text;
    QTextStream out(&text);
    QTextStream err(stderr);
    const AnsweredOption extra{QCommandLineOption(QStringLiteral("find-game"), QString()),
                               [](QTextStream& stream) {
                                   stream << "looked in ~/.wine\n";
                                   return 3;
                               }};
    const std::optional<int> status = answerCommandLine(
        {QStringLiteral("grvtuner"), QStringLiteral("--find-game")}, about, out, err, {extra});
    QCOMPARE(status, std::optional<int>(3));
    QCOMPARE(text, QStringLiteral("looked in ~/.wine\n"));
}

// Qt's own words (the usage line) from Debian's Qt translations, the
// project's from its catalogue; a description without a translation stays
// as written.
void TestProgramOptions::inTheLanguageInstalled_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("refused");
    QTest::newRow("de") << "de"
                        << "Aufruf: grvtuner [Optionen]"
                        << "Zeigt diese Hilfe und beendet sich."
                        << "grvtuner: Unerwartetes Argument „options.ini“.";
    QTest::newRow("fr") << "fr"
                        << "Utilisation : grvtuner [options]"
                        << "Affiche cette aide et quitte."
                        << "grvtuner: Argument inattendu « options.ini ».";
}

void TestProgramOptions::inTheLanguageInstalled() {
    QFETCH(QString, language);
    QFETCH(QString, usage);
    QFETCH(QString, help);
    QFETCH(QString, refused);
    // GRV_PROGRAM_DIR has to be set for this test; unset, it reads as empty and the catalogues are
    // looked for in /translations.
    const TranslationsInUse translations(
        qEnvironmentVariable("GRV_PROGRAM_DIR") + QStringLiteral("/translations"), language);
    QVERIFY(translations.ownInstalled() && translations.qtInstalled());
    QString text;
    QTextStream out(&text);
    QString errors;
    QTextStream err(&errors);
    answerCommandLine({QStringLiteral("/usr/bin/grvtuner"), QStringLiteral("--help")}, about, out,
                      err);
    QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), usage);
    QVERIFY2(text.contains(help), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Edits the options.")), qPrintable(text));
    answerCommandLine({QStringLiteral("/usr/bin/grvtuner"), QStringLiteral("options.ini")}, about,
                      out, err);
    // Both calls share errors, so its first line is the refusal only if --help wrote nothing
    // there.
    QCOMPARE(errors.section(QLatin1Char('\n'), 0, 0), refused);
    QCOMPARE(errors.section(QLatin1Char('\n'), 1, 1), usage);
}

// This main creates a QCoreApplication and no GUI application, so the tests run without a display.
QTEST_GUILESS_MAIN(TestProgramOptions)
#include "test_program_options.moc"
