#include "binder_fixture.h"
#include "editor_fixture.h"
#include "file_attributes.h"
#include "toolbar_button.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

namespace {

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
    void saveAndExitEndsTheEventLoop();
};

void TestGrvBinderProgram::programOpensTheWorkingCopyAtStart() {
    const QString program = qEnvironmentVariable("GRV_PROGRAM_DIR") + "/GRVBinder";
    if (!QFileInfo(program).isExecutable())
        QSKIP("GRVBinder is not built");
    QVERIFY(QFileInfo::exists(qEnvironmentVariable("GRV_PROGRAM_DIR") + "/GRVBinderHelp.htm"));
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", qEnvironmentVariable("XDG_CONFIG_HOME"));
    environment.insert("HOME", qEnvironmentVariable("HOME"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(program, {});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(dosAttributes(game.workingPath()) == (DosHidden | DosSystem), 10000);
    QCOMPARE(process.state(), QProcess::Running);
    process.kill();
    process.waitForFinished();

    QCOMPARE(readBytes(game.workingPath()), sampleKeymap());
    QCOMPARE(readBytes(game.backupPath()), sampleKeymap());
    QCOMPARE(readBytes(game.keymapPath()), sampleKeymap());
}

void TestGrvBinderProgram::saveAndExitEndsTheEventLoop() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    EndingServices services;
    Form1 form(services, [](Form2&) { return int(QDialog::Rejected); });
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
    QCOMPARE(readBytes(game.keymapPath()), sampleKeymap());
}

QTEST_MAIN(TestGrvBinderProgram)
#include "test_grvbinder_program.moc"
