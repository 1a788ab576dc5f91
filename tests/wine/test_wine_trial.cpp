// SPDX-License-Identifier: GPL-3.0-or-later
// "Try in game" with the game in a real Wine prefix, made by wineboot with the
// game's key written by Wine's own reg tool: through the real window and its
// real boxes, GRVTuner starts the Windows stand-in through Wine in its own
// folder, watches it, and puts options.ini back byte for byte.
#include "test_environment.h"
#include "trial_window.h"
#include "wine_commands.h"

#include <memory>
#include <QFile>
#include <QTest>

namespace {

const QString windowsFolder = QStringLiteral("C:\\Games\\Graven Moor");
const QString folderOnDisk = QStringLiteral("drive_c/games/graven moor");
const QString keepQuestion = QStringLiteral("Keep the settings you just tried?");
const QByteArray before("; mine\r\n[Sound]\r\nEnableAcoustics=0\r\n[Mods]\r\nName=M\xe9lusine");
const QByteArray gameWrites("[Sound]\r\nEnableAcoustics=1\r\nMusicVolume=12\r\n");

} // namespace

class TestWineTrial : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tryThroughWine_data();
    void tryThroughWine();

private:
    std::unique_ptr<TestEnvironment> env_;
    QString prefix_;
    QString game_;
};

void TestWineTrial::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("GRVTuner"));
    env_ = std::make_unique<TestEnvironment>();
    prefix_ = qEnvironmentVariable("HOME") + QStringLiteral("/.wine");
    QVERIFY(runWine(prefix_, QStringLiteral("wineboot"), {"-i"}));
    QVERIFY(runWine(
        prefix_, QStringLiteral("wine"),
        {"reg", "add", gameKey, "/v", "Install Path", "/t", "REG_SZ", "/d", windowsFolder, "/f"}));
    QVERIFY(runWine(prefix_, QStringLiteral("wineserver"), {"-w"}));
    game_ = env_->makeFolder(QStringLiteral("home/.wine/") + folderOnDisk);
    QVERIFY(QFile::copy(QStringLiteral(GRV_WINE_STAND_IN), game_ + "/gm.exe"));
    // The game starts as a player's would, only quiet.
    qputenv("WINEDEBUG", "-all");
    qputenv("WINEDLLOVERRIDES", "mscoree,mshtml=");
}

void TestWineTrial::cleanupTestCase() {
    if (!prefix_.isEmpty())
        endWineServer(prefix_);
    env_.reset();
}

void TestWineTrial::tryThroughWine_data() {
    QTest::addColumn<QByteArray>("exitCode"); // null: it runs until told
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("kept");
    QTest::newRow("the game wrote options.ini, no") << QByteArray() << int(Qt::Key_N) << false;
    QTest::newRow("the game wrote options.ini, yes") << QByteArray() << int(Qt::Key_Y) << true;
    QTest::newRow("ended at once with an error, Enter")
        << QByteArray("3") << int(Qt::Key_Return) << false;
}

void TestWineTrial::tryThroughWine() {
    QFETCH(QByteArray, exitCode);
    QFETCH(int, key);
    QFETCH(bool, kept);
    const QString options = game_ + "/options.ini";
    const QString note = game_ + "/gm-started.txt";
    for (const char* name : {"gm-started.txt", "gm-stay.txt", "gm-exit-code.txt"})
        QFile::remove(game_ + '/' + name);
    writeBytes(options, before);
    writeBytes(game_ + "/gm-writes.txt", gameWrites);
    const bool stays = exitCode.isNull();
    if (stays)
        writeBytes(game_ + "/gm-stay.txt", "");
    else
        writeBytes(game_ + "/gm-exit-code.txt", exitCode);

    RealWindow w;
    QCOMPARE(w.services.readRegistryString("Software\\Talvenor\\Gravenmoor", "Install Path"),
             game_);
    KeyboardPlayer player({key});
    w.tickEax();
    w.press("btnTry");
    QVERIFY2(w.services.errors.isEmpty(), qPrintable(w.services.errors.value(0).text));
    // Wine takes a moment to start the game; it runs in its own folder, as
    // Windows names it, without arguments.
    QTRY_VERIFY_WITH_TIMEOUT(readBytes(note).endsWith('\n'), 60 * 1000);
    QCOMPARE(readBytes(note), QByteArray("started in C:\\games\\graven moor\n"));
    if (stays) {
        QVERIFY(!w.find<QWidget>("Button1")->isEnabled());
        QVERIFY(player.seen().isEmpty());
        QFile::remove(game_ + "/gm-stay.txt");
    }
    QTRY_COMPARE_WITH_TIMEOUT(player.seen(), QStringList{keepQuestion}, 60 * 1000);
    const QString detail = player.details().value(0);
    // Wine hands on the game's exit code.
    if (!stays)
        QVERIFY2(detail.startsWith("The game ended after ") &&
                     detail.endsWith(", with the error code 3."),
                 qPrintable(detail));
    QCOMPARE(readBytes(options), kept ? gameWrites : before);
    QVERIFY(!QFile::exists(game_ + "/options_try.bak"));
    QVERIFY(w.services.errors.isEmpty());
}

QTEST_MAIN(TestWineTrial)
#include "test_wine_trial.moc"
