// SPDX-License-Identifier: GPL-3.0-or-later
// The services as Windows provides them: the registry as the game's
// installer writes it, the settings store, program starts and the game check
// with a stand-in gm.exe, memory, the Windows folder and short names.
#include "desktop/windows_system_services.h"
#include "test_environment.h"
#include "widgets/game_install_chooser.h"

#include <functional>
#include <optional>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <QUuid>

#include <windows.h>

namespace {

const QString gameKey = QStringLiteral("Software\\Talvenor\\Gravenmoor");

// A key of this run's own, below which every key of the test goes.
QString testBase() {
    // The random part keeps runs apart, also two at the same time: a value left by one cannot
    // answer a lookup made by another.
    return QStringLiteral("Software\\gravenmoor-tools-tests\\") +
           QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A value written with the system's own calls, as the game's installer does.
void writeValue(HKEY root, REGSAM view, const QString& key, const QString& name,
                const QString& text, DWORD type = REG_SZ) {
    // Creates the key with the missing ones above it, or opens it if it is there, so a second call
    // with the same name overwrites the value. view chooses the 64-bit or 32-bit side of
    // HKEY_LOCAL_MACHINE\Software; callers pass 0 for HKEY_CURRENT_USER, whose Software key both
    // sides share.
    HKEY opened = nullptr;
    QCOMPARE(RegCreateKeyExW(root, key.toStdWString().c_str(), 0, nullptr, 0, KEY_SET_VALUE | view,
                             nullptr, &opened, nullptr),
             ERROR_SUCCESS);
    const std::wstring data = text.toStdWString();
    // The size is in bytes and counts the terminating NUL: "abc" is (3 + 1) * 2 = 8 bytes.
    QCOMPARE(RegSetValueExW(opened, name.toStdWString().c_str(), 0, type,
                            reinterpret_cast<const BYTE*>(data.c_str()),
                            DWORD((data.size() + 1) * sizeof(wchar_t))),
             ERROR_SUCCESS);
    RegCloseKey(opened);
}

void removeBase(const QString& base) {
    // With a subkey given, the key itself goes along with all below it. The result is not checked,
    // as many rows write nothing here and then there is no key to delete.
    RegDeleteTreeW(HKEY_CURRENT_USER, base.toStdWString().c_str());
    // The install tests write to both views of HKEY_LOCAL_MACHINE, so both are gone through. A
    // view that cannot be opened with full access is passed over.
    for (const REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
        HKEY opened = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, nullptr, 0, KEY_ALL_ACCESS | view, &opened) ==
            ERROR_SUCCESS) {
            RegDeleteTreeW(opened, base.toStdWString().c_str());
            RegCloseKey(opened);
        }
    }
}

QByteArray note(const QString& gameFolder) {
    return readBytes(gameFolder + QStringLiteral("/gm-started.txt"));
}

// Answers the next modal dialog once it is on screen.
void whenModalShown(const std::function<void(QWidget*)>& answer) {
    // Call this before opening the dialog: a modal call does not return until the dialog is
    // answered, and the timer then fires from the dialog's own event loop.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the answer runs, since answering may spin the event loop again and a
            // second tick would answer twice. deleteLater() leaves the timer, and the answer its
            // connection holds, alive until this call has returned.
            poll->stop();
            poll->deleteLater();
            answer(modal);
            if (modal->isVisible()) // a failed check must not leave it waiting
                modal->close();
        }
    });
    poll->start(10);
}

} // namespace

// base_ is the one state the tests share. Each test makes its own services object with it, after
// init() has set it, so no test depends on what an earlier one stored or on their order.
class TestWindowsServices : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row, also when a check in the row has failed, so the keys
    // do not pile up.
    void cleanup() { removeBase(base_); }
    void init() { base_ = testBase(); }

    // "where" lists, separated by blanks, the places that get a value: "user", "machine" for the
    // 64-bit view and "machine32" for the 32-bit view. Each place gets a different folder, so the
    // expected text shows which one was read. The rows with several places fix the order: user,
    // then 64-bit, then 32-bit.
    void installPathAsTheGameWritesIt_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("expected");
        QTest::newRow("current user") << "user"
                                      << "C:\\Games\\Gravenmoor (user)";
        QTest::newRow("all users") << "machine"
                                   << "C:\\Games\\Gravenmoor (machine)";
        QTest::newRow("all users, 32-bit installer") << "machine32"
                                                     << "D:\\GM (32-bit)";
        QTest::newRow("the user's before all users") << "user machine machine32"
                                                     << "C:\\Games\\Gravenmoor (user)";
        QTest::newRow("64-bit before 32-bit") << "machine machine32"
                                              << "C:\\Games\\Gravenmoor (machine)";
        // Nothing is written at all: a missing key reads as an empty string, not as an error.
        QTest::newRow("nowhere") << ""
                                 << "";
    }
    void installPathAsTheGameWritesIt() {
        QFETCH(QString, where);
        QFETCH(QString, expected);
        const QString key = base_ + QLatin1Char('\\') + gameKey;
        const QString name = QStringLiteral("Install Path");
        if (where.contains(QLatin1String("user")))
            writeValue(HKEY_CURRENT_USER, 0, key, name,
                       QStringLiteral("C:\\Games\\Gravenmoor (user)"));
        // Compared as a whole word, unlike the other two: "machine32" contains "machine", and a
        // plain search would write the 64-bit value in the 32-bit row too.
        if (where.split(QLatin1Char(' ')).contains(QLatin1String("machine")))
            writeValue(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, key, name,
                       QStringLiteral("C:\\Games\\Gravenmoor (machine)"));
        if (where.contains(QLatin1String("machine32")))
            writeValue(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, key, name,
                       QStringLiteral("D:\\GM (32-bit)"));
        // The services look below base_, so gameKey here means the key written above, base_ and
        // gameKey joined by a backslash.
        WindowsSystemServices services({}, base_);
        QCOMPARE(services.readRegistryString(gameKey, name), expected);
        // A leading backslash names the same key; names match without regard to case.
        QCOMPARE(services.readRegistryString(QLatin1Char('\\') + gameKey.toUpper(),
                                             QStringLiteral("INSTALL PATH")),
                 expected);
    }

    // "Installs..." on Windows: the folders the game's key names, for one
    // user or for all, each folder once, the one read first; the player's
    // pick in the real chooser.
    void installsAreTheRegistrysFolders() {
        TestEnvironment env;
        const QString mine = env.makeFolder(QStringLiteral("Games/Gravenmoor"));
        const QString everyones = env.makeFolder(QStringLiteral("Program Files/Gravenmoor"));
        const QString key = base_ + QLatin1Char('\\') + gameKey;
        const QString name = QStringLiteral("Install Path");
        writeValue(HKEY_CURRENT_USER, 0, key, name, QDir::toNativeSeparators(mine));
        // The trailing backslash is part of the stored value, and the check on installs[1] below
        // expects it to be kept.
        writeValue(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, key, name,
                   QDir::toNativeSeparators(everyones) + QLatin1Char('\\'));
        // The same folder as the user's value, but in upper case and with forward slashes. It must
        // be recognised as a duplicate, so three values give two installs.
        writeValue(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, key, name, mine.toUpper());
        WindowsSystemServices services({}, base_);
        const GameSearch& search = services.gameSearch(SearchReach::Everywhere);
        QCOMPARE(search.installs.size(), 2);
        QCOMPARE(search.installs[0].gameFolder, QDir::toNativeSeparators(mine));
        // The key is named as the player would find it in the registry, without the test's base.
        QCOMPARE(search.installs[0].manager, QStringLiteral("HKEY_CURRENT_USER\\") + gameKey);
        QVERIFY(search.installs[0].changed.isValid());
        QCOMPARE(search.installs[1].gameFolder, QDir::toNativeSeparators(everyones) + '\\');
        QVERIFY(search.chosenHoldsGame); // no question at start
        // One report line for each of the three places read; the duplicate is still reported, with
        // a pointer to the entry it repeats.
        QCOMPARE(search.report.size(), 3);
        QVERIFY2(search.report[2].endsWith(QStringLiteral("(listed above)")),
                 qPrintable(search.report[2]));

        // indexOfTopLevelItem() gives -1 for an item not found, so -2 can only mean that the
        // chooser was never run.
        int shownInUse = -2;
        // The lambda takes the place of showing the chooser: it notes the row selected at first,
        // selects the second and reports acceptance. The last argument is the folder in use, which
        // is why row 0 is expected to be selected at the start.
        const std::optional<GameInstall> picked = pickGameInstall(
            services,
            [&](GameInstallChooser& chooser) {
                auto* list = chooser.findChild<QTreeWidget*>(QStringLiteral("lstInstalls"));
                shownInUse = list->indexOfTopLevelItem(list->currentItem());
                list->setCurrentItem(list->topLevelItem(1));
                return int(QDialog::Accepted);
            },
            nullptr, QDir::toNativeSeparators(mine));
        QCOMPARE(shownInUse, 0);
        QVERIFY(picked);
        QCOMPARE(picked->gameFolder, search.installs[1].gameFolder);

        // A value naming no folder is no install.
        const QString gone = QDir::toNativeSeparators(mine) + QStringLiteral("\\gone");
        // All three are overwritten, since any one left as it was would still give an install. The
        // same services object is asked again, so the search must read the registry anew and not
        // repeat its first answer.
        writeValue(HKEY_CURRENT_USER, 0, key, name, gone);
        writeValue(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, key, name, gone);
        writeValue(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, key, name, gone);
        QVERIFY(services.gameSearch(SearchReach::Everywhere).installs.isEmpty());
        QVERIFY(!services.gameSearch(SearchReach::Everywhere).chosenHoldsGame);
        // What "Installs..." then says names the keys read, not a Wine prefix.
        QVERIFY2(
            services.noInstallFound().contains(QStringLiteral("HKEY_CURRENT_USER\\") + gameKey),
            qPrintable(services.noInstallFound()));
        QVERIFY(!services.noInstallFound().contains(QStringLiteral("Wine")));
    }

    // The real file and folder dialogs: what they give is stored for the game
    // (a keymap's path in options.ini), so as Windows writes paths.
    void dialogsGiveWindowsPaths_data() {
        QTest::addColumn<bool>("folderPicker");
        QTest::newRow("keymap file") << false;
        QTest::newRow("game folder") << true;
    }
    void dialogsGiveWindowsPaths() {
        QFETCH(bool, folderPicker);
        TestEnvironment env;
        const QString folder = env.makeFolder(QStringLiteral("Games/Gravenmoor"));
        writeBytes(folder + QStringLiteral("/default.kmp"), "[Keys]\r\n");
        WindowsSystemServices services({}, base_);
        // Set up before the services are called below, as those calls block until the dialog is
        // closed.
        whenModalShown([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            // fileNameEdit is the name box inside Qt's own file dialog; a native dialog has no
            // such child widget to type into.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            // The folder picker is given no starting folder and needs the full path; the file
            // dialog starts in the folder, so a bare name is enough.
            name->setText(folderPicker ? QDir::toNativeSeparators(folder)
                                       : QStringLiteral("default.kmp"));
            // accept() is protected in QFileDialog but public in QDialog. The cast only makes the
            // call possible: the function is virtual, so QFileDialog's own version still runs and
            // takes up the typed name.
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<QString> chosen =
            folderPicker ? services.selectDirectory(nullptr, QStringLiteral("Select"))
                         : services.openFile(nullptr, QStringLiteral("Keymaps|*.kmp"), folder);
        QVERIFY(chosen);
        QCOMPARE(*chosen, QDir::toNativeSeparators(folder) +
                              (folderPicker ? QString() : QStringLiteral("\\default.kmp")));
    }

    void valueTypes() {
        const QString key = base_ + QStringLiteral("\\Values");
        // Must be set in this process before the value is read, because the variable is expanded
        // at reading time and not when the value is stored.
        qputenv("GRV_TEST_GAMES", "E:\\Spiele");
        writeValue(HKEY_CURRENT_USER, 0, key, QStringLiteral("expand"),
                   QStringLiteral("%GRV_TEST_GAMES%\\Gravenmoor"), REG_EXPAND_SZ);
        HKEY opened = nullptr;
        QCOMPARE(
            RegOpenKeyExW(HKEY_CURRENT_USER, key.toStdWString().c_str(), 0, KEY_SET_VALUE, &opened),
            ERROR_SUCCESS);
        // A number under a name that is asked for as text: the reader must give an empty string,
        // not the raw bytes or "7".
        const DWORD number = 7;
        RegSetValueExW(opened, L"number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                       sizeof number);
        // Stored without its terminating NUL, as some writers do.
        const wchar_t bare[] = {L'a', L'b', L'c'};
        // sizeof bare is 6 bytes, three letters and no NUL, so a reader has to go by the stored
        // size and not look for a terminator.
        RegSetValueExW(opened, L"bare", 0, REG_SZ, reinterpret_cast<const BYTE*>(bare),
                       sizeof bare);
        RegCloseKey(opened);
        WindowsSystemServices services({}, base_);
        QCOMPARE(services.readRegistryString(QStringLiteral("Values"), QStringLiteral("expand")),
                 QStringLiteral("E:\\Spiele\\Gravenmoor"));
        QCOMPARE(services.readRegistryString(QStringLiteral("Values"), QStringLiteral("number")),
                 QString());
        QCOMPARE(services.readRegistryString(QStringLiteral("Values"), QStringLiteral("bare")),
                 QStringLiteral("abc"));
    }

    // The starter's store: a subkey per section, created with its first value.
    void settingsStore() {
        WindowsSystemServices services({}, base_);
        const auto store = services.openSettings(QStringLiteral("GRVLaunch"));
        // Reading a missing value gives the default and must not create the section's key, which
        // the failing open below confirms.
        QCOMPARE(store->ReadString(QStringLiteral("Settings"), QStringLiteral("Grvfolder"),
                                   QStringLiteral("default")),
                 QStringLiteral("default"));
        HKEY opened = nullptr;
        const std::wstring settings =
            (base_ + QStringLiteral("\\GRVLaunch\\Settings")).toStdWString();
        QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, settings.c_str(), 0, KEY_READ, &opened),
                 ERROR_FILE_NOT_FOUND);
        store->WriteString(QStringLiteral("Settings"), QStringLiteral("Grvfolder"),
                           QStringLiteral("C:\\GAMES\\GRAVEN~1"));
        QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, settings.c_str(), 0, KEY_READ, &opened),
                 ERROR_SUCCESS);
        // Zeroed, and larger than the 18 characters the value takes with its NUL, so the text is
        // terminated whatever was stored. size goes in as the buffer's bytes and comes back as the
        // value's.
        wchar_t data[64] = {};
        DWORD size = sizeof data;
        DWORD type = 0;
        QCOMPARE(RegQueryValueExW(opened, L"Grvfolder", nullptr, &type,
                                  reinterpret_cast<BYTE*>(data), &size),
                 ERROR_SUCCESS);
        RegCloseKey(opened);
        QCOMPARE(type, DWORD(REG_SZ));
        QCOMPARE(QString::fromWCharArray(data), QStringLiteral("C:\\GAMES\\GRAVEN~1"));
        // Opened anew with a leading backslash and the names in lower case: it must reach the same
        // stored value.
        QCOMPARE(services.openSettings(QStringLiteral("\\GRVLaunch"))
                     ->ReadString(QStringLiteral("settings"), QStringLiteral("grvfolder"), {}),
                 QStringLiteral("C:\\GAMES\\GRAVEN~1"));
    }

    // The game's folder as players have it: blanks, and letters the ANSI code
    // page cannot hold, which only the wide calls reach.
    static void gameFolders() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("a blank") << QStringLiteral("Games/Graven moor");
        QTest::newRow("outside the ANSI code page") << QStringLiteral("Игры/Грейвенмур Édition");
    }

    // Started with CreateProcessW in its own folder, and seen by the snapshot
    // only as the gm.exe of that folder.
    void theGameStartsAndIsSeenRunning_data() { gameFolders(); }
    void theGameStartsAndIsSeenRunning() {
        QFETCH(QString, folder);
        TestEnvironment env;
        const QString game = env.makeFolder(folder);
        const QString other = env.makeFolder(QStringLiteral("Games/Another"));
        // The same program under the same name in two folders, so that only its path can tell the
        // running one from the other.
        for (const QString& place : {game, other})
            QVERIFY(
                QFile::copy(QStringLiteral(GRV_GM_STAND_IN), place + QStringLiteral("/gm.exe")));
        writeBytes(game + QStringLiteral("/gm-stay.txt"), "");
        WindowsSystemServices services({}, base_);
        QVERIFY(!services.gameIsRunning(game));
        services.startProgram(QDir::toNativeSeparators(game) + QStringLiteral("\\gm.exe"),
                              WindowMode::Normal);
        // startProgram() does not wait for the program, so the note is polled for, up to 20
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!note(game).isEmpty(), 20000);
        QVERIFY2(note(game).startsWith("started in " + QDir::toNativeSeparators(game).toUtf8()),
                 note(game).constData());
        QVERIFY(services.gameIsRunning(game));
        // The same folder in other spellings, its short form and then upper case with a trailing
        // slash: a plain comparison of the strings would miss both.
        QVERIFY(services.gameIsRunning(services.shortPathName(game)));
        QVERIFY(services.gameIsRunning(game.toUpper() + QLatin1Char('/')));
        QVERIFY(!services.gameIsRunning(other));
        QFile::remove(game + QStringLiteral("/gm-stay.txt"));
        QTRY_VERIFY_WITH_TIMEOUT(!services.gameIsRunning(game), 20000);

        QVERIFY_THROWS_EXCEPTION(
            std::exception,
            services.startProgram(other + QStringLiteral("/missing.exe"), WindowMode::Normal));
    }

    // Watched until it ends, from the event loop: its exit code, and it runs
    // on once its watcher has gone. GRVTuner names it with backslashes, as
    // the registry gives the folder, and it runs in that folder all the same.
    void theGameIsWatchedUntilItEnds_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("backslashes");
        QTest::newRow("slashes") << QStringLiteral("Games/Graven moor") << false;
        QTest::newRow("backslashes") << QStringLiteral("Games/Graven moor") << true;
        QTest::newRow("backslashes, outside the ANSI code page")
            << QStringLiteral("Игры/Грейвенмур Édition") << true;
    }
    void theGameIsWatchedUntilItEnds() {
        QFETCH(QString, folder);
        QFETCH(bool, backslashes);
        TestEnvironment env;
        const QString game = env.makeFolder(folder);
        // Spells the path as the row asks. The files are always written through the form with
        // slashes, so only what the services are given differs.
        const auto named = [&](const QString& path) {
            return backslashes ? QDir::toNativeSeparators(path) : path;
        };
        QVERIFY(QFile::copy(QStringLiteral(GRV_GM_STAND_IN), game + QStringLiteral("/gm.exe")));
        writeBytes(game + QStringLiteral("/gm-exit-code.txt"), "3");
        WindowsSystemServices services({}, base_);
        std::unique_ptr<WatchedProgram> program =
            services.watchedProgram(named(game + QStringLiteral("/gm.exe")));
        std::optional<ProgramEnd> end;
        // watchedProgram() only prepares the run, so connecting before start() means that even a
        // very short run cannot end unnoticed.
        connect(program.get(), &WatchedProgram::ended, this,
                [&end](const ProgramEnd& how) { end = how; });
        program->start();
        // The wait keeps the event loop turning, which is where the ended signal arrives.
        QTRY_VERIFY_WITH_TIMEOUT(end.has_value(), 20000);
        QCOMPARE(end->code, 3);
        QVERIFY(!end->crashed);
        QVERIFY(!program->isRunning());
        QVERIFY2(note(game).startsWith("started in " + QDir::toNativeSeparators(game).toUtf8()),
                 note(game).constData());

        QFile::remove(game + QStringLiteral("/gm-exit-code.txt"));
        writeBytes(game + QStringLiteral("/gm-stay.txt"), "");
        // Replacing the pointer destroys the first watcher, whose program has ended already. This
        // run gets no ended handler, as its watcher is about to go.
        program = services.watchedProgram(named(game + QStringLiteral("/gm.exe")));
        program->start();
        QTRY_VERIFY_WITH_TIMEOUT(services.gameIsRunning(game), 20000);
        // Destroys the watcher while the game is running. The short wait after it gives a kill by
        // the destructor time to show in the next check.
        program.reset();
        QTest::qWait(300);
        QVERIFY(services.gameIsRunning(game));
        QFile::remove(game + QStringLiteral("/gm-stay.txt"));
        QTRY_VERIFY_WITH_TIMEOUT(!services.gameIsRunning(game), 20000);

        // A missing game is found before anything starts, and named as Windows writes it.
        try {
            // The exception has to come from this call, without start(). The message is expected
            // with backslashes in the rows that pass slashes too.
            services.watchedProgram(named(game + QStringLiteral("/gone/gm.exe")));
            QFAIL("a missing folder was not found");
        } catch (const AppError& error) {
            QVERIFY2(error.message().contains(QDir::toNativeSeparators(game) +
                                              QStringLiteral("\\gone\\gm.exe")),
                     qPrintable(error.message()));
        }
    }

    void theMachine() {
        WindowsSystemServices services({}, base_);
        const quint64 memory = services.totalPhysicalMemory();
        QVERIFY(memory > 0);
        // Under Wine the figure is the kernel's own, which the test can read too.
        QFile meminfo(QStringLiteral("Z:/proc/meminfo"));
        // Where the file cannot be opened, as on Windows itself, the comparison is left out.
        if (meminfo.open(QIODevice::ReadOnly)) {
            const QByteArray line = meminfo.readLine().simplified();
            // The first line reads like "MemTotal: 16384000 kB" once its blanks are collapsed, so
            // field 1 is the number. Both sides are then compared in whole mebibytes: 16384000 /
            // 1024 = 16000, which drops any smaller difference in rounding.
            const quint64 kilobytes = line.split(' ').value(1).toULongLong();
            QCOMPARE(memory / 1024 / 1024, kilobytes / 1024);
        }
        const QString windows = services.windowsDirectory();
        QVERIFY(QFileInfo(windows).isDir());
        // Callers add "\\system32" and the like themselves, so the folder must come without a
        // backslash at its end.
        QVERIFY(!windows.endsWith(QLatin1Char('\\')));
        QVERIFY(QFileInfo::exists(windows + QStringLiteral("\\system32")));

        TestEnvironment env;
        const QString longFolder = env.makeFolder(QStringLiteral("A folder with a long name"));
        const QString shortForm = services.shortPathName(longFolder);
        QVERIFY2(!shortForm.contains(QLatin1Char(' ')), qPrintable(shortForm));
        // Written through the long name and read through the short one, which shows that both lead
        // to the same folder and not merely that the text has no blanks.
        writeBytes(longFolder + QStringLiteral("/seen.txt"), "the same folder");
        QCOMPARE(readBytes(shortForm + QStringLiteral("\\seen.txt")),
                 QByteArray("the same folder"));
        // A missing path has no short form: it stays as it is.
        const QString missing = longFolder + QStringLiteral("/not there");
        QCOMPARE(services.shortPathName(missing), missing);
    }

private:
    QString base_;
};

// The file dialogs and the install chooser are widgets and need the QApplication this macro
// creates; whenModalShown() also hangs its timer on it.
QTEST_MAIN(TestWindowsServices)
#include "test_windows_services.moc"
