// SPDX-License-Identifier: GPL-3.0-or-later
// The autostart entry as the desktops' own readers take it: GLib's (GNOME,
// Xfce, Cinnamon), through `gio launch`, and systemd's autostart generator
// (systemd-based GNOME and KDE sessions), whose unit systemd itself then
// checks. For every program path each must run exactly the program; where
// no entry can say it, arming is refused.
#include "test_environment.h"

#include "profile/app_error.h"
#include "services/autostart_entry.h"
#include "services/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

const QString generator =
    QStringLiteral("/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator");

struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(2000);
        return {-1, program + QStringLiteral(" did not finish")};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll()).trimmed()};
}

QString installStandIn(const QString& folder) {
    QDir().mkpath(folder);
    const QString program = folderJoin(folder, QStringLiteral("GRVLaunch"));
    if (!QFile::copy(QStringLiteral(GRV_GAME_STAND_IN), program))
        qFatal("cannot copy the stand-in");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return program;
}

// ExecStart of the unit the generator made from our entry, "" when it made
// none; with systemd's own verdict on the unit.
QString generatedExecStart(const QString& units, QString& verdict) {
    for (const QString& name : QDir(units).entryList({QStringLiteral("*.service")}, QDir::Files)) {
        const QString unit = folderJoin(units, name);
        const QByteArray bytes = readBytes(unit);
        if (!bytes.contains("grvlaunch-armed.desktop"))
            continue;
        verdict = run(QStringLiteral("systemd-analyze"), {"verify", "--man=no", unit}).output;
        for (const QByteArray& line : bytes.split('\n'))
            if (line.startsWith("ExecStart="))
                return QString::fromUtf8(line.mid(10));
    }
    return {};
}

// The program of an ExecStart line: the prefix characters dropped, then one
// word, quoted or not. Our entries hold no escapes, so none are undone here;
// systemd-analyze has already refused any it does not take as written.
QString execStartProgram(QString execStart) {
    while (!execStart.isEmpty() && QStringLiteral("-@:+!").contains(execStart[0]))
        execStart.remove(0, 1);
    if (execStart.startsWith(QLatin1Char('"')))
        return execStart.mid(1, execStart.indexOf(QLatin1Char('"'), 1) - 1);
    return execStart.section(QLatin1Char(' '), 0, 0);
}

// XDG_DATA_HOME, where the link goes, for the life of the object.
class DataHome {
public:
    explicit DataHome(const QString& folder)
        : old_(qgetenv("XDG_DATA_HOME")) {
        if (!folder.isEmpty())
            qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
    }
    ~DataHome() { qputenv("XDG_DATA_HOME", old_); }

private:
    QByteArray old_;
};

} // namespace

class TestLaunchDesktops : public QObject {
    Q_OBJECT

private slots:
    void everyDesktopRunsExactlyTheProgram_data() {
        QTest::addColumn<QString>("folder");   // of the program, below the sandbox
        QTest::addColumn<QString>("dataHome"); // below the sandbox; empty keeps the sandbox's
        QTest::addColumn<bool>("viaLink");
        QTest::newRow("plain") << "opt/grv"
                               << "" << false;
        QTest::newRow("spaces") << "opt/grv tools/bin"
                                << "" << false;
        QTest::newRow("plus, comma, at") << "opt/c++,v2@home"
                                         << "" << false;
        QTest::newRow("letters beyond ASCII") << "opt/jürgen/Spiele ÆØÅ"
                                              << "" << false;
        QTest::newRow("percent") << "opt/100%"
                                 << "" << true;
        QTest::newRow("dollar") << "opt/$HOME"
                                << "" << true;
        QTest::newRow("double quote") << "opt/say \"hi\""
                                      << "" << true;
        QTest::newRow("apostrophe") << "opt/it's"
                                    << "" << true;
        QTest::newRow("backtick") << "opt/`x`"
                                  << "" << true;
        QTest::newRow("backslash") << "opt/back\\slash\\s"
                                   << "" << true;
        QTest::newRow("a field code") << "opt/%f %u"
                                      << "" << true;
        QTest::newRow("line break") << "opt/two\nlines"
                                    << "" << true;
        QTest::newRow("C1 control") << "opt/next\u0085line"
                                    << "" << true;
        QTest::newRow("all at once, home with a blank") << "opt/100% \"$x\" `y` \\z it's"
                                                        << "home of mine/share" << true;
        QTest::newRow("plain program, hostile data home") << "opt/grv"
                                                          << "data 100%" << false;
    }

    void everyDesktopRunsExactlyTheProgram() {
        QFETCH(QString, folder);
        QFETCH(QString, dataHome);
        QFETCH(bool, viaLink);
        TestEnvironment env;
        const DataHome data(dataHome.isEmpty() ? QString() : env.root() + '/' + dataHome);
        const QString program = installStandIn(env.root() + '/' + folder);
        AutostartEntry::write(program, {});
        const QString entry = AutostartEntry::path();
        const QString link = AutostartEntry::linkPath();

        QCOMPARE(QFileInfo(link).isSymLink(), viaLink);
        QCOMPARE(run(QStringLiteral("desktop-file-validate"), {entry}).output, QString());

        // GLib: gio launch runs the entry as the session would; the stand-in
        // leaves its note beside the file it really is.
        const QString note = folderJoin(QFileInfo(program).absolutePath(), "gm-started.txt");
        const Run gio = run(QStringLiteral("gio"), {"launch", entry});
        QVERIFY2(gio.exitCode == 0, qPrintable(gio.output));
        QTRY_VERIFY_WITH_TIMEOUT(readBytes(note).endsWith('\n'), 10000);
        QTest::qWait(100);
        QCOMPARE(readBytes(note).count('\n'), 1);

        // systemd: the generator's unit, accepted by systemd, runs the program.
        const QString units = env.makeFolder(QStringLiteral("units"));
        QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
        session.insert(QStringLiteral("XDG_CONFIG_DIRS"), env.root() + "/no-system-entries");
        const Run made = run(generator, {units, units, units}, session);
        QVERIFY2(made.exitCode == 0, qPrintable(made.output));
        QString verdict;
        const QString execStart = generatedExecStart(units, verdict);
        QVERIFY2(!execStart.isEmpty(), qPrintable(made.output));
        QCOMPARE(verdict, QString());
        const QString runs = execStartProgram(execStart);
        QCOMPARE(runs, viaLink ? link : program);
        QCOMPARE(QFileInfo(runs).canonicalFilePath(), QFileInfo(program).canonicalFilePath());

        AutostartEntry::removeOwn();
        QVERIFY(!QFileInfo::exists(entry));
        QVERIFY(!QFileInfo(link).isSymLink());
    }

    void armingIsRefusedWhereNoEntryCanNameTheProgram_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("dataHome"); // {root}: the sandbox
        QTest::addColumn<QString>("message");
        const QString move = QStringLiteral(" Move the starter to another folder, then try again.");
        QTest::newRow("empty path") << ""
                                    << ""
                                    << "The next login cannot be armed: the starter cannot tell "
                                       "which folder it was started from.";
        // Qt reads bytes that are not UTF-8 as stand-ins; the path is lost.
        QTest::newRow("not UTF-8") << QString::fromUtf8("/opt/b\xff"
                                                        "d/GRVLaunch")
                                   << ""
                                   << QString::fromUtf8("The next login cannot be armed from "
                                                        "/opt/b\xff"
                                                        "d: the folder's name is not "
                                                        "valid UTF-8, which autostart entries "
                                                        "require.") +
                                          move;
        QTest::newRow("no plain place for the link")
            << "/opt/100%/GRVLaunch"
            << "{root}/data $x"
            << "The next login cannot be armed from /opt/100%: desktops do not run a program "
               "from there, nor from {root}/data $x/gravenmoor-tools, where a link to it would "
               "go." +
                   move;
    }

    void armingIsRefusedWhereNoEntryCanNameTheProgram() {
        QFETCH(QString, program);
        QFETCH(QString, dataHome);
        QFETCH(QString, message);
        TestEnvironment env;
        const DataHome data(dataHome.replace("{root}", env.root()));
        QString said;
        try {
            AutostartEntry::write(program, {});
        } catch (const AppError& error) {
            said = error.message();
        }
        QCOMPARE(said, message.replace("{root}", env.root()));
        QVERIFY(!QFileInfo::exists(AutostartEntry::path()));
        QVERIFY(!QFileInfo(AutostartEntry::linkPath()).isSymLink());
    }
};

QTEST_MAIN(TestLaunchDesktops)
#include "test_launch_desktops.moc"
