// SPDX-License-Identifier: GPL-3.0-or-later
// The services as Windows provides them: the registry as the game's
// installer writes it, the settings store, program starts and the game check
// with a stand-in gm.exe, memory, the Windows folder and short names.
#include "desktop/windows_system_services.h"
#include "test_environment.h"

#include <optional>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <QUuid>

#include <windows.h>

namespace {

const QString gameKey = QStringLiteral("Software\\Talvenor\\Gravenmoor");

// A key of this run's own, below which every key of the test goes.
QString testBase() {
    return QStringLiteral("Software\\gravenmoor-tools-tests\\") +
           QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A value written with the system's own calls, as the game's installer does.
void writeValue(HKEY root, REGSAM view, const QString& key, const QString& name,
                const QString& text, DWORD type = REG_SZ) {
    HKEY opened = nullptr;
    QCOMPARE(RegCreateKeyExW(root, key.toStdWString().c_str(), 0, nullptr, 0, KEY_SET_VALUE | view,
                             nullptr, &opened, nullptr),
             ERROR_SUCCESS);
    const std::wstring data = text.toStdWString();
    QCOMPARE(RegSetValueExW(opened, name.toStdWString().c_str(), 0, type,
                            reinterpret_cast<const BYTE*>(data.c_str()),
                            DWORD((data.size() + 1) * sizeof(wchar_t))),
             ERROR_SUCCESS);
    RegCloseKey(opened);
}

void removeBase(const QString& base) {
    RegDeleteTreeW(HKEY_CURRENT_USER, base.toStdWString().c_str());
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

} // namespace

class TestWindowsServices : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { removeBase(base_); }
    void init() { base_ = testBase(); }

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
        if (where.split(QLatin1Char(' ')).contains(QLatin1String("machine")))
            writeValue(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, key, name,
                       QStringLiteral("C:\\Games\\Gravenmoor (machine)"));
        if (where.contains(QLatin1String("machine32")))
            writeValue(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, key, name,
                       QStringLiteral("D:\\GM (32-bit)"));
        WindowsSystemServices services({}, base_);
        QCOMPARE(services.readRegistryString(gameKey, name), expected);
        // A leading backslash names the same key; names match without regard to case.
        QCOMPARE(services.readRegistryString(QLatin1Char('\\') + gameKey.toUpper(),
                                             QStringLiteral("INSTALL PATH")),
                 expected);
    }

    void valueTypes() {
        const QString key = base_ + QStringLiteral("\\Values");
        qputenv("GRV_TEST_GAMES", "E:\\Spiele");
        writeValue(HKEY_CURRENT_USER, 0, key, QStringLiteral("expand"),
                   QStringLiteral("%GRV_TEST_GAMES%\\Gravenmoor"), REG_EXPAND_SZ);
        HKEY opened = nullptr;
        QCOMPARE(
            RegOpenKeyExW(HKEY_CURRENT_USER, key.toStdWString().c_str(), 0, KEY_SET_VALUE, &opened),
            ERROR_SUCCESS);
        const DWORD number = 7;
        RegSetValueExW(opened, L"number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                       sizeof number);
        // Stored without its terminating NUL, as some writers do.
        const wchar_t bare[] = {L'a', L'b', L'c'};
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
        wchar_t data[64] = {};
        DWORD size = sizeof data;
        DWORD type = 0;
        QCOMPARE(RegQueryValueExW(opened, L"Grvfolder", nullptr, &type,
                                  reinterpret_cast<BYTE*>(data), &size),
                 ERROR_SUCCESS);
        RegCloseKey(opened);
        QCOMPARE(type, DWORD(REG_SZ));
        QCOMPARE(QString::fromWCharArray(data), QStringLiteral("C:\\GAMES\\GRAVEN~1"));
        QCOMPARE(services.openSettings(QStringLiteral("\\GRVLaunch"))
                     ->ReadString(QStringLiteral("settings"), QStringLiteral("grvfolder"), {}),
                 QStringLiteral("C:\\GAMES\\GRAVEN~1"));
    }

    // Started with CreateProcessW in its own folder, and seen by the snapshot
    // only as the gm.exe of that folder.
    void theGameStartsAndIsSeenRunning() {
        TestEnvironment env;
        const QString game = env.makeFolder(QStringLiteral("Games/Graven moor"));
        const QString other = env.makeFolder(QStringLiteral("Games/Another"));
        for (const QString& folder : {game, other})
            QVERIFY(
                QFile::copy(QStringLiteral(GRV_GM_STAND_IN), folder + QStringLiteral("/gm.exe")));
        writeBytes(game + QStringLiteral("/gm-stay.txt"), "");
        WindowsSystemServices services({}, base_);
        QVERIFY(!services.gameIsRunning(game));
        services.startProgram(QDir::toNativeSeparators(game) + QStringLiteral("\\gm.exe"),
                              WindowMode::Normal);
        QTRY_VERIFY_WITH_TIMEOUT(!note(game).isEmpty(), 20000);
        QVERIFY2(
            note(game).startsWith("started in " + QDir::toNativeSeparators(game).toLocal8Bit()),
            note(game).constData());
        QVERIFY(services.gameIsRunning(game));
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
    // on once its watcher has gone.
    void theGameIsWatchedUntilItEnds() {
        TestEnvironment env;
        const QString game = env.makeFolder(QStringLiteral("Games/Graven moor"));
        QVERIFY(QFile::copy(QStringLiteral(GRV_GM_STAND_IN), game + QStringLiteral("/gm.exe")));
        writeBytes(game + QStringLiteral("/gm-exit-code.txt"), "3");
        WindowsSystemServices services({}, base_);
        std::unique_ptr<WatchedProgram> program =
            services.watchedProgram(game + QStringLiteral("/gm.exe"));
        std::optional<ProgramEnd> end;
        connect(program.get(), &WatchedProgram::ended, this,
                [&end](const ProgramEnd& how) { end = how; });
        program->start();
        QTRY_VERIFY_WITH_TIMEOUT(end.has_value(), 20000);
        QCOMPARE(end->code, 3);
        QVERIFY(!end->crashed);
        QVERIFY(!program->isRunning());
        QVERIFY2(
            note(game).startsWith("started in " + QDir::toNativeSeparators(game).toLocal8Bit()),
            note(game).constData());

        QFile::remove(game + QStringLiteral("/gm-exit-code.txt"));
        writeBytes(game + QStringLiteral("/gm-stay.txt"), "");
        program = services.watchedProgram(game + QStringLiteral("/gm.exe"));
        program->start();
        QTRY_VERIFY_WITH_TIMEOUT(services.gameIsRunning(game), 20000);
        program.reset();
        QTest::qWait(300);
        QVERIFY(services.gameIsRunning(game));
        QFile::remove(game + QStringLiteral("/gm-stay.txt"));
        QTRY_VERIFY_WITH_TIMEOUT(!services.gameIsRunning(game), 20000);
    }

    void theMachine() {
        WindowsSystemServices services({}, base_);
        const quint64 memory = services.totalPhysicalMemory();
        QVERIFY(memory > 0);
        // Under Wine the figure is the kernel's own, which the test can read too.
        QFile meminfo(QStringLiteral("Z:/proc/meminfo"));
        if (meminfo.open(QIODevice::ReadOnly)) {
            const QByteArray line = meminfo.readLine().simplified();
            const quint64 kilobytes = line.split(' ').value(1).toULongLong();
            QCOMPARE(memory / 1024 / 1024, kilobytes / 1024);
        }
        const QString windows = services.windowsDirectory();
        QVERIFY(QFileInfo(windows).isDir());
        QVERIFY(!windows.endsWith(QLatin1Char('\\')));
        QVERIFY(QFileInfo::exists(windows + QStringLiteral("\\system32")));

        TestEnvironment env;
        const QString longFolder = env.makeFolder(QStringLiteral("A folder with a long name"));
        const QString shortForm = services.shortPathName(longFolder);
        QVERIFY2(!shortForm.contains(QLatin1Char(' ')), qPrintable(shortForm));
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

QTEST_GUILESS_MAIN(TestWindowsServices)
#include "test_windows_services.moc"
