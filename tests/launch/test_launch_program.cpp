// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_entry.h"
#include "process_state.h"
#include "starter_fixture.h"
#include "test_environment.h"

#include "services/autostart_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>

// The built GRVLaunch itself, in a sandbox: in the shell role it must end by
// itself, before its event loop would show a window.
class TestLaunchProgram : public QObject {
    Q_OBJECT
private slots:
    void shellRoleRestoresShellStartsGameAndEnds_data();
    void shellRoleRestoresShellStartsGameAndEnds();
    void nextLoginRunsTheEntryAsADesktopSessionDoes();
    void startWithTheEntryGoneShowsTheWindow();
    void helpPageSitsBesideProgram();
};

namespace {
QString programDir() {
    return qEnvironmentVariable("GRV_PROGRAM_DIR");
}

QString installStandIn(const TestEnvironment& env, const QString& folder) {
    const QString game = env.makeFolder(folder);
    const QString gm = game + QStringLiteral("/gm.exe");
    if (!QFile::copy(QStringLiteral(GRV_GAME_STAND_IN), gm))
        qFatal("cannot copy the stand-in game");
    QFile::setPermissions(gm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return game;
}

// A Wine prefix below the home folder whose user.reg holds the game.
void layPrefixWithGame(const TestEnvironment& env, const QString& name) {
    const QString prefix = env.makeFolder(QStringLiteral("home/") + name);
    QDir().mkpath(prefix + QStringLiteral("/drive_c/Games/GM"));
    QDir().mkpath(prefix + QStringLiteral("/dosdevices"));
    QFile::link(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:"));
    writeBytes(prefix + QStringLiteral("/system.reg"), "WINE REGISTRY Version 2\n");
    writeBytes(prefix + QStringLiteral("/user.reg"),
               "WINE REGISTRY Version 2\n\n[Software\\\\Talvenor\\\\Gravenmoor] 1\n"
               "\"Install Path\"=\"C:\\\\Games\\\\GM\"\n");
}

// What a desktop session gives the programs it starts, in the sandbox.
QProcessEnvironment sessionEnvironment(const TestEnvironment& env) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), qEnvironmentVariable("XDG_CONFIG_HOME"));
    environment.insert(QStringLiteral("HOME"), qEnvironmentVariable("HOME"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString runtime = env.makeFolder(QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
}
} // namespace

void TestLaunchProgram::shellRoleRestoresShellStartsGameAndEnds_data() {
    QTest::addColumn<bool>("relative");
    QTest::newRow("folder as Set GRV folder stores it") << false;
    // Only a hand-edited registry.ini holds one; it counts from the starter's folder.
    QTest::newRow("relative folder") << true;
}

void TestLaunchProgram::shellRoleRestoresShellStartsGameAndEnds() {
    QFETCH(bool, relative);
    const QString program = QDir(programDir()).filePath(QStringLiteral("GRVLaunch"));
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));

    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("Gravenmoor Game"));
    QVERIFY(QFile::copy(QStringLiteral(GRV_GAME_STAND_IN), game + QStringLiteral("/gm.exe")));
    QFile::setPermissions(game + QStringLiteral("/gm.exe"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.setRegistryValue(QStringLiteral("GRVLaunch\\Settings"), QStringLiteral("Grvfolder"),
                         relative ? QStringLiteral("Gravenmoor Game") : game);
    const QString systemIni = env.settingsRoot() + QStringLiteral("/windows/system.ini");
    writeBytes(systemIni, "[boot]\r\nshell=" + program.toUtf8() + "\r\n[vcache]\r\nx=1\r\n");
    // As the login runs it: its entry there.
    writeBytes(AutostartEntry::path(), AutostartEntry::contents(program));
    const QString registry = env.settingsRoot() + QStringLiteral("/registry.ini");
    const QByteArray registryBefore = readBytes(registry);

    QProcess starter;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), qEnvironmentVariable("XDG_CONFIG_HOME"));
    environment.insert(QStringLiteral("HOME"), qEnvironmentVariable("HOME"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString runtime = env.makeFolder(QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    starter.setProcessEnvironment(environment);
    starter.setWorkingDirectory(env.root());
    starter.start(program, {});
    QVERIFY(starter.waitForStarted(5000));
    const bool ended = starter.waitForFinished(8000);
    if (!ended) {
        starter.kill();
        starter.waitForFinished(2000);
    }
    QVERIFY2(ended, "GRVLaunch kept running in the shell role");
    QCOMPARE(starter.exitStatus(), QProcess::NormalExit);
    QCOMPARE(starter.exitCode(), 0);

    QCOMPARE(readBytes(systemIni),
             QByteArray("[boot]\r\nshell=explorer.exe\r\n[vcache]\r\nx=1\r\n"));
    QCOMPARE(readBytes(registry), registryBefore);
    // The game start is detached: give it a moment to leave its note, which
    // says it ran in its own folder.
    const QString note = game + QStringLiteral("/gm-started.txt");
    QTRY_VERIFY_WITH_TIMEOUT(readBytes(note).endsWith('\n'), 5000);
    QCOMPARE(readBytes(note), QFileInfo(game).canonicalFilePath().toUtf8() + '\n');
}

void TestLaunchProgram::nextLoginRunsTheEntryAsADesktopSessionDoes() {
    TestEnvironment env;
    const QString game = installStandIn(env, QStringLiteral("Graven moor"));
    env.setRegistryValue(QStringLiteral("GRVLaunch\\Settings"), QStringLiteral("Grvfolder"), game);
    const QString systemIni = env.settingsRoot() + QStringLiteral("/windows/system.ini");
    const QByteArray original = "; mine\r\n[boot]\r\nshell=Explorer.exe\r\n[vcache]\r\nx=1\r\n";
    writeBytes(systemIni, original);
    // The starter installed where its path needs every kind of quoting.
    const QString tools = env.makeFolder(QStringLiteral("tools \"100%\" $x `y`"));
    const QString program = tools + QStringLiteral("/GRVLaunch");
    QVERIFY(QFile::copy(QDir(programDir()).filePath(QStringLiteral("GRVLaunch")), program));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    {
        // "Start Gravenmoor", then "Yes", with the restart faked.
        Starter starter;
        starter.services.executablePath = program;
        starter.services.confirmAnswers.push_back(Answer::Yes);
        QTest::mouseClick(starter.form->BitBtn1, Qt::LeftButton);
        QVERIFY(starter.services.errors.isEmpty());
        QCOMPARE(starter.services.rebootRequests, 1);
    }
    const QString entry = qEnvironmentVariable("XDG_CONFIG_HOME") +
                          QStringLiteral("/autostart/grvlaunch-armed.desktop");
    QVERIFY(readBytes(systemIni).contains("shell=" + program.toLatin1()));
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY(validate.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(validate.readAll()).trimmed(), QString());
    QCOMPARE(validate.exitCode(), 0);

    // The next login: the session runs Exec, split by the entry's own rules.
    const std::optional<QStringList> exec =
        execArguments(desktopEntryKeys(readBytes(entry)).value(QStringLiteral("Exec")));
    QVERIFY(exec && !exec->isEmpty());
    // A path no desktop takes as written: Exec names the link, which leads to it.
    QCOMPARE(exec->first(), env.dataHome() + QStringLiteral("/gravenmoor-tools/grvlaunch-armed"));
    QCOMPARE(QFileInfo(exec->first()).canonicalFilePath(), QFileInfo(program).canonicalFilePath());
    // Two prefixes that hold the game, none chosen: a start by hand would ask
    // which to use, the login run must not.
    for (const QString& prefix : {QStringLiteral(".wine"), QStringLiteral("Games/gm")})
        layPrefixWithGame(env, prefix);
    QProcess session;
    session.setProcessEnvironment(sessionEnvironment(env));
    session.setWorkingDirectory(qEnvironmentVariable("HOME"));
    session.start(exec->first(), exec->mid(1));
    QVERIFY2(session.waitForStarted(5000), qPrintable(session.errorString()));
    const bool ended = session.waitForFinished(8000);
    if (!ended) {
        session.kill();
        session.waitForFinished(2000);
    }
    QVERIFY2(ended, "the starter kept running at the login");
    QCOMPARE(session.exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.exitCode(), 0);

    QCOMPARE(readBytes(systemIni), QByteArray(original).replace("Explorer.exe", "explorer.exe"));
    QVERIFY(!QFileInfo::exists(entry));
    QVERIFY(!QFileInfo(exec->first()).isSymLink());
    const QString note = game + QStringLiteral("/gm-started.txt");
    QTRY_VERIFY_WITH_TIMEOUT(readBytes(note).endsWith('\n'), 5000);
    QTest::qWait(200); // a second start would have left its line by now
    QCOMPARE(readBytes(note), QFileInfo(game).canonicalFilePath().toUtf8() + '\n');
}

// The entry gone (deleted, or switched off in the desktop's list) and the
// shell line still naming the starter: the player opened it, so the line is
// put back and the window shown, and no game starts.
void TestLaunchProgram::startWithTheEntryGoneShowsTheWindow() {
    TestEnvironment env;
    const QString game = installStandIn(env, QStringLiteral("game"));
    env.setRegistryValue(QStringLiteral("GRVLaunch\\Settings"), QStringLiteral("Grvfolder"), game);
    const QString program = QDir(programDir()).filePath(QStringLiteral("GRVLaunch"));
    const QString systemIni = env.settingsRoot() + QStringLiteral("/windows/system.ini");
    writeBytes(systemIni, "[boot]\r\nshell=" + program.toUtf8() + "\r\n[vcache]\r\nx=1\r\n");

    QProcess starter;
    starter.setProcessEnvironment(sessionEnvironment(env));
    starter.setWorkingDirectory(env.root());
    starter.start(program, {});
    QVERIFY(starter.waitForStarted(5000));
    const bool waits = QTest::qWaitFor(
        [&starter] {
            return starter.state() != QProcess::Running || waitsInEventLoop(starter.processId());
        },
        20000);
    const bool running = starter.state() == QProcess::Running;
    starter.kill();
    starter.waitForFinished(5000);
    QVERIFY2(waits && running, "GRVLaunch ended instead of showing its window");
    QCOMPARE(readBytes(systemIni),
             QByteArray("[boot]\r\nshell=explorer.exe\r\n[vcache]\r\nx=1\r\n"));
    QVERIFY(!QFileInfo::exists(game + QStringLiteral("/gm-started.txt")));
}

void TestLaunchProgram::helpPageSitsBesideProgram() {
    const QByteArray page = readBytes(QDir(programDir()).filePath("GRVLaunchHelp.htm"));
    // It says how to undo an armed start by hand.
    QVERIFY(page.contains("shell=explorer.exe"));
    QVERIFY(page.contains("[boot]"));
    QVERIFY(page.contains("$XDG_CONFIG_HOME/gravenmoor-tools/windows/system.ini"));
    // And how to remove the entry that arms the next login.
    QVERIFY(page.contains("rm ~/.config/autostart/grvlaunch-armed.desktop"));
    // And which system.ini was armed, and the link that goes with the entry.
    QVERIFY(page.contains("X-GRVLaunch-Windows-Folder"));
    QVERIFY(page.contains("rm ~/.local/share/gravenmoor-tools/grvlaunch-armed"));
}

QTEST_MAIN(TestLaunchProgram)
#include "test_launch_program.moc"
