#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

// The built GRVLaunch itself, in a sandbox: in the shell role it must end by
// itself, before its event loop would show a window.
class TestLaunchProgram : public QObject {
    Q_OBJECT
private slots:
    void shellRoleRestoresShellStartsGameAndEnds_data();
    void shellRoleRestoresShellStartsGameAndEnds();
    void helpPageSitsBesideProgram();
};

namespace {
QString programDir() {
    return qEnvironmentVariable("GRV_PROGRAM_DIR");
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

void TestLaunchProgram::helpPageSitsBesideProgram() {
    const QByteArray page = readBytes(QDir(programDir()).filePath("GRVLaunchHelp.htm"));
    // It says how to undo an armed start by hand.
    QVERIFY(page.contains("shell=explorer.exe"));
    QVERIFY(page.contains("[boot]"));
    QVERIFY(page.contains("$XDG_CONFIG_HOME/gravenmoor-tools/windows/system.ini"));
}

QTEST_MAIN(TestLaunchProgram)
#include "test_launch_program.moc"
