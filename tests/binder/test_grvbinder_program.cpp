// SPDX-License-Identifier: GPL-3.0-or-later
#include "binder_fixture.h"
#include "editor_fixture.h"
#include "process_state.h"

#include "profile/profile_file.h"
#include "services/file_attributes.h"
#include "widgets/toolbar_button.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

namespace {

QString programPath() {
    return qEnvironmentVariable("GRV_PROGRAM_DIR") + "/GRVBinder";
}

// Starts GRVBinder as the player starts it, in the test's sandbox.
void startProgram(QProcess& process) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", qEnvironmentVariable("XDG_CONFIG_HOME"));
    environment.insert("HOME", qEnvironmentVariable("HOME"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(programPath(), {});
    QVERIFY(process.waitForStarted());
}

void end(QProcess& process) {
    process.kill();
    process.waitForFinished();
}

// The fake's records, and the real queued end of the event loop.
struct EndingServices : FakeServices {
    void terminate() override {
        FakeServices::terminate();
        LinuxServices::terminate();
    }
};

} // namespace

class TestGrvBinderProgram : public QObject {
    Q_OBJECT

private slots:
    void programOpensTheWorkingCopyAtStart();
    void unknownOptionIsRefusedBeforeAnyCopy();
    void secondProgramEditsNothing();
    void saveAndExitEndsTheEventLoop();
};

void TestGrvBinderProgram::programOpensTheWorkingCopyAtStart() {
    QVERIFY2(QFileInfo(programPath()).isExecutable(), qPrintable(programPath()));
    QVERIFY(QFileInfo::exists(qEnvironmentVariable("GRV_PROGRAM_DIR") + "/GRVBinderHelp.htm"));
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());

    QProcess process;
    startProgram(process);
    QTRY_VERIFY_WITH_TIMEOUT(dosAttributes(game.workingPath()) == (DosHidden | DosSystem), 10000);
    QCOMPARE(process.state(), QProcess::Running);
    end(process);

    QCOMPARE(readBytes(game.workingPath()), sampleKeymap());
    QCOMPARE(readBytes(game.backupPath()), sampleKeymap());
    QCOMPARE(readBytes(game.keymapPath()), sampleKeymap());
}

// A mistyped option ends the program with its usage before it touches the
// game folder: no backup, no working copy.
void TestGrvBinderProgram::unknownOptionIsRefusedBeforeAnyCopy() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    const auto before = game.snapshot();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(programPath(), {"-platform", "offscreen", "-x"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(errors.startsWith("GRVBinder: Unknown option 'x'.\nUsage: GRVBinder [options]"),
             qPrintable(errors));
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QCOMPARE(game.snapshot(), before);
}

// Two programs on one game folder: the second says so (its box waits for an
// answer) and touches nothing, and the first one's end, a crash included,
// frees the folder for the next.
void TestGrvBinderProgram::secondProgramEditsNothing() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    QProcess first;
    startProgram(first);
    QTRY_VERIFY_WITH_TIMEOUT(dosAttributes(game.workingPath()) == (DosHidden | DosSystem), 10000);
    // What the first window's "Add new" writes.
    ProfileFile(game.workingPath()).WriteString("Movement", "shift+f", "jump");
    const QMap<QString, QByteArray> edited = game.snapshot();

    QProcess second;
    startProgram(second);
    // Idle under its box saying so: a second editor would have refreshed the
    // copies before.
    QVERIFY(QTest::qWaitFor([&second] { return waitsInEventLoop(second.processId()); }, 30000));
    QCOMPARE(second.state(), QProcess::Running);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(game.snapshot(), edited);
    end(second);

    end(first);
    QProcess third;
    startProgram(third);
    QTRY_COMPARE_WITH_TIMEOUT(readBytes(game.workingPath()), sampleKeymap(), 10000);
    QCOMPARE(readBytes(game.keymapPath()), sampleKeymap());
    QCOMPARE(third.state(), QProcess::Running);
    end(third);
}

void TestGrvBinderProgram::saveAndExitEndsTheEventLoop() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    EndingServices services;
    binder::Form1 form(services, [](binder::Form2&) { return int(QDialog::Rejected); });
    runGuarded(services, [&form] { form.FormCreate(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTimer::singleShot(0, &form,
                       [&form] { QTest::mouseClick(form.ToolbarButton971, Qt::LeftButton); });
    // A second timer fails the test instead of hanging it if the loop goes on.
    bool loopEnded = true;
    QTimer::singleShot(5000, [&loopEnded] {
        loopEnded = false;
        QCoreApplication::quit();
    });
    QApplication::exec();
    QVERIFY(loopEnded);
    QCOMPARE(services.messages, QStringList{"GRV Keymap settings saved ok on file : default.kmp"});
    QCOMPARE(services.terminateRequests, 1);
    QCOMPARE(readBytes(game.keymapPath()), sampleKeymap());
}

QTEST_MAIN(TestGrvBinderProgram)
#include "test_grvbinder_program.moc"
