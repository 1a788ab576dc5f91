#include "app_error.h"
#include "binder_fixture.h"
#include "fake_services.h"
#include "file_attributes.h"
#include "keymap_working_copy.h"

#include <functional>
#include <QFile>
#include <QFileInfo>
#include <QTest>

class TestKeymapWorkingCopy : public QObject {
    Q_OBJECT

private slots:
    void openBacksUpAndHidesAFreshWorkingCopy();
    void openWithoutKeymapUsesTheEarlierWorkingCopy();
    void openWithoutAnyFileCreatesNothing();
    void openWithoutInstallPathWritesNothing();
    void loadSectionCutsCommentsAtTheFirstSemicolon_data();
    void loadSectionCutsCommentsAtTheFirstSemicolon();
    void loadSectionListsKeysInFileOrderOnce();
    void isBoundSearchesEverySection_data();
    void isBoundSearchesEverySection();
    void editsGoToTheWorkingCopyOnly();
    void failedWritesRaiseWithTheWorkingCopyPath();
    void saveReplacesTheKeymapAndEnds();
    void failedSaveRaisesAndDoesNotEnd();
    void backupHoldsTheFileOfTheLatestStart();
};

namespace {
constexpr int hiddenSystem = DosHidden | DosSystem;
}

void TestKeymapWorkingCopy::openBacksUpAndHidesAFreshWorkingCopy() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    writeBytes(game.backupPath(), "[Old]\r\nx=jump\r\n");
    writeBytes(game.workingPath(), "[Stale]\r\ny=climb\r\n");
    setDosAttributes(game.workingPath(), hiddenSystem);
    FakeServices services;

    KeymapWorkingCopy keymap(services);
    keymap.Open();

    QCOMPARE(readBytes(game.backupPath()), sampleKeymap());
    QCOMPARE(readBytes(game.workingPath()), sampleKeymap());
    QCOMPARE(readBytes(game.keymapPath()), sampleKeymap());
    QCOMPARE(dosAttributes(game.workingPath()), hiddenSystem);
    QCOMPARE(dosAttributes(game.keymapPath()), 0);
    QCOMPARE(dosAttributes(game.backupPath()), 0);
    QCOMPARE(keymap.sections(), (QStringList{"Movement", "Camera", "Cheats"}));
}

void TestKeymapWorkingCopy::openWithoutKeymapUsesTheEarlierWorkingCopy() {
    TestEnvironment env;
    GameFolder game(env, QByteArray());
    const QByteArray stale("[Left]\r\nq=jump ; from last time\r\n");
    writeBytes(game.backupPath(), "[Backup]\r\n");
    writeBytes(game.workingPath(), stale);
    FakeServices services;

    KeymapWorkingCopy keymap(services);
    keymap.Open();
    QCOMPARE(keymap.sections(), QStringList{"Left"});
    QCOMPARE(keymap.LoadSection("Left").value(0).displayAction, QStringLiteral("jump "));
    QCOMPARE(readBytes(game.backupPath()), QByteArray("[Backup]\r\n"));
    QVERIFY(!QFileInfo::exists(game.keymapPath()));

    keymap.Save(nullptr);
    QCOMPARE(readBytes(game.keymapPath()), stale);
}

void TestKeymapWorkingCopy::openWithoutAnyFileCreatesNothing() {
    TestEnvironment env;
    GameFolder game(env, QByteArray());
    FakeServices services;

    KeymapWorkingCopy keymap(services);
    keymap.Open();
    QVERIFY(keymap.sections().isEmpty());
    QVERIFY(keymap.LoadSection(QString()).isEmpty());
    QVERIFY(!keymap.IsBound("a"));
    keymap.Close();
    QVERIFY(game.snapshot().isEmpty());
}

void TestKeymapWorkingCopy::openWithoutInstallPathWritesNothing() {
    TestEnvironment env;
    FakeServices services;

    KeymapWorkingCopy keymap(services);
    keymap.Open();
    QCOMPARE(keymap.workingCopyPath(), QStringLiteral("/~keymaptmp.kmp"));
    QVERIFY(keymap.sections().isEmpty());
    QVERIFY(!QFileInfo::exists("/~keymaptmp.kmp"));
    QVERIFY(!QFileInfo::exists("/default_backup.kmp"));
}

void TestKeymapWorkingCopy::loadSectionCutsCommentsAtTheFirstSemicolon_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("comment after a blank") << QByteArray("k=jump ; leap") << "jump ";
    QTest::newRow("comment without blank") << QByteArray("k=jump;leap") << "jump";
    QTest::newRow("no comment") << QByteArray("k=forward") << "forward";
    QTest::newRow("several semicolons") << QByteArray("k=a;b;c") << "a";
    QTest::newRow("only a comment") << QByteArray("k=;nothing") << "";
    QTest::newRow("empty value") << QByteArray("k=") << "";
    QTest::newRow("inner blanks kept") << QByteArray("k=zoom in  ;x") << "zoom in  ";
}

void TestKeymapWorkingCopy::loadSectionCutsCommentsAtTheFirstSemicolon() {
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);
    TestEnvironment env;
    GameFolder game(env, "[S]\r\n" + line + "\r\n");
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();

    const QList<KeymapBinding> rows = keymap.LoadSection("S");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].hotkey, QStringLiteral("k"));
    QCOMPARE(rows[0].displayAction, shown);
}

void TestKeymapWorkingCopy::loadSectionListsKeysInFileOrderOnce() {
    TestEnvironment env;
    GameFolder game(env, "[Camera]\r\n"
                         "zoom=zoom_in\r\n"
                         "no equals sign here\r\n"
                         "; a=commented out\r\n"
                         "\xA3=take_screenshot\r\n"
                         "ZOOM=zoom_out\r\n"
                         "[camera]\r\n"
                         "hidden=by the first section\r\n");
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();

    QCOMPARE(keymap.sections(), QStringList{"Camera"});
    const QList<KeymapBinding> rows = keymap.LoadSection("Camera");
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].hotkey, QStringLiteral("zoom"));
    QCOMPARE(rows[0].displayAction, QStringLiteral("zoom_in"));
    QCOMPARE(rows[1].hotkey, QString(QChar(0xA3)));
    QCOMPARE(rows[1].displayAction, QStringLiteral("take_screenshot"));
}

void TestKeymapWorkingCopy::isBoundSearchesEverySection_data() {
    QTest::addColumn<QString>("hotkey");
    QTest::addColumn<bool>("bound");
    QTest::newRow("first section") << "w" << true;
    QTest::newRow("middle section") << "keypad+" << true;
    QTest::newRow("last section") << "ctrl+alt+f" << true;
    QTest::newRow("other letter case") << "SHIFT+A" << true;
    QTest::newRow("pound key") << QString(QChar(0xA3)) << true;
    QTest::newRow("free") << "shift+f" << false;
    QTest::newRow("a section name is no hotkey") << "Movement" << false;
}

void TestKeymapWorkingCopy::isBoundSearchesEverySection() {
    QFETCH(QString, hotkey);
    QFETCH(bool, bound);
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    QCOMPARE(keymap.IsBound(hotkey), bound);
}

void TestKeymapWorkingCopy::editsGoToTheWorkingCopyOnly() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();

    keymap.Add("Movement", "shift+f", "jump");
    keymap.Change("Movement", "space", "climb");
    keymap.Delete("Camera", "keypad+");
    keymap.Add("Camera", QStringLiteral("shift+") + QChar(0xA3), "zoom_reset");
    keymap.Delete("Camera", "not-there");

    const QByteArray expected("; key bindings\r\n"
                              "[Movement]\r\n"
                              "w=forward\r\n"
                              "space=climb\r\n"
                              "shift+a=sidestep_left\r\n"
                              "shift+f=jump\r\n"
                              "\r\n"
                              "[Camera]\r\n"
                              "\xA3=take_screenshot\r\n"
                              "shift+\xA3=zoom_reset\r\n"
                              "\r\n"
                              "[Cheats]\r\n"
                              "ctrl+alt+f=toggle_avatar_fly\r\n");
    QCOMPARE(readBytes(game.workingPath()), expected);
    QCOMPARE(dosAttributes(game.workingPath()), hiddenSystem);
    QVERIFY(keymap.IsBound("shift+f"));
    QVERIFY(!keymap.IsBound("keypad+"));

    keymap.Close();
    QCOMPARE(readBytes(game.keymapPath()), sampleKeymap());
    QCOMPARE(readBytes(game.backupPath()), sampleKeymap());
}

void TestKeymapWorkingCopy::failedWritesRaiseWithTheWorkingCopyPath() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    game.makeUnwritable();

    const QString expected = "Unable to write to " + game.workingPath();
    for (const auto& edit : std::initializer_list<std::function<void()>>{
             [&] { keymap.Add("Movement", "shift+f", "jump"); },
             [&] {
                 keymap.Change("Movement", "w", "climb");
             }}) {
        try {
            edit();
            QFAIL("the write did not fail");
        } catch (const AppError& error) {
            QCOMPARE(error.message(), expected);
        }
    }
    // With the file gone there is no line to remove: nothing to report.
    keymap.Delete("Movement", "w");
    QCOMPARE(readBytes(game.path), QByteArray("not a folder"));
}

void TestKeymapWorkingCopy::saveReplacesTheKeymapAndEnds() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    keymap.Change("Movement", "space", "climb");

    keymap.Save(nullptr);
    QCOMPARE(readBytes(game.keymapPath()), readBytes(game.workingPath()));
    QVERIFY(readBytes(game.keymapPath()).contains("space=climb\r\n"));
    QCOMPARE(dosAttributes(game.keymapPath()), 0);
    QCOMPARE(dosAttributes(game.workingPath()), hiddenSystem);
    QCOMPARE(readBytes(game.backupPath()), sampleKeymap());
    QCOMPARE(services.messages, QStringList{"GRV Keymap settings saved ok on file : default.kmp"});
    QCOMPARE(services.terminateRequests, 1);
}

void TestKeymapWorkingCopy::failedSaveRaisesAndDoesNotEnd() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    keymap.Add("Movement", "shift+f", "jump");
    // A folder in the keymap's place cannot be replaced by a file.
    QVERIFY(QFile::remove(game.keymapPath()));
    QVERIFY(QDir().mkdir(game.keymapPath()));

    try {
        keymap.Save(nullptr);
        QFAIL("Save reported success");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), "Unable to write to " + game.keymapPath());
    }
    QVERIFY(services.messages.isEmpty());
    QCOMPARE(services.terminateRequests, 0);
    QVERIFY(readBytes(game.workingPath()).contains("shift+f=jump"));
    QVERIFY(QFileInfo(game.keymapPath()).isDir());
}

void TestKeymapWorkingCopy::backupHoldsTheFileOfTheLatestStart() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    QByteArray savedFirst;
    {
        FakeServices services;
        KeymapWorkingCopy keymap(services);
        keymap.Open();
        keymap.Add("Cheats", "ctrl+alt+i", "toggle_avatar_invulnerable");
        keymap.Save(nullptr);
        savedFirst = readBytes(game.keymapPath());
    }
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    QCOMPARE(readBytes(game.backupPath()), savedFirst);
    keymap.Delete("Cheats", "ctrl+alt+i");
    keymap.Save(nullptr);
    QCOMPARE(readBytes(game.backupPath()), savedFirst);
    QCOMPARE(readBytes(game.keymapPath()), sampleKeymap());
}

QTEST_GUILESS_MAIN(TestKeymapWorkingCopy)
#include "test_keymap_working_copy.moc"
