// SPDX-License-Identifier: GPL-3.0-or-later
// A program started and watched until it ends, with the native stand-in
// gm.exe: how it ended is told from the event loop, it runs in its own folder
// with the arguments given, and it outlives its watcher.
#include "test_environment.h"

#include "profile/app_error.h"
#include "services/command_line.h"
#include "services/game_process.h"
#include "services/watched_program.h"

#include <csignal>
#include <optional>
#include <QFile>
#include <QTest>

namespace {

const QString standIn = QStringLiteral(GRV_GAME_STAND_IN);

// A game folder holding the stand-in as gm.exe.
QString gameFolder(const TestEnvironment& env) {
    const QString game = env.makeFolder(QStringLiteral("Games/Graven Moor"));
    // QVERIFY cannot be used here, as its plain return does not compile in a function that returns
    // a value; qFatal ends the whole run instead.
    if (!QFile::copy(standIn, game + "/gm.exe"))
        qFatal("cannot copy the stand-in");
    return game;
}

} // namespace

class TestWatchedProgram : public QObject {
    Q_OBJECT

private slots:
    void tellsHowItEnded_data();
    void tellsHowItEnded();
    void outlivesItsWatcher();
    void refusedStartSaysWhy_data();
    void refusedStartSaysWhy();
};

void TestWatchedProgram::tellsHowItEnded_data() {
    QTest::addColumn<QByteArray>("exitCode"); // gm-exit-code.txt; null: it stays until told
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<int>("code");
    QTest::newRow("ends when told") << QByteArray() << false << 0;
    QTest::newRow("ends at once with an error") << QByteArray("3") << false << 3;
    // For a program ended by a signal the code is the signal's number, here SIGKILL, which is 9 on
    // Linux.
    QTest::newRow("killed at once") << QByteArray("crash") << true << int(SIGKILL);
}

void TestWatchedProgram::tellsHowItEnded() {
    QFETCH(QByteArray, exitCode);
    QFETCH(bool, crashed);
    QFETCH(int, code);
    TestEnvironment env;
    const QString game = gameFolder(env);
    // QByteArray() is null and not merely empty, so only the first row stays.
    const bool stays = exitCode.isNull();
    if (stays)
        writeBytes(game + "/gm-stay.txt", "");
    else
        writeBytes(game + "/gm-exit-code.txt", exitCode);

    CommandStart what = programStartFor(game + "/gm.exe");
    // The blank in the second argument shows that it arrives as one: gm-started.txt must hold the
    // folder, -window and two words, parted by tabs.
    what.arguments = {"-window", "two words"};
    const std::unique_ptr<WatchedProgram> program = watchedProgramFor(what);
    std::optional<ProgramEnd> end;
    connect(program.get(), &WatchedProgram::ended, this, [&end](const ProgramEnd& how) {
        // A second signal fails the test here, which is why the event loop runs for another 100 ms
        // at the end.
        QVERIFY(!end);
        end = how;
    });
    program->start();
    QVERIFY(program->isRunning());
    QTRY_COMPARE(readBytes(game + "/gm-started.txt"),
                 QFile::encodeName(game) + "\t-window\ttwo words\n");
    if (stays) {
        // Nothing is told while it runs, and the event loop goes on.
        QTest::qWait(300);
        QVERIFY(!end);
        QVERIFY(program->isRunning());
        QFile::remove(game + "/gm-stay.txt");
    }
    QTRY_VERIFY(end.has_value());
    QVERIFY(!program->isRunning());
    QCOMPARE(end->crashed, crashed);
    QCOMPARE(end->code, code);
    QVERIFY(end->elapsedMs >= (stays ? 300 : 0));
    QVERIFY(end->elapsedMs < 30000);
    // Told once.
    QTest::qWait(100);
}

// GRVTuner may end while the game runs: the game goes on.
void TestWatchedProgram::outlivesItsWatcher() {
    TestEnvironment env;
    const QString game = gameFolder(env);
    writeBytes(game + "/gm-stay.txt", "");
    {
        const std::unique_ptr<WatchedProgram> program =
            watchedProgramFor(programStartFor(game + "/gm.exe"));
        program->start();
        QTRY_VERIFY(QFile::exists(game + "/gm-started.txt"));
    }
    QTest::qWait(200);
    QVERIFY(isGameRunning(game));
    QFile::remove(game + "/gm-stay.txt");
    QTRY_VERIFY(!isGameRunning(game));
}

void TestWatchedProgram::refusedStartSaysWhy_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QFile::Permissions>("permissions");
    QTest::addColumn<QString>("why");
    const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner;
    QTest::newRow("not executable") << QByteArray("MZ") << readable << "Permission denied";
    // The length is passed because the bytes contain a zero, where QByteArray would otherwise
    // stop. The execute bit is set, so the contents alone cause the refusal.
    QTest::newRow("not a program of this system")
        << QByteArray("MZ\x90\0\3", 5) << (readable | QFile::ExeOwner) << "Exec format error";
}

void TestWatchedProgram::refusedStartSaysWhy() {
    QFETCH(QByteArray, contents);
    QFETCH(QFile::Permissions, permissions);
    QFETCH(QString, why);
    TestEnvironment env;
    const QString program = env.makeFolder("Games/Gravenmoor") + "/gm.exe";
    writeBytes(program, contents);
    QVERIFY(QFile::setPermissions(program, permissions));
    const std::unique_ptr<WatchedProgram> watched = watchedProgramFor(programStartFor(program));
    bool ended = false;
    connect(watched.get(), &WatchedProgram::ended, this, [&ended] { ended = true; });
    try {
        watched->start();
        // Reached only if start did not throw; QFAIL then returns, so the checks after the catch
        // see only refused starts.
        QFAIL("it started");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot start %1: %2.").arg(program, why));
    }
    QVERIFY(!watched->isRunning());
    // Gives a late signal time to arrive: a refused start must not also report an end.
    QTest::qWait(100);
    QVERIFY(!ended);
}

QTEST_GUILESS_MAIN(TestWatchedProgram)
#include "test_watched_program.moc"
