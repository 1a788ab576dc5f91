// SPDX-License-Identifier: GPL-3.0-or-later
// The next-login start with a real Wine prefix kept where only $WINEPREFIX
// names it: armed with it set, run at a login without it. The login run must
// restore that prefix's system.ini, remove its entry and start the Windows
// stand-in there, and leave the Windows it would find by itself alone.
#include "fake_services.h"
#include "GRVLaunch1.h"
#include "start_role.h"
#include "starter_stores.h"
#include "test_environment.h"
#include "wine_commands.h"

#include "services/paths.h"

#include <memory>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

// Parts of Exec, split at blanks outside double quotes: our entries hold no
// escapes (the desktops' own readers are tested on them in the launch tests).
QStringList execWords(const QByteArray& entry) {
    QString exec;
    for (const QByteArray& line : entry.split('\n'))
        if (line.startsWith("Exec="))
            exec = QString::fromUtf8(line.mid(5));
    QStringList words;
    QString word;
    bool quoted = false;
    for (const QChar c : exec) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(' ') && !quoted)
            words << std::exchange(word, QString());
        else
            word += c;
    }
    return words << word;
}

} // namespace

class TestWineLogin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginRunFindsTheArmedPrefixWithoutWineprefix();

private:
    std::unique_ptr<TestEnvironment> env_;
    QString prefix_;
    QString game_;
};

void TestWineLogin::initTestCase() {
    env_ = std::make_unique<TestEnvironment>();
    // Not ~/.wine nor a game manager's folder: found through $WINEPREFIX alone.
    prefix_ = qEnvironmentVariable("HOME") + QStringLiteral("/prefixes/gravenmoor");
    QVERIFY(QDir().mkpath(prefix_));
    QVERIFY(runWine(prefix_, QStringLiteral("wineboot"), {"-i"}));
    QVERIFY(runWine(prefix_, QStringLiteral("wine"),
                    {"reg", "add", gameKey, "/v", "Install Path", "/t", "REG_SZ", "/d",
                     "C:\\Games\\Gravenmoor", "/f"}));
    QVERIFY(runWine(prefix_, QStringLiteral("wineserver"), {"-w"}));
    game_ = env_->makeFolder(prefix_.mid(env_->root().size() + 1) + "/drive_c/Games/Gravenmoor");
    QVERIFY(QFile::copy(QStringLiteral(GRV_WINE_STAND_IN), game_ + "/gm.exe"));
}

void TestWineLogin::cleanupTestCase() {
    if (!prefix_.isEmpty())
        endWineServer(prefix_);
    env_.reset();
}

void TestWineLogin::loginRunFindsTheArmedPrefixWithoutWineprefix() {
    const QString program = qEnvironmentVariable("GRV_PROGRAM_DIR") + "/GRVLaunch";
    const QString systemIni = prefix_ + "/drive_c/windows/system.ini";
    const QByteArray wineSystemIni = readBytes(systemIni);
    QVERIFY(wineSystemIni.contains("[drivers32]"));
    // The Windows the starter finds when no prefix holds the game.
    const QString ownIni = env_->settingsRoot() + "/windows/system.ini";
    const QByteArray ownBefore = "[boot]\r\nshell=explorer.exe\r\n";
    writeBytes(ownIni, ownBefore);

    qputenv("WINEPREFIX", QFile::encodeName(prefix_));
    {
        // No setup: the game folder comes from the prefix; "Start Gravenmoor", then "No".
        FakeServices services;
        services.executablePath = program;
        StarterStores stores(services);
        launch::StartRole start(services, *stores.settings, stores.systemIni);
        QVERIFY(!start.run());
        launch::Form1 form(services, *stores.settings, stores.systemIni);
        form.create(start);
        QVERIFY(services.errors.isEmpty());
        QCOMPARE(form.folderText(), game_);
        QVERIFY(form.BitBtn1->isEnabled());
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QVERIFY(services.errors.isEmpty());
        QCOMPARE(services.terminateRequests, 1);
    }
    qunsetenv("WINEPREFIX");
    const QByteArray armed = readBytes(systemIni);
    QVERIFY(armed.contains("shell=" + program.toUtf8()));
    const QString entry = qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/"
                                                                    "grvlaunch-armed.desktop";
    const QStringList exec = execWords(readBytes(entry));
    QCOMPARE(exec, QStringList{program});

    // The login: the session's environment has no WINEPREFIX.
    QProcess session;
    QProcessEnvironment environment = wineEnvironment(QString());
    environment.remove(QStringLiteral("WINEPREFIX"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString runtime = env_->makeFolder(QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    session.setProcessEnvironment(environment);
    session.setWorkingDirectory(qEnvironmentVariable("HOME"));
    session.start(exec.first(), exec.mid(1));
    QVERIFY(session.waitForFinished(30 * 1000));
    QCOMPARE(session.exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.exitCode(), 0);

    QCOMPARE(readBytes(systemIni),
             QByteArray(armed).replace("shell=" + program.toUtf8(), "shell=explorer.exe"));
    QVERIFY(!QFileInfo::exists(entry));
    QCOMPARE(readBytes(ownIni), ownBefore);
    // Wine takes a moment; the game runs in its folder as Windows names it.
    const QString note = game_ + "/gm-started.txt";
    QTRY_VERIFY_WITH_TIMEOUT(readBytes(note).endsWith('\n'), 60 * 1000);
    QCOMPARE(readBytes(note), QByteArray("started in C:\\Games\\Gravenmoor\n"));
}

QTEST_MAIN(TestWineLogin)
#include "test_wine_login.moc"
