// SPDX-License-Identifier: GPL-3.0-or-later
// The game in a real Wine prefix, made by wineboot with the game's key written
// by Wine's own reg tool, and no registry.ini: GRVTuner shows and loads the
// game's folder inside the prefix, GRVBinder edits its default.kmp, and the
// built GRVLaunch in the shell role starts the Windows stand-in through Wine.
#include "fake_services.h"
#include "GRVTuner1.h"
#include "keymap_working_copy.h"
#include "test_environment.h"
#include "wine_commands.h"
#include "wine_registry_file.h"

#include "services/autostart_entry.h"
#include "services/error_handler.h"
#include "services/game_process.h"
#include "services/paths.h"
#include "services/registry.h"

#include <memory>
#include <QAbstractSlider>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTest>

namespace {

// What the game's installer would have written, and the folder as it is on
// disk: Windows names match without regard to case.
const QString windowsFolder = QStringLiteral("C:\\Games\\Graven Moor");
const QString folderOnDisk = QStringLiteral("drive_c/games/graven moor");

bool addValue(const QString& prefix, const QString& key, const QString& name,
              const QString& value) {
    return runWine(prefix, QStringLiteral("wine"),
                   {"reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", value, "/f"});
}

} // namespace

class TestWineGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tunerShowsAndLoadsTheGameInThePrefix();
    void binderEditsTheKeymapInThePrefix();
    void starterStartsTheGameThroughWine_data();
    void starterStartsTheGameThroughWine();
    void readerAgreesWithWine();
    void machineKeysAgreeWithWine();
    void gameCheckFindsTheGameUnderWine_data();
    void gameCheckFindsTheGameUnderWine();

private:
    std::unique_ptr<TestEnvironment> env_;
    QString prefix_;
    QString game_;
    QByteArray wineSystemIni_; // the prefix's system.ini as Wine made it
};

void TestWineGame::initTestCase() {
    env_ = std::make_unique<TestEnvironment>();
    prefix_ = qEnvironmentVariable("HOME") + QStringLiteral("/.wine");
    QVERIFY(runWine(prefix_, QStringLiteral("wineboot"), {"-i"}));
    QVERIFY(addValue(prefix_, gameKey, "Install Path", windowsFolder));
    // Wine writes user.reg when its server ends.
    QVERIFY(runWine(prefix_, QStringLiteral("wineserver"), {"-w"}));
    QVERIFY(readBytes(prefix_ + "/user.reg").contains("Talvenor"));
    wineSystemIni_ = readBytes(prefix_ + "/drive_c/windows/system.ini");
    QVERIFY(wineSystemIni_.contains("[drivers32]"));

    game_ = env_->makeFolder(QStringLiteral("home/.wine/") + folderOnDisk);
    QVERIFY(QFile::copy(QStringLiteral(GRV_WINE_STAND_IN), game_ + "/gm.exe"));
    QVERIFY(!QFileInfo::exists(registryFilePath()));
}

void TestWineGame::cleanupTestCase() {
    if (!prefix_.isEmpty())
        endWineServer(prefix_);
    env_.reset();
}

void TestWineGame::tunerShowsAndLoadsTheGameInThePrefix() {
    writeBytes(game_ + "/options.ini",
               "[Sound]\r\nMusicVolume=40\r\n[Interface]\r\nCurrent_Keymap=wine.kmp\r\n");
    FakeServices services;
    tuner::frmGRV form(services);
    runGuarded(services, [&] { form.FormCreate(); });

    QVERIFY(services.errors.isEmpty());
    QCOMPARE(form.findChild<QLineEdit*>("txtPath")->text(), game_ + "/");
    QVERIFY(form.findChild<QLabel*>("Label54")->isHidden()); // no "Set the correct folder" warning
    // Each page is made when first chosen, as a player chooses it.
    auto* pages = form.findChild<QListWidget*>("lstOptions");
    pages->setCurrentRow(3);
    QCOMPARE(form.findChild<QAbstractSlider*>("tbMusic")->value(), 40);
    pages->setCurrentRow(4);
    QCOMPARE(form.findChild<QLineEdit*>("txtKeymap")->text(), QStringLiteral("wine.kmp"));
    // The system page reads the prefix's own system.ini.
    QCOMPARE(services.windowsDirectory(), prefix_ + "/drive_c/windows");
    QVERIFY(!QFileInfo::exists(registryFilePath()));
}

void TestWineGame::binderEditsTheKeymapInThePrefix() {
    const QByteArray keymap = "[Movement]\r\nw=forward\r\n";
    writeBytes(game_ + "/default.kmp", keymap);
    FakeServices services;
    KeymapWorkingCopy copy(services);
    copy.Open();
    QCOMPARE(copy.gameFolder(), game_);
    QCOMPARE(copy.sections(), QStringList{"Movement"});
    copy.Add("Movement", "shift+j", "jump");
    copy.Save();

    QVERIFY(services.errors.isEmpty());
    QCOMPARE(readBytes(game_ + "/default_backup.kmp"), keymap);
    QCOMPARE(readBytes(game_ + "/default.kmp"), keymap + "shift+j=jump\r\n");
    copy.Close();
}

void TestWineGame::starterStartsTheGameThroughWine_data() {
    QTest::addColumn<bool>("folderInPrefix");
    QTest::newRow("folder stored in the prefix") << true;
    QTest::newRow("folder set with Set GRV folder") << false;
}

void TestWineGame::starterStartsTheGameThroughWine() {
    QFETCH(bool, folderInPrefix);
    const QString program = qEnvironmentVariable("GRV_PROGRAM_DIR") + "/GRVLaunch";
    if (folderInPrefix) {
        QVERIFY(addValue(prefix_, "HKCU\\GRVLaunch\\Settings", "Grvfolder", windowsFolder));
        QVERIFY(runWine(prefix_, QStringLiteral("wineserver"), {"-w"}));
        QVERIFY(!QFileInfo::exists(registryFilePath()));
    } else {
        env_->setRegistryValue("GRVLaunch\\Settings", "Grvfolder", game_);
    }
    // Armed as "Start Gravenmoor" arms it, in the prefix's own system.ini.
    const QString systemIni = prefix_ + "/drive_c/windows/system.ini";
    writeBytes(systemIni, wineSystemIni_ + "[boot]\r\nshell=" + program.toUtf8() + "\r\n");
    // The game folder left to the settings, as each row stores it.
    writeBytes(AutostartEntry::path(),
               AutostartEntry::contents(program, {prefix_ + "/drive_c/windows", prefix_, {}}));
    const QString note = game_ + "/gm-started.txt";
    QFile::remove(note);

    QProcess starter;
    QProcessEnvironment environment = wineEnvironment(QString());
    environment.remove(QStringLiteral("WINEPREFIX")); // the starter sets it for the game
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    starter.setProcessEnvironment(environment);
    starter.start(program, {});
    QVERIFY(starter.waitForFinished(30 * 1000));
    QCOMPARE(starter.exitStatus(), QProcess::NormalExit);
    QCOMPARE(starter.exitCode(), 0);
    QCOMPARE(readBytes(systemIni), wineSystemIni_ + "[boot]\r\nshell=explorer.exe\r\n");
    QVERIFY(!QFileInfo::exists(AutostartEntry::path()));

    // Wine takes a moment to start the game; it runs in its own folder, as
    // Windows names it, without arguments.
    QTRY_VERIFY_WITH_TIMEOUT(readBytes(note).endsWith('\n'), 60 * 1000);
    QCOMPARE(readBytes(note), QByteArray("started in C:\\games\\graven moor\n"));
}

// Values of each kind the reader knows, written into user.reg by hand while
// the Wine server is down: what Wine's own reg tool shows for each is what
// the reader reads.
void TestWineGame::readerAgreesWithWine() {
    // Down, so that it does not write user.reg over the edit (it may be down already).
    runWine(prefix_, QStringLiteral("wineserver"), {"-k"});
    const QString userReg = prefix_ + "/user.reg";
    const QByteArray before = readBytes(userReg);
    writeBytes(userReg,
               before + "\n[Software\\\\Talvenor\\\\Check] 1798128274\n"
                        "\"Unterminated\"=hex(1):43,00,3a,00,5c,00,47,00,61,00,6d,00,65,00,73,00\n"
                        "\"Wrapped\"=hex(2):25,00,50,00,72,00,6f,00,67,00,72,00,61,00,6d,00,46,00,"
                        "69,00,\\\n  6c,00,65,00,73,00,25,00,5c,00,47,00,4d,00,00,00\n"
                        "\"Padded\"=\"C:\\\\Games\\\\Gravenmoor\\0\\0\\0\"\n"
                        "\"Twice\"=\"first\"\n"
                        "  \"Spaced\"  =  \"C:\\\\Spaced\"\n"
                        "\"Twice\"=\"second\"\n"
                        "\n[Software\\\\Talvenor\\\\Check] 1798128275\n"
                        "\"Again\"=\"from the second\"\n"
                        "\"Twice\"=\"third\"\n");
    const QStringList names = {"Unterminated", "Wrapped", "Padded", "Twice", "Spaced", "Again"};
    QMap<QString, QString> ours;
    for (const QString& name : names)
        ours[name] = readWineRegistryString(userReg, "Software\\Talvenor\\Check", name)
                         .value_or("(missing)");

    QProcess wine;
    wine.setProcessEnvironment(wineEnvironment(prefix_));
    wine.start("wine", {"reg", "query", "HKCU\\Software\\Talvenor\\Check"});
    QVERIFY(wine.waitForFinished(120 * 1000));
    // "    <name>    REG_SZ    <text>" for each value.
    QMap<QString, QString> wines;
    for (const QString& line : QString::fromLocal8Bit(wine.readAllStandardOutput()).split('\n')) {
        const QStringList parts = line.trimmed().split(QStringLiteral("    "));
        if (parts.size() >= 2 && parts[1].startsWith("REG_"))
            wines[parts[0]] = parts.size() > 2 ? parts.mid(2).join("    ").trimmed() : QString();
    }
    for (const QString& name : names)
        QCOMPARE(ours[name], wines.value(name, "(missing)"));
    QCOMPARE(ours["Unterminated"], QStringLiteral("C:\\Games"));
    QCOMPARE(ours["Twice"], QStringLiteral("third"));
}

// The game's key in HKEY_LOCAL_MACHINE, plain and under Wow6432Node, written
// by Wine's reg tool into the system.reg wineboot made: the reader finds in
// that file what Wine's own reg tool shows.
void TestWineGame::machineKeysAgreeWithWine() {
    const QStringList keys = {"Software\\Talvenor\\Gravenmoor",
                              "Software\\Wow6432Node\\Talvenor\\Gravenmoor"};
    for (const QString& key : keys)
        QVERIFY(addValue(prefix_, "HKLM\\" + key, "Install Path",
                         "C:\\Machine\\" + key.section('\\', 1, 1)));
    QVERIFY(runWine(prefix_, QStringLiteral("wineserver"), {"-w"}));
    const QString systemReg = prefix_ + "/system.reg";
    QVERIFY(QFileInfo(systemReg).size() > 1000000);
    for (const QString& key : keys) {
        QProcess wine;
        wine.setProcessEnvironment(wineEnvironment(prefix_));
        wine.start("wine", {"reg", "query", "HKLM\\" + key, "/v", "Install Path"});
        QVERIFY(wine.waitForFinished(120 * 1000));
        QString wines;
        for (const QString& line : QString::fromLocal8Bit(wine.readAllStandardOutput()).split('\n'))
            if (line.trimmed().startsWith("Install Path"))
                wines = line.trimmed().section(QStringLiteral("    "), 2);
        QVERIFY(!wines.isEmpty());
        QCOMPARE(readWineRegistryString(systemReg, key, "Install Path").value_or("(missing)"),
                 wines);
    }
    runWine(prefix_, QStringLiteral("wineserver"), {"-k"});
}

void TestWineGame::gameCheckFindsTheGameUnderWine_data() {
    QTest::addColumn<QString>("started"); // what the launcher passes to Wine
    QTest::newRow("gm.exe in its folder") << QStringLiteral("gm.exe");
    QTest::newRow("its Windows path") << windowsFolder + QStringLiteral("\\gm.exe");
    QTest::newRow("its Linux path") << QStringLiteral("%1/gm.exe");
}

void TestWineGame::gameCheckFindsTheGameUnderWine() {
    QFETCH(QString, started);
    const QString stay = game_ + "/gm-stay.txt";
    const QString note = game_ + "/gm-started.txt";
    QFile::remove(note);
    writeBytes(stay, "");
    QProcess wine;
    wine.setProcessEnvironment(wineEnvironment(prefix_));
    wine.setWorkingDirectory(game_);
    wine.start(QStringLiteral("wine"), {started.arg(game_)});
    QVERIFY(wine.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(readBytes(note).endsWith('\n'), 60 * 1000);

    QVERIFY(isGameRunning(game_));
    QVERIFY(isGameRunning(game_.toUpper())); // the folder as Windows would match it
    // Another installation's gm.exe under the same Wine is not this game.
    const QString other = env_->makeFolder(QStringLiteral("home/.wine/drive_c/other"));
    QVERIFY(!isGameRunning(other));

    QFile::remove(stay);
    QVERIFY(wine.waitForFinished(30 * 1000));
    QTRY_VERIFY_WITH_TIMEOUT(!isGameRunning(game_), 10 * 1000);
}

QTEST_MAIN(TestWineGame)
#include "test_wine_game.moc"
