// SPDX-License-Identifier: GPL-3.0-or-later
// "Start Gravenmoor" on a real X server, through the real message boxes,
// answered at the keyboard: armed and asked, or refused at once.

#include "keyboard_player.h"
#include "screen_reader.h"
#include "starter_fixture.h"

#include "services/autostart_entry.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {
// Presses the start button of the real form once per row inside a running event loop, has key
// presses answer the message boxes, then compares the boxes seen with what was written to disk.
// With a gm.exe the press arms the next login and the restart question gets No; without one it
// ends in a refusal that must leave system.ini and the autostart entry alone. This text is the
// system.ini both rows start from.
const QByteArray normalIni = "[boot]\r\nshell=explorer.exe\r\n";
} // namespace

class TestLaunchArmingFlows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("GRVLaunch")); }

    void startGravenmoor_data() {
        QTest::addColumn<bool>("gameThere");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("armed");
        QTest::newRow("armed, then No") << true << QList<int>{Qt::Key_N} << true;
        QTest::newRow("no gm.exe") << false << QList<int>{Qt::Key_Return} << false;
    }

    void startGravenmoor() {
        QFETCH(bool, gameThere);
        QFETCH(QList<int>, keys);
        QFETCH(bool, armed);
        TestEnvironment env;
        // The folder exists in both rows; only makeGameFolder puts a gm.exe in it, so the missing
        // file alone causes the refusal.
        const QString game = gameThere ? makeGameFolder(env) : env.makeFolder("game");
        storeGameFolder(env, game);
        writeBytes(systemIniFile(env), normalIni);
        RealBoxServices services;
        services.executablePath = QStringLiteral("/opt/grv/GRVLaunch");
        StarterStores stores(services);
        launch::StartRole start(services, *stores.settings, stores.systemIni);
        QVERIFY(!start.run());
        launch::Form1 form(services, *stores.settings, stores.systemIni);
        form.create(start);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        KeyboardPlayer player({keys.begin(), keys.end()});
        bool stayedOpen = false;
        // The press returns only once its box is answered, so it is queued to run inside the loop
        // started below. Where no termination was requested, this exit ends the loop; visibility
        // is read before it.
        QTimer::singleShot(0, &form, [&] {
            screenReader::press(form.BitBtn1);
            if (services.terminateRequests == 0) {
                stayedOpen = form.isVisible();
                QCoreApplication::exit(0);
            }
        });
        QVERIFY2(runUntilTheProgramEnds(), qPrintable(player.seen().join(" | ")));

        const QString noGame = "There is no gm.exe in " + game +
                               ": nothing was armed. Choose the game's folder with \"Set GRV "
                               "folder\", then open the starter again.";
        QCOMPARE(player.seen(), QStringList{armed ? QStringLiteral("Reboot now ?") : noGame});
        QVERIFY(player.keysLeft().empty());
        // No declines only the restart: the program still ends, and the shell line and entry stay
        // armed.
        QCOMPARE(services.rebootRequests, 0);
        QCOMPARE(services.terminateRequests, armed ? 1 : 0);
        QCOMPARE(stayedOpen, !armed);
        QCOMPARE(readBytes(systemIniFile(env)),
                 armed ? QByteArray("[boot]\r\nshell=/opt/grv/GRVLaunch\r\n") : normalIni);
        QCOMPARE(QFileInfo::exists(AutostartEntry::path()), armed);
    }
};

QTEST_MAIN(TestLaunchArmingFlows)
#include "test_launch_arming_flows.moc"
