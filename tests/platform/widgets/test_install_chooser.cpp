// SPDX-License-Identifier: GPL-3.0-or-later
// The chooser of the game's install: the real dialog, driven as a player
// drives it, at a program's start and from GRVTuner's folder field.
#include "fake_services.h"
#include "test_environment.h"

#include "profile/profile_file.h"
#include "services/registry_names.h"
#include "widgets/game_install_chooser.h"
#include "widgets/screen_reader_support.h"

#include <fcntl.h>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <sys/stat.h>

namespace {

// Builds small Wine prefixes on disk, runs the chooser over them with simulated clicks and keys,
// and checks what it listed, what it preselected and what was kept. The tests that touch the disk
// set up a TestEnvironment first, read HOME after it, and make their prefixes before the services
// that look for them. A ScriptedChooser goes in as the callback that would otherwise run the
// dialog, and keeps its findings for the checks afterwards. chosenPrefix then reads the choice
// back from registry.ini, so what was stored is told apart from what the services answer in the
// same run.
QString makePrefix(const QString& folder, qint64 secondsAgo) {
    QDir().mkpath(folder + "/drive_c/Games/GM");
    QDir().mkpath(folder + "/dosdevices");
    // The link is relative, so it is resolved from dosdevices and reaches the drive_c beside it
    // wherever the prefix lies.
    QFile::link(QStringLiteral("../drive_c"), folder + "/dosdevices/c:");
    writeBytes(folder + "/system.reg", "WINE REGISTRY Version 2\n");
    // The file itself holds doubled backslashes, as Wine's registry text escapes them, so the
    // value reads C:\Games\GM. Through the c: link that is drive_c/Games/GM, the folder made
    // above.
    writeBytes(folder + "/user.reg", "WINE REGISTRY Version 2\n\n[Software\\\\Talvenor\\\\"
                                     "Gravenmoor] 1\n\"Install Path\"=\"C:\\\\Games\\\\GM\"\n");
    // The age is set after the write, which would otherwise leave the file dated now. With 3000
    // seconds it is fifty minutes old; the pair holds the access time and the modification time.
    const timespec when{time(nullptr) - secondsAgo, 0};
    const timespec times[2] = {when, when};
    utimensat(AT_FDCWD, QFile::encodeName(folder + "/user.reg").constData(), times, 0);
    return folder;
}

QString chosenPrefix() {
    ProfileFile registry(registryFilePath(), ProfileEncoding::Utf8);
    // The default "none" can't be taken for a prefix, so a comparison with a path fails plainly
    // when nothing was stored.
    return registry.ReadString(RegistryNames::wineKey, RegistryNames::winePrefix, "none");
}

// Shows the real chooser without blocking, records what it lists, clicks
// the row given (-1: none) and presses OK, or Cancel when row is -2, or
// Escape when row is -3.
struct ScriptedChooser {
    int row = -1;
    int runs = 0;
    // Rows add up over runs, since nothing clears them: two installs listed in two runs leave four
    // entries. Check them before the chooser is run again.
    QStringList rows; // "folder | prefix | manager", in list order
    int preselected = -1;
    bool okEnabled = false; // as it was shown
    bool changedShown = true;

    // Stands in for exec(): it shows the dialog, acts on it and returns its result. A window that
    // is never exposed counts as a run but leaves the rows empty, so checks on the rows fail as
    // well.
    int operator()(GameInstallChooser& chooser) {
        ++runs;
        chooser.show();
        if (!QTest::qWaitForWindowExposed(&chooser))
            return QDialog::Rejected;
        QTreeWidget* list = chooser.list();
        // Read before any click, which would move the current item. Without a current item this
        // gives -1.
        preselected = list->indexOfTopLevelItem(list->currentItem());
        auto* buttons = chooser.findChild<QDialogButtonBox*>();
        okEnabled = buttons->button(QDialogButtonBox::Ok)->isEnabled();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            // The columns are manager, last change, folder and prefix, from 0 to 3; the text puts
            // the folder first. The date is only checked for being there, as its wording depends
            // on the locale.
            rows << item->text(2) + " | " + item->text(3) + " | " + item->text(0);
            changedShown = changedShown && !item->text(1).isEmpty();
        }
        if (row >= 0) {
            // The rectangle is in the viewport's coordinates, so the click has to go to the
            // viewport; sent to the list, it would be off by the header's height.
            const QRect rect = list->visualItemRect(list->topLevelItem(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        }
        if (row == -3) {
            QTest::keyClick(list, Qt::Key_Escape);
            return chooser.result();
        }
        QTest::mouseClick(
            buttons->button(row == -2 ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok),
            Qt::LeftButton);
        return chooser.result();
    }
};

} // namespace

class TestInstallChooser : public QObject {
    Q_OBJECT

private slots:
    void asksOnceAtStart() {
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        const QString wine = makePrefix(home + "/.wine", 3000);
        const QString lutris = makePrefix(home + "/Games/gravenmoor", 100);
        const QString bottles = makePrefix(env.dataHome() + "/bottles/bottles/GM", 2000);

        ScriptedChooser chooser;
        // The last row, not the preselected one, so a choice that was ignored would show up as the
        // first prefix.
        chooser.row = 2;
        {
            // The block ends these services before the second start, which then has only
            // registry.ini to learn the choice from.
            FakeServices services;
            // By reference, since a copy would do the counting and leave runs at 0 here.
            askForGameInstallAtStart(services, std::ref(chooser));
            QCOMPARE(chooser.runs, 1);
            // The manager is told from where the prefix lies. The order is not by age: the Lutris
            // prefix is the newest at 100 seconds, yet comes second.
            QCOMPARE(chooser.rows,
                     (QStringList{wine + "/drive_c/Games/GM | " + wine + " | Wine",
                                  lutris + "/drive_c/Games/GM | " + lutris + " | Lutris",
                                  bottles + "/drive_c/Games/GM | " + bottles + " | Bottles"}));
            // The one used without a choice, as Escape would use it.
            QCOMPARE(chooser.preselected, 0);
            QVERIFY(chooser.okEnabled);
            QVERIFY(chooser.changedShown);
            QCOMPARE(chosenPrefix(), bottles);
            QCOMPARE(
                services.readRegistryString(RegistryNames::gameKey, RegistryNames::installPath),
                bottles + "/drive_c/Games/GM");
            QCOMPARE(services.windowsDirectory(), bottles + "/drive_c/windows");
        }
        // The next start does not ask again.
        FakeServices services;
        askForGameInstallAtStart(services, std::ref(chooser));
        QCOMPARE(chooser.runs, 1);
        QCOMPARE(services.readRegistryString(RegistryNames::gameKey, RegistryNames::installPath),
                 bottles + "/drive_c/Games/GM");
    }

    void whenItAsks_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<bool>("asks");
        QTest::newRow("two installs, none chosen") << "two" << true;
        QTest::newRow("the chosen one is gone") << "two, chosen gone" << true;
        QTest::newRow("the chosen one holds the game") << "two, chosen" << false;
        QTest::newRow("registry.ini names the folder") << "two, Install Path" << false;
        QTest::newRow("one install") << "one" << false;
        QTest::newRow("none") << "none" << false;
    }

    void whenItAsks() {
        QFETCH(QString, machine);
        QFETCH(bool, asks);
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        // The start of the name says how many prefixes to make and its end what registry.ini
        // holds. "two, chosen gone" makes both and names a third that does not exist, while "one"
        // makes only ~/.wine and writes nothing.
        if (machine != "none")
            makePrefix(home + "/.wine", 10);
        if (machine.startsWith("two"))
            makePrefix(home + "/Games/gm", 20);
        if (machine.endsWith("chosen gone"))
            env.setRegistryValue("GRVTools\\Wine", "Prefix", home + "/removed");
        else if (machine.endsWith("chosen"))
            env.setRegistryValue("GRVTools\\Wine", "Prefix", "~/Games/gm");
        else if (machine.endsWith("Install Path"))
            env.setInstallPath(env.root() + "/elsewhere");
        ScriptedChooser chooser;
        chooser.row = 0;
        FakeServices services;
        askForGameInstallAtStart(services, std::ref(chooser));
        QCOMPARE(chooser.runs, asks ? 1 : 0);
    }

    // Escape: nothing written, the install picked used this time, asked again next.
    void escapeTakesThePickedForNow() {
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        makePrefix(home + "/.wine", 10);
        makePrefix(home + "/Games/gm", 5);
        ScriptedChooser chooser;
        chooser.row = -3;
        FakeServices services;
        askForGameInstallAtStart(services, std::ref(chooser));
        QCOMPARE(chooser.runs, 1);
        QVERIFY(!QFileInfo::exists(registryFilePath()));
        // ~/.wine comes before the managers' prefixes, as before any choice,
        // newer as the other is: it is the row picked.
        QCOMPARE(chooser.rows.value(chooser.preselected).section(" | ", 1, 1), home + "/.wine");
        QCOMPARE(services.readRegistryString(RegistryNames::gameKey, RegistryNames::installPath),
                 home + "/.wine/drive_c/Games/GM");
        // Fresh services know nothing of the install used above, and with nothing on file the
        // question comes again, which takes runs to 2.
        FakeServices next;
        askForGameInstallAtStart(next, std::ref(chooser));
        QCOMPARE(chooser.runs, 2);
    }

    // From a program's window: the install in use is picked at first; one
    // none of them stands for leaves OK to wait for a choice.
    void theInstallInUseIsPicked_data() {
        QTest::addColumn<QString>("inUse"); // the game folder below HOME
        QTest::addColumn<int>("picked");
        QTest::newRow("the first") << ".wine/drive_c/Games/GM" << 0;
        QTest::newRow("another, with a trailing separator") << "Games/gm/drive_c/Games/GM/" << 1;
        QTest::newRow("none of them") << "Elsewhere" << -1;
    }

    void theInstallInUseIsPicked() {
        QFETCH(QString, inUse);
        QFETCH(int, picked);
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        makePrefix(home + "/.wine", 10);
        makePrefix(home + "/Games/gm", 5);
        ScriptedChooser chooser;
        chooser.row = -2;
        FakeServices services;
        // Cancel gives no install back, which is tested as false. The folder in use only decides
        // the row picked at first, and for "Elsewhere" that is -1 with OK disabled.
        QVERIFY(!pickGameInstall(services, std::ref(chooser), nullptr, home + "/" + inUse));
        QCOMPARE(chooser.preselected, picked);
        QCOMPARE(chooser.okEnabled, picked >= 0);
        // Nothing is kept by the pick itself.
        QVERIFY(!QFileInfo::exists(registryFilePath()));
    }

    // Keys: arrows move the choice, Enter takes it.
    void keyboardChooses() {
        TestEnvironment env;
        const QString home = qEnvironmentVariable("HOME");
        makePrefix(home + "/.wine", 10);
        const QString lutris = makePrefix(home + "/Games/gm", 20);
        FakeServices services;
        int runs = 0;
        // Return types must agree in a lambda without a declared one, so Rejected is cast to the
        // int that result() gives. Down goes from the preselected ~/.wine in row 0 to the Lutris
        // prefix in row 1.
        const auto byKeys = [&](GameInstallChooser& chooser) {
            ++runs;
            chooser.show();
            if (!QTest::qWaitForWindowExposed(&chooser))
                return int(QDialog::Rejected);
            chooser.activateWindow();
            chooser.list()->setFocus();
            QTest::keyClick(chooser.list(), Qt::Key_Down);
            QTest::keyClick(chooser.list(), Qt::Key_Return);
            return chooser.result();
        };
        askForGameInstallAtStart(services, byKeys);
        QCOMPARE(runs, 1);
        QCOMPARE(chosenPrefix(), lutris);
    }

    // A screen reader moving down a column hears which column each cell is
    // of: every cell is named with it.
    void cellsAreNamedWithTheirColumns() {
        // Comes before the first query for the list, because Qt keeps the interface it has once
        // made for an object.
        installScreenReaderSupport();
        // A fixed time lets the expected text be worked out with the same locale call. The rows
        // are handed to the dialog directly, so none of these paths has to exist.
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6));
        GameInstallChooser chooser({{"/p/wine/drive_c/GM", "/p/wine", "Wine", when},
                                    {"/p/lutris/drive_c/GM", "/p/lutris", "Lutris", when}},
                                   0);
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(chooser.list())->tableInterface();
        QVERIFY(table);
        const QStringList second{"Manager: Lutris",
                                 "Last changed: " + QLocale().toString(when, QLocale::ShortFormat),
                                 "Game folder: /p/lutris/drive_c/GM", "Prefix: /p/lutris"};
        for (int column = 0; column < second.size(); ++column)
            QCOMPARE(table->cellAt(1, column)->text(QAccessible::Name), second[column]);
        // The column's name is added only to what is spoken; the item's own text stays bare.
        QCOMPARE(chooser.list()->topLevelItem(1)->text(0), QStringLiteral("Lutris"));
    }
};

QTEST_MAIN(TestInstallChooser)
#include "test_install_chooser.moc"
