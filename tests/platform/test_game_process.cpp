// The game check with real processes: a native stand-in gm.exe running from a
// game folder, and /proc trees written as a Wine process shows itself.
#include "game_process.h"
#include "player_identity.h"
#include "running_game.h"
#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// The macro must expand to a string literal, since QStringLiteral takes nothing else. The program
// at this path is what the tests run or copy under the name gm.exe.
const QString standIn = QStringLiteral(GRV_GAME_STAND_IN);
}

// Two ways of asking the same question: the first two tests start a real process and let
// isGameRunning look at the machine's own process table, while processTables hands it a made-up
// one as second argument. Qt Test runs a slot once for each row of the _data slot of the same
// name, and each run builds its own folders.
class TestGameProcess : public QObject {
    Q_OBJECT

private slots:
    void nativeGameFromItsFolder_data();
    void nativeGameFromItsFolder();
    void anotherUsersGameByItsCommandLine();
    void processTables_data();
    void processTables();
};

void TestGameProcess::nativeGameFromItsFolder_data() {
    QTest::addColumn<QString>("asked"); // the game folder as the editor has it
    QTest::addColumn<bool>("running");
    QTest::newRow("the folder") << "Games/Gravenmoor" << true;
    QTest::newRow("with a trailing separator") << "Games/Gravenmoor/" << true;
    // On a case-sensitive file system no folder of this spelling exists, so the row passes only if
    // the comparison itself ignores case.
    QTest::newRow("in other case") << "games/GRAVENMOOR" << true;
    QTest::newRow("through a link") << "Link" << true;
    QTest::newRow("another installation's gm.exe") << "Games/Other" << false;
}

void TestGameProcess::nativeGameFromItsFolder() {
    QFETCH(QString, asked);
    QFETCH(bool, running);
    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("Games/Gravenmoor"));
    const QString other = env.makeFolder(QStringLiteral("Games/Other"));
    // This copy is never started. It makes "Games/Other" a folder that does hold a gm.exe, so the
    // false expected there shows that neither the file nor the name of the running process is
    // enough: the folder has to match too.
    QVERIFY(QFile::copy(standIn, other + "/gm.exe"));
    QVERIFY(QFile::link(game, env.root() + "/Link"));
    // The asked text is joined on unchanged, so that the trailing separator and the odd case reach
    // isGameRunning as they are.
    const QString folder = env.root() + '/' + asked;

    // Asked before the start as well, so that a true below can come only from the process started
    // here.
    QVERIFY(!isGameRunning(folder));
    {
        RunningGame gm(standIn, game + "/gm.exe");
        QVERIFY(gm.started());
        QCOMPARE(isGameRunning(folder), running);
        // Ended explicitly, not left to the destructor, so that a failure to end is reported here
        // and not as a wrong answer after the block.
        QVERIFY(gm.end());
    }
    QVERIFY(!isGameRunning(folder));
}

void TestGameProcess::anotherUsersGameByItsCommandLine() {
    // A root suite runs the game as root and asks as the player, who may read
    // neither its executable link nor its maps.
    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("Gravenmoor"));
    RunningGame gm(standIn, game + "/gm.exe");
    QVERIFY(gm.started());
    // Declared after the game: the process is started before the change of user, and the
    // destructors run in the reverse order.
    AsPlayer player(env.root());
    QVERIFY(isGameRunning(game));
}

void TestGameProcess::processTables_data() {
    QTest::addColumn<QByteArray>("comm");
    QTest::addColumn<QByteArray>("maps"); // %1 stands for the game folder
    QTest::addColumn<QByteArray>("cmdline");
    QTest::addColumn<bool>("running");
    // The program is mapped as GM.EXE, in capitals and after a run of blanks, with a library on
    // the next line. Rows with this table expect true, so the file name has to be matched without
    // regard to case.
    const QByteArray mapped =
        "140000000-140001000 r--p 00000000 fe:00 10961919      %1/GM.EXE\n"
        "7f0000000000-7f0000001000 r-xp 00000000 fe:00 77     /usr/lib/wine/ntdll.so\n";
    const QByteArray elsewhere =
        "140000000-140001000 r--p 00000000 fe:00 10961919      /opt/other/gm.exe\n";
    // Arguments in cmdline end in NUL bytes, so the lengths are given by hand: without one,
    // QByteArray would stop at the first NUL. Here 6 letters and 3 NULs make 9. Change a length
    // with its text.
    QTest::newRow("Wine, started as gm.exe")
        << QByteArray("gm.exe\n") << mapped << QByteArray("gm.exe\0\0\0", 9) << true;
    QTest::newRow("Wine, started by its Windows path")
        << QByteArray("GM.exe\n") << mapped << QByteArray("C:\\Games\\Gravenmoor\\gm.exe\0", 27)
        << true;
    // The same name and first argument as in the first row; the folder in the maps is what turns
    // the answer to false.
    QTest::newRow("Wine, another installation")
        << QByteArray("gm.exe\n") << elsewhere << QByteArray("gm.exe\0", 7) << false;
    QTest::newRow("maps closed, started by the Linux path")
        << QByteArray("gm.exe\n") << QByteArray() << QByteArray("%1/gm.exe\0", 10) << true;
    // With empty maps the command line has to name the folder. The row above does so with a full
    // Linux path; a bare gm.exe could belong to any installation, so it does not count.
    QTest::newRow("maps closed, started as gm.exe")
        << QByteArray("gm.exe\n") << QByteArray() << QByteArray("gm.exe\0", 7) << false;
}

void TestGameProcess::processTables() {
    QFETCH(QByteArray, comm);
    QFETCH(QByteArray, maps);
    QFETCH(QByteArray, cmdline);
    QFETCH(bool, running);
    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("Gravenmoor"));
    // The tables hold bytes, so the folder goes in as the file system encodes its name, not as a
    // QString.
    const QByteArray folder = QFile::encodeName(game);
    const QString proc = env.makeFolder(QStringLiteral("proc"));
    writeBytes(proc + "/self/comm", "test\n"); // not a process: never read
    writeBytes(proc + "/4242/comm", comm);
    // Wine's loader runs the Windows program.
    QVERIFY(QFile::link(QStringLiteral("/usr/lib/wine/wine64"), proc + "/4242/exe"));
    writeBytes(proc + "/4242/maps", QByteArray(maps).replace("%1", folder));
    // The replacement goes by length, not up to a NUL, so the closing NULs stay in place.
    writeBytes(proc + "/4242/cmdline", QByteArray(cmdline).replace("%1", folder));
    QCOMPARE(isGameRunning(game, proc), running);

    // When /proc cannot be read, nothing counts as running.
    QVERIFY(!isGameRunning(game, env.root() + "/no-proc"));
    // A process table that exists but lists no process, next to the missing one above.
    QVERIFY(!isGameRunning(game, env.makeFolder(QStringLiteral("empty"))));
}

QTEST_MAIN(TestGameProcess)
#include "test_game_process.moc"
