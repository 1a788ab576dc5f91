// SPDX-License-Identifier: GPL-3.0-or-later
// The game check with real processes: a native stand-in gm.exe running from a
// game folder, and /proc trees written as a Wine process shows itself.
#include "running_game.h"
#include "test_environment.h"

#include "services/game_process.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// Path of the executable used as gm.exe, set by the build through a macro.
const QString standIn = QStringLiteral(GRV_GAME_STAND_IN);
}

// Tests isGameRunning in two ways: against a real process started from a game folder, and against
// a hand-written process table passed as its second argument, which makes Wine's case testable
// without Wine.
class TestGameProcess : public QObject {
    Q_OBJECT

private slots:
    void nativeGameFromItsFolder_data();
    void nativeGameFromItsFolder();
    void processTables_data();
    void processTables();
};

void TestGameProcess::nativeGameFromItsFolder_data() {
    QTest::addColumn<QString>("asked"); // the game folder as the editor has it
    QTest::addColumn<bool>("running");
    QTest::newRow("the folder") << "Games/Gravenmoor" << true;
    QTest::newRow("with a trailing separator") << "Games/Gravenmoor/" << true;
    QTest::newRow("in other case") << "games/GRAVENMOOR" << true;
    QTest::newRow("through a link") << "Link" << true;
    // The process runs from Games/Gravenmoor while Games/Other is asked about, so the name gm.exe
    // alone must not count.
    QTest::newRow("another installation's gm.exe") << "Games/Other" << false;
}

void TestGameProcess::nativeGameFromItsFolder() {
    QFETCH(QString, asked);
    QFETCH(bool, running);
    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("Games/Gravenmoor"));
    const QString other = env.makeFolder(QStringLiteral("Games/Other"));
    // Gives the other folder a gm.exe of its own, so that its false answer comes from where the
    // process runs and not from a missing file.
    QVERIFY(QFile::copy(standIn, other + "/gm.exe"));
    QVERIFY(QFile::link(game, env.root() + "/Link"));
    const QString folder = env.root() + '/' + asked;

    // Asked before the start, during the run and after the end: the first and last answers show
    // that the middle one comes from this process.
    QVERIFY(!isGameRunning(folder));
    {
        RunningGame gm(standIn, game + "/gm.exe");
        QVERIFY(gm.started());
        QCOMPARE(isGameRunning(folder), running);
        // The process has to be gone before the last question, or the folder would still count as
        // running.
        QVERIFY(gm.end());
    }
    QVERIFY(!isGameRunning(folder));
}

void TestGameProcess::processTables_data() {
    QTest::addColumn<QByteArray>("comm");
    QTest::addColumn<QByteArray>("maps"); // %1 stands for the game folder
    QTest::addColumn<bool>("running");
    // The file is mapped as GM.EXE while the process is called gm.exe, so the path has to match
    // without regard to case. The second mapping is a library that must not disturb the search.
    const QByteArray mapped =
        "140000000-140001000 r--p 00000000 fe:00 10961919      %1/GM.EXE\n"
        "7f0000000000-7f0000001000 r-xp 00000000 fe:00 77     /usr/lib/wine/ntdll.so\n";
    const QByteArray elsewhere =
        "140000000-140001000 r--p 00000000 fe:00 10961919      /opt/other/gm.exe\n";
    QTest::newRow("Wine, the game") << QByteArray("gm.exe\n") << mapped << true;
    QTest::newRow("Wine, named in other case") << QByteArray("GM.exe\n") << mapped << true;
    QTest::newRow("Wine, another installation") << QByteArray("gm.exe\n") << elsewhere << false;
    // Mapping the game's file is not enough: the process name has to be the game's as well.
    QTest::newRow("Wine, another program mapping it")
        << QByteArray("editor.exe\n") << mapped << false;
}

void TestGameProcess::processTables() {
    QFETCH(QByteArray, comm);
    QFETCH(QByteArray, maps);
    QFETCH(bool, running);
    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("Gravenmoor"));
    // The maps file holds paths as raw bytes, so the folder goes in with the file system's
    // encoding.
    const QByteArray folder = QFile::encodeName(game);
    const QString proc = env.makeFolder(QStringLiteral("proc"));
    writeBytes(proc + "/self/comm", "test\n"); // not a process: never read
    writeBytes(proc + "/4242/comm", comm);
    // Wine's loader runs the Windows program.
    QVERIFY(QFile::link(QStringLiteral("/usr/lib/wine/wine64"), proc + "/4242/exe"));
    // The process number 4242 exists only in this tree. Rows without %1 are written unchanged.
    writeBytes(proc + "/4242/maps", QByteArray(maps).replace("%1", folder));
    QCOMPARE(isGameRunning(game, proc), running);

    // When /proc cannot be read, nothing counts as running.
    QVERIFY(!isGameRunning(game, env.root() + "/no-proc"));
    // Unlike the folder before it, this one can be read but lists no process.
    QVERIFY(!isGameRunning(game, env.makeFolder(QStringLiteral("empty"))));
}

QTEST_MAIN(TestGameProcess)
#include "test_game_process.moc"
