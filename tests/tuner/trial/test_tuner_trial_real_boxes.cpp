// SPDX-License-Identifier: GPL-3.0-or-later
// "Try in game" on a real X server: the real window and its real boxes,
// answered at the keyboard, and a real stand-in gm.exe that records where it
// ran, can write options.ini as it ends, and ends when told or at once with
// an error. A GRVTuner killed during the game is another process, this test
// run as a child, killed for real.

#include "GRVTuner1.h"
#include "keyboard_player.h"
#include "test_environment.h"
#include "trial_window.h"
#include "tuner_window.h"

#include "services/error_handler.h"
#include "services/game_process.h"
#include "widgets/rich_list_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

namespace {

const QString keepQuestion = QStringLiteral("Keep the settings you just tried?");
const QString alreadyRunning = QStringLiteral("The game is already running with the settings you "
                                              "are trying. When it ends, GRVTuner asks whether to "
                                              "keep them.");
const QString closeWhileRunning =
    QStringLiteral("The game is still running. Close GRVTuner anyway? Its next start asks "
                   "whether to keep the settings you tried.");
const QString runningText = QStringLiteral(
    "Gravenmoor is running with the settings you are trying. When it ends, you can keep them or "
    "get the old ones back.");

// The player's own file: a comment, odd spacing, Windows-1252 letters and no
// final line end, all of which a put back must give back as they were.
const QByteArray before("; mine\r\n[Sound]\r\nEnableAcoustics = 0\r\nMusicVolume=33\r\n"
                        "[Mods]\r\nName=M\xe9lusine");
const QByteArray gameWrites("[Sound]\nEnableAcoustics=1\nMusicVolume=12\n");
const char* childRole = "--try-and-stay";

QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readBytes(folder + '/' + name));
    return files;
}

// A game folder of the sandbox holding the player's file and the stand-in.
QString gameFolder(const TestEnvironment& env,
                   const QString& where = QStringLiteral("Games/Graven Moor")) {
    const QString game = env.makeFolder(where);
    env.setInstallPath(game);
    writeBytes(game + "/options.ini", before);
    const QString gm = game + "/gm.exe";
    if (!QFile::copy(QStringLiteral(GRV_GAME_STAND_IN), gm) ||
        !QFile::setPermissions(gm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        qFatal("cannot put the stand-in in place");
    return game;
}

// The child's part: tries the settings in the game, says so, and waits to
// be killed.
int tryAndStay(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GRVTuner"));
    RealWindow w;
    w.tickEax();
    w.press("btnTry");
    const QString game = QDir::cleanPath(w.services.readRegistryString(
        QStringLiteral("Software\\Talvenor\\Gravenmoor"), QStringLiteral("Install Path")));
    if (!QTest::qWaitFor([&game] { return QFile::exists(game + "/gm-started.txt"); }, 10000))
        return 1;
    writeBytes(game + "/tuner-trying.txt", "");
    return QApplication::exec();
}

} // namespace

class TestTunerTrialRealBoxes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("GRVTuner")); }
    void tryThenAnswer_data();
    void tryThenAnswer();
    void killedDuringTheGameAsksAtTheNextStart();
    void noGameNothingWritten_data();
    void noGameNothingWritten();
};

void TestTunerTrialRealBoxes::tryThenAnswer_data() {
    QTest::addColumn<QByteArray>("exitCode"); // null: the game runs until told
    QTest::addColumn<bool>("gameWritesOptions");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("kept");
    QTest::newRow("yes") << QByteArray() << false << int(Qt::Key_Y) << true;
    QTest::newRow("no") << QByteArray() << false << int(Qt::Key_N) << false;
    QTest::newRow("the game wrote options.ini, yes")
        << QByteArray() << true << int(Qt::Key_Y) << true;
    QTest::newRow("the game wrote options.ini, no")
        << QByteArray() << true << int(Qt::Key_N) << false;
    // A quick end offers No first: Enter takes it.
    QTest::newRow("ended at once with an error, Enter")
        << QByteArray("3") << false << int(Qt::Key_Return) << false;
}

void TestTunerTrialRealBoxes::tryThenAnswer() {
    QFETCH(QByteArray, exitCode);
    QFETCH(bool, gameWritesOptions);
    QFETCH(int, key);
    QFETCH(bool, kept);
    TestEnvironment env;
    const QString game = gameFolder(env);
    const QString options = game + "/options.ini";
    const bool stays = exitCode.isNull();
    if (stays)
        writeBytes(game + "/gm-stay.txt", "");
    else
        writeBytes(game + "/gm-exit-code.txt", exitCode);
    if (gameWritesOptions)
        writeBytes(game + "/gm-writes.txt", gameWrites);
    RealWindow w;
    // While the game runs: a second try and closing, each asked about.
    std::deque<int> keys;
    QStringList boxes;
    if (stays) {
        keys = {Qt::Key_Return, Qt::Key_N};
        boxes = QStringList{alreadyRunning, closeWhileRunning};
    }
    keys.push_back(key);
    boxes << keepQuestion;
    KeyboardPlayer player(keys);

    w.tickEax();
    w.press("btnTry");
    QVERIFY2(w.services.errors.isEmpty(), qPrintable(w.services.errors.value(0).text));
    // Run from its own folder, without arguments. Waited for whole: the game
    // makes the file before it writes into it.
    QTRY_COMPARE(readBytes(game + "/gm-started.txt"), QFile::encodeName(game) + '\n');
    const QByteArray tried = stays ? readBytes(options) : QByteArray();
    if (stays) {
        QVERIFY(tried.contains("\r\nEnableAcoustics = 1\r\n"));
        QCOMPARE(w.told(), runningText);
        QVERIFY(!w.find<QWidget>("Button1")->isEnabled());
        QVERIFY(!w.find<QWidget>("lstOptions")->isEnabled());
        w.press("btnTry");
        w.form.windowHandle()->close();
        QVERIFY(w.form.isVisible());
        QCOMPARE(player.seen(), boxes.mid(0, 2));
        QVERIFY(isGameRunning(game));
        QFile::remove(game + "/gm-stay.txt");
    }
    QTRY_COMPARE_WITH_TIMEOUT(player.seen(), boxes, 15000);
    QVERIFY(player.keysLeft().empty());
    const QString detail = player.details().last();
    QVERIFY2(detail.startsWith("The game ended after "), qPrintable(detail));
    if (!stays)
        QVERIFY2(detail.endsWith(", with the error code 3."), qPrintable(detail));
    QVERIFY(w.services.errors.isEmpty());

    const QByteArray after = readBytes(options);
    if (!kept)
        QCOMPARE(after, before);
    else
        QCOMPARE(after, gameWritesOptions ? gameWrites : tried);
    QVERIFY(!QFile::exists(game + "/options_try.bak"));
    QVERIFY(w.find<QWidget>("Button1")->isEnabled());
    // The window shows the file as it is now.
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 3);
    QCOMPARE(w.find<QCheckBox>("chkEAX")->isChecked(), kept);
    // Started once only.
    QCOMPARE(readBytes(game + "/gm-started.txt").count('\n'), 1);
}

void TestTunerTrialRealBoxes::killedDuringTheGameAsksAtTheNextStart() {
    TestEnvironment env;
    const QString game = gameFolder(env);
    writeBytes(game + "/gm-stay.txt", "");
    writeBytes(game + "/gm-writes.txt", gameWrites);
    QProcess tuner;
    tuner.setProcessChannelMode(QProcess::ForwardedChannels);
    tuner.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childRole)});
    QVERIFY(tuner.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(game + "/tuner-trying.txt"), 20000);
    const QByteArray tried = readBytes(game + "/options.ini");
    QVERIFY(tried.contains("\r\nEnableAcoustics = 1\r\n"));
    tuner.kill();
    QVERIFY(tuner.waitForFinished());
    // The game goes on, and the record of the try stays.
    QTest::qWait(300);
    QVERIFY(isGameRunning(game));
    QVERIFY(QFile::exists(game + "/options_try.bak"));

    // The next start waits for the game, then asks once.
    KeyboardPlayer player({Qt::Key_N});
    RealWindow w;
    QCOMPARE(w.told(), QStringLiteral("Gravenmoor is still running with the settings you tried. "
                                      "When it ends, you can keep them or get the old ones back."));
    QVERIFY(!w.find<QWidget>("Button1")->isEnabled());
    QTest::qWait(1200);
    QVERIFY(player.seen().isEmpty());
    QFile::remove(game + "/gm-stay.txt");
    QTRY_COMPARE_WITH_TIMEOUT(player.seen(), QStringList{keepQuestion}, 10000);
    QVERIFY2(player.details()[0].startsWith("GRVTuner was ended while the game ran"),
             qPrintable(player.details()[0]));
    // What the game wrote as it ended is gone too: the file is the player's again.
    QCOMPARE(readBytes(game + "/options.ini"), before);
    QVERIFY(!QFile::exists(game + "/options_try.bak"));
    QVERIFY(w.services.errors.isEmpty());
    QVERIFY(w.find<QWidget>("Button1")->isEnabled());
}

void TestTunerTrialRealBoxes::noGameNothingWritten_data() {
    QTest::addColumn<bool>("inPrefix"); // else there is no gm.exe
    QTest::addColumn<QString>("error"); // %1: gm.exe
    QTest::newRow("no gm.exe") << false << "Cannot start %1: there is no such file.";
    QTest::newRow("no Wine for a prefix")
        << true << "Wine is needed to start %1: install the package wine.";
}

void TestTunerTrialRealBoxes::noGameNothingWritten() {
    QFETCH(bool, inPrefix);
    QFETCH(QString, error);
    TestEnvironment env;
    QString game;
    const auto restorePath = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    if (inPrefix) {
        // A prefix as Wine makes it, and nothing on PATH to run it.
        game = gameFolder(env, QStringLiteral("Prefix/drive_c/Games/Gravenmoor"));
        writeBytes(env.root() + "/Prefix/user.reg", "WINE REGISTRY Version 2\n");
        qputenv("PATH", env.root().toUtf8() + "/no-programs");
    } else {
        game = gameFolder(env);
        QFile::remove(game + "/gm.exe");
    }
    const auto files = snapshot(game);
    RealWindow w;
    KeyboardPlayer player({Qt::Key_Return});
    w.tickEax();
    w.press("btnTry");
    QTRY_COMPARE(player.seen(), QStringList{error.arg(game + "/gm.exe")});
    QCOMPARE(snapshot(game), files);
    QVERIFY(w.find<QWidget>("Button1")->isEnabled());
    QVERIFY(w.told().isEmpty());
}

int main(int argc, char** argv) {
    if (argc == 2 && QByteArray(argv[1]) == childRole)
        return tryAndStay(argc, argv);
    QApplication app(argc, argv);
    TestTunerTrialRealBoxes test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_tuner_trial_real_boxes.moc"
