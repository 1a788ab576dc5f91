// SPDX-License-Identifier: GPL-3.0-or-later
// The real program: it starts, opens its window and waits in its event loop,
// on a good game folder and on one whose options.ini is junk.

#include "process_state.h"
#include "test_environment.h"

#include <QProcess>
#include <QTest>

class TestGrvTunerProgram : public QObject {
    Q_OBJECT

private slots:
    void startsAndWaitsForTheUser_data();
    void startsAndWaitsForTheUser();
    void unknownOptionOpensNoWindow();
};

void TestGrvTunerProgram::startsAndWaitsForTheUser_data() {
    QTest::addColumn<QByteArray>("options");
    QTest::newRow("plain options") << QByteArray("[Sound]\r\nMusicVolume=40\r\n");
    QTest::newRow("junk options") << QByteArray("\0\xff[\r\n=\r\r[Game]x\0=\0", 17);
    QTest::newRow("no options") << QByteArray();
}

void TestGrvTunerProgram::startsAndWaitsForTheUser() {
    QFETCH(QByteArray, options);
    TestEnvironment env;
    const QString game = env.makeFolder("Gravenmoor");
    env.setInstallPath(game);
    if (!options.isEmpty())
        writeBytes(game + "/options.ini", options);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("GRV_PROGRAM_DIR") + "/GRVTuner", {});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));
    // Idle in its event loop: it did not crash and did not end by itself.
    QVERIFY(QTest::qWaitFor(
        [&program] {
            return program.state() != QProcess::Running || waitsInEventLoop(program.processId());
        },
        30000));
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(5000);
    // Opening saves nothing.
    QCOMPARE(readBytes(game + "/options.ini"), options);
    QVERIFY(!QFile::exists(game + "/options_backup.bak"));
}

// A mistyped option is refused with the usage, before any display is needed.
void TestGrvTunerProgram::unknownOptionOpensNoWindow() {
    TestEnvironment env;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("GRV_PROGRAM_DIR") + "/GRVTuner", {"--find_game"});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 2);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(errors.startsWith("GRVTuner: Unknown option 'find_game'.\nUsage: GRVTuner [options]"),
             qPrintable(errors));
    QVERIFY(errors.contains("--find-game"));
}

QTEST_GUILESS_MAIN(TestGrvTunerProgram)
#include "test_grvtuner_program.moc"
