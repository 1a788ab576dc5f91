// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_services.h"
#include "test_environment.h"

#include "profile/app_error.h"
#include "services/paths.h"
#include "services/registry.h"
#include "services/registry_names.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {
// Checks the registry that stands in for the Windows one, a text file of sections and values, from
// both sides: what callers read back and which bytes end up on disk. Each test sets up its own
// TestEnvironment, puts values in through it, through a settings store or as raw bytes, and asks
// FakeServices for them. Single values are read by full key path, while a settings store adds its
// section name to the key it was opened with, so both reach the same sections.
const QString gameKey = RegistryNames::gameKey;
const QString shellFolders = RegistryNames::shellFoldersKey;
} // namespace

class TestRegistry : public QObject {
    Q_OBJECT

private slots:
    void keyPathsAndNamesMatch_data() {
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QString>("valueName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("as written") << gameKey << "Install Path"
                                    << "/home/me/Games/Gravenmoor";
        QTest::newRow("leading backslash") << "\\Software\\Talvenor\\Gravenmoor"
                                           << "Install Path"
                                           << "/home/me/Games/Gravenmoor";
        QTest::newRow("key in other case") << "SOFTWARE\\talvenor\\GRAVENMOOR"
                                           << "Install Path"
                                           << "/home/me/Games/Gravenmoor";
        QTest::newRow("value name in other case") << gameKey << "install PATH"
                                                  << "/home/me/Games/Gravenmoor";
        // A value or key that is not there reads as an empty string and raises no error.
        QTest::newRow("missing value") << gameKey << "Version"
                                       << "";
        QTest::newRow("missing key") << "Software\\Talvenor\\Other"
                                     << "Install Path"
                                     << "";
        // The whole key path has to match, so a section does not answer for the key above it.
        QTest::newRow("parent key is not the key") << "Software\\Talvenor"
                                                   << "Install Path"
                                                   << "";
    }

    void keyPathsAndNamesMatch() {
        QFETCH(QString, keyPath);
        QFETCH(QString, valueName);
        QFETCH(QString, expected);
        TestEnvironment env;
        env.setInstallPath(QStringLiteral("/home/me/Games/Gravenmoor"));
        FakeServices services;
        QCOMPARE(services.readRegistryString(keyPath, valueName), expected);
    }

    void newFileHasMarkAndOneSectionPerKey() {
        TestEnvironment env;
        writeRegistryValue(QStringLiteral("\\Software\\Talvenor\\Gravenmoor"),
                           QStringLiteral("Install Path"), QStringLiteral("/g"));
        const QByteArray bytes = readBytes(registryFilePath());
        // The file starts with the UTF-8 byte order mark, and the backslash that led the key path
        // is not written into the section name.
        QVERIFY2(bytes.startsWith("\xEF\xBB\xBF[Software\\Talvenor\\Gravenmoor]"), bytes.toHex());
        QVERIFY2(bytes.contains("Install Path=/g"), bytes);
        QCOMPARE(bytes.count("[Software"), 1);
    }

    void readingAndOpeningCreateNothing() {
        TestEnvironment env;
        FakeServices services;
        QCOMPARE(services.readRegistryString(gameKey, QStringLiteral("Install Path")), QString());
        auto store = services.openSettings(QStringLiteral("GRVLaunch"));
        // The default differs from an empty string, so getting it back shows that the store found
        // no value and did not just return nothing.
        QCOMPARE(store->ReadString(QStringLiteral("Settings"), QStringLiteral("Grvfolder"),
                                   QStringLiteral("none")),
                 QStringLiteral("none"));
        // With nothing written, even an explicit update must not create the settings folder.
        store->UpdateFile();
        QVERIFY(!QFileInfo::exists(env.settingsRoot()));

        // With the file present, reading a missing key adds nothing to it either.
        writeBytes(registryFilePath(), "[Other]\r\nx=1\r\n");
        QCOMPARE(services.readRegistryString(gameKey, QStringLiteral("Install Path")), QString());
        QCOMPARE(store->ReadString(QStringLiteral("Settings"), QStringLiteral("Grvfolder"), {}),
                 QString());
        // The bytes are compared whole, so rewriting the file with other line ends or an added
        // mark would fail as well.
        QCOMPARE(readBytes(registryFilePath()), QByteArray("[Other]\r\nx=1\r\n"));
    }

    void utf8PathsRoundTrip() {
        TestEnvironment env;
        // The ü takes two bytes in UTF-8 and the snowman three. The snowman is missing from
        // Latin-1, so a file kept in that encoding would lose it.
        const QString folder = QStringLiteral("/home/jürgen/Spiele/Gravenmoor ☃");
        env.setInstallPath(folder);
        FakeServices services;
        QCOMPARE(services.readRegistryString(gameKey, QStringLiteral("Install Path")), folder);
        QVERIFY(readBytes(registryFilePath()).contains(folder.toUtf8()));
    }

    void handEditedFileWithoutMarkIsUtf8() {
        TestEnvironment env;
        // C3 BC is ü in UTF-8; read as Latin-1 it would come back as two characters. The lines end
        // in a bare newline here, which has to be accepted too.
        writeBytes(registryFilePath(),
                   "[Software\\Talvenor\\Gravenmoor]\nInstall Path=/home/j\xC3\xBCrgen/GM\n");
        FakeServices services;
        QCOMPARE(services.readRegistryString(gameKey, QStringLiteral("Install Path")),
                 QStringLiteral("/home/jürgen/GM"));
    }

    void startupFolderFallsBackToAutostart() {
        TestEnvironment env;
        FakeServices services;
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QCOMPARE(services.readRegistryString(shellFolders, QStringLiteral("Startup")),
                 config + QStringLiteral("/autostart"));
        // Only Startup has a fallback; another value of the same key stays empty.
        QCOMPARE(services.readRegistryString(shellFolders, QStringLiteral("Programs")), QString());

        qunsetenv("XDG_CONFIG_HOME"); // restored by the environment
        // Without the variable the folder falls back to .config under HOME. The leading backslash
        // and the lower-case name show that the fallback matches names as loosely as stored values
        // do.
        QCOMPARE(services.readRegistryString(QStringLiteral("\\") + shellFolders,
                                             QStringLiteral("startup")),
                 qEnvironmentVariable("HOME") + QStringLiteral("/.config/autostart"));
        // The path is only worked out; asking for it does not create the folder.
        QVERIFY(!QFileInfo::exists(qEnvironmentVariable("HOME") + QStringLiteral("/.config")));
    }

    void startupFolderFromRegistryWins() {
        TestEnvironment env;
        const QString startup = env.makeFolder(QStringLiteral("My Startup"));
        env.setRegistryValue(shellFolders, QStringLiteral("Startup"), startup);
        FakeServices services;
        // A stored value comes before the autostart fallback.
        QCOMPARE(services.readRegistryString(shellFolders, QStringLiteral("Startup")), startup);
    }

    void settingsStoreUsesSubkeySections() {
        TestEnvironment env;
        FakeServices services;
        auto store = services.openSettings(QStringLiteral("GRVLaunch"));
        store->WriteString(QStringLiteral("Settings"), QStringLiteral("Grvfolder"),
                           QStringLiteral("/games/Gravenmoor"));
        // The store's key and the section name are joined by a backslash. The file is read
        // straight after WriteString, with no UpdateFile between, so the write has to reach the
        // disk at once.
        QVERIFY(readBytes(registryFilePath()).contains("[GRVLaunch\\Settings]"));
        QCOMPARE(services.readRegistryString(QStringLiteral("GRVLaunch\\Settings"),
                                             QStringLiteral("Grvfolder")),
                 QStringLiteral("/games/Gravenmoor"));

        // Another store of the same key, in other case, sees the value at once.
        auto other = services.openSettings(QStringLiteral("\\grvlaunch"));
        QCOMPARE(other->ReadString(QStringLiteral("SETTINGS"), QStringLiteral("grvfolder"), {}),
                 QStringLiteral("/games/Gravenmoor"));
        other->WriteString(QStringLiteral("Settings"), QStringLiteral("Grvfolder"),
                           QStringLiteral("/other"));
        // The first store has already handled this value, so it must not answer from an old copy
        // after the second one writes.
        QCOMPARE(store->ReadString(QStringLiteral("Settings"), QStringLiteral("Grvfolder"), {}),
                 QStringLiteral("/other"));
        // The second write replaced the line and did not add another.
        QCOMPARE(readBytes(registryFilePath()).count("Grvfolder"), 1);
    }

    void unwritableRegistryRaisesError() {
        TestEnvironment env;
        const QString blocker = env.root() + QStringLiteral("/plain-file");
        writeBytes(blocker, "x");
        // The configuration folder is now a plain file, so no folder or file can be made below it,
        // whatever rights the user running the test has.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker)); // restored by the environment
        FakeServices services;
        // Opening stays outside the try block: it must succeed here, and only the write may raise
        // the error.
        auto store = services.openSettings(QStringLiteral("GRVLaunch"));
        try {
            store->WriteString(QStringLiteral("Settings"), QStringLiteral("Grvfolder"),
                               QStringLiteral("/g"));
            QFAIL("no error raised");
        } catch (const AppError& error) {
            // The path is worked out while the variable still points at the blocker, so it is the
            // one the write failed on.
            QCOMPARE(error.message(), QStringLiteral("Unable to write to ") + registryFilePath());
        }
        // The failed write must not have replaced or changed the file in its way.
        QCOMPARE(readBytes(blocker), QByteArray("x"));
    }
};

QTEST_MAIN(TestRegistry)
#include "test_registry.moc"
