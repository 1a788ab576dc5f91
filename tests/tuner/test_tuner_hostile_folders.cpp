// SPDX-License-Identifier: GPL-3.0-or-later
// The options window on game folders whose files are hostile: it opens, shows
// errors through the default error handler, and changes no file the user did
// not ask to change.

#include "player_identity.h"
#include "tuner_window.h"

#include "services/error_handler.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The fixed seed gives the same bytes on every run, so a failing row can be repeated. bounded(256)
// yields 0 to 255, which means NULs, line breaks and brackets may all turn up in the junk.
QByteArray binaryJunk(int size) {
    QByteArray junk(size, '\0');
    QRandomGenerator generator(20261222);
    for (char& byte : junk)
        byte = char(generator.bounded(256));
    return junk;
}

// Every file below folder with its bytes ("<dir>" for folders).
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    // Hidden brings in dot files, and System brings in pipes and dangling links, so a stray entry
    // of those kinds also shows up when two snapshots are compared. The QMap sorts by name, so
    // listing order does not matter.
    const auto entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                    QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries)
        files[entry.fileName()] = entry.isDir() ? QByteArray("<dir>") : readBytes(entry.filePath());
    return files;
}

} // namespace

// Each slot ending in _data feeds rows to the slot of the same name, which runs once per row. Each
// test builds its own TunerWindow, and the checks read both the files on disk and the errors
// gathered in w.services.
class TestTunerHostileFolders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("GRVTuner")); }
    void junkOpensAndKeepsEveryByte_data();
    void junkOpensAndKeepsEveryByte();
    void directoryInPlaceOfOptions_data();
    void directoryInPlaceOfOptions();
    void missingGameFolder();
    void folderFieldNamingAFile();
    void fileVanishesBeforeSave();
    void unreadableFile();
    void readOnlyFiles_data();
    void readOnlyFiles();
    void keymapWithLineBreak();
    void optionsLinkedElsewhere();
};

void TestTunerHostileFolders::junkOpensAndKeepsEveryByte_data() {
    QTest::addColumn<QByteArray>("options");
    QTest::newRow("binary junk") << binaryJunk(64 * 1024);
    // The size is given because the bytes hold NULs: without it the array would end after "[Game".
    // The escape \000 takes three octal digits, so the 3 after it is a character of its own, and
    // the total is 34 bytes. Change the text and the count must change too.
    QTest::newRow("NUL bytes and a header without bracket")
        << QByteArray("[Game\0\0\r\nGame Rasterizer=\0003\r\n\xff\xfe=\r\n", 34);
    // The first number does not fit 32 bits, -2147483648 is the lowest that does, and the others
    // are empty, hexadecimal or in exponent form.
    QTest::newRow("values out of range and not numbers")
        << QByteArray("[Game]\r\nGame Rasterizer=99999999999\r\nGameScreenWidth=\r\n"
                      "[Sound]\r\nMasterVolume=-2147483648\r\nSpeakerConfig=0x7FFFFFFF\r\n"
                      "[Performance]\r\nMiddleClippingPlaneDistance=1e9\r\n");
    QByteArray big("[Unknown]\r\n");
    const QByteArray padding = "; padding line of a very large options file, kept as it is\r\n";
    // Whole lines are added until the size reaches 52428800 bytes, so the file ends on a complete
    // line, slightly past the limit.
    while (big.size() < 50 * 1024 * 1024)
        big += padding;
    QTest::newRow("50 MB file") << big;
}

void TestTunerHostileFolders::junkOpensAndKeepsEveryByte() {
    QFETCH(QByteArray, options);
    TunerWindow w(options);
    QVERIFY(w.form->isVisible());
    QVERIFY(w.services.errors.isEmpty());
    QVERIFY(w.find<QLabel>("Label54")->isHidden());
    // Checked before any click: opening the window must not write to the file.
    QCOMPARE(readBytes(w.optionsPath()), options);

    w.clickEax();
    w.clickButton("Button1");
    QVERIFY(w.services.errors.isEmpty());
    const QByteArray saved = readBytes(w.optionsPath());
    // Catalogue keys may change in place; nothing else may. The junk rows hold
    // no catalogue key, so their bytes must all survive, in order.
    QCOMPARE(unexpectedChange(options, saved), QString());
    // The backup holds the bytes from before the save, and the temporary file is gone once the
    // save has succeeded.
    QCOMPARE(readBytes(w.game + "/options_backup.bak"), options);
    QVERIFY(!QFileInfo::exists(w.game + "/options_tmp.bak"));
}

void TestTunerHostileFolders::directoryInPlaceOfOptions_data() {
    QTest::addColumn<bool>("pipe");
    QTest::newRow("folder") << false;
    QTest::newRow("named pipe") << true;
}

void TestTunerHostileFolders::directoryInPlaceOfOptions() {
    QFETCH(bool, pipe);
    TunerWindow w(QByteArray{});
    if (pipe) {
        // mkfifo fails when the path is taken, so this also proves that no options.ini exists yet.
        QVERIFY(mkfifo(QFile::encodeName(w.optionsPath()).constData(), 0600) == 0);
    } else {
        // The file inside lets the test notice a save that clears the folder away to make room for
        // its own file.
        QVERIFY(QDir(w.game).mkpath("options.ini/keep"));
        writeBytes(w.game + "/options.ini/keep/file", "mine");
    }
    // The first form is destroyed before its successor is built. The new one has to load after the
    // folder or pipe is in place, since loading is what is tested.
    w.form.reset();
    w.form = std::make_unique<tuner::frmGRV>(w.services);
    runGuarded(w.services, [&w] { w.form->FormCreate(); });
    w.form->show();
    QVERIFY(!w.find<QLabel>("Label54")->isHidden());
    // At opening only the label tells that the options could not be read; the error comes with the
    // save.
    QVERIFY(w.services.errors.isEmpty());

    w.clickButton("Button1");
    QCOMPARE(w.services.errors.size(), 1);
    QCOMPARE(w.services.errors[0].text, "Unable to write to " + w.game + "/options.ini.");
    // lstat examines the path without opening it. Reading the pipe would block until something
    // wrote to it, so readBytes is called only in the folder row.
    struct stat st {};
    QVERIFY(lstat(QFile::encodeName(w.optionsPath()).constData(), &st) == 0);
    QVERIFY(pipe ? S_ISFIFO(st.st_mode) : readBytes(w.game + "/options.ini/keep/file") == "mine");
    // The save is not lost: it stays in the temporary file.
    QVERIFY(readBytes(w.game + "/options_tmp.bak").contains("[Game]\r\n"));
}

void TestTunerHostileFolders::missingGameFolder() {
    TunerWindow w(QByteArray{});
    const QString gone = w.env.root() + "/uninstalled";
    w.env.setInstallPath(gone);
    w.form = std::make_unique<tuner::frmGRV>(w.services);
    runGuarded(w.services, [&w] { w.form->FormCreate(); });
    w.form->show();
    QCOMPARE(w.find<QLineEdit>("txtPath")->text(), gone + "/");
    QVERIFY(!w.find<QLabel>("Label54")->isHidden());

    w.clickButton("Button1");
    QCOMPARE(w.services.errors.size(), 1);
    // A save writes the temporary file before it touches options.ini, so with no folder at all the
    // error names options_tmp.bak. The refused save must not create the folder either.
    QCOMPARE(w.services.errors[0].text, "Unable to write to " + gone + "/options_tmp.bak.");
    QVERIFY(!QFileInfo::exists(gone));
}

void TestTunerHostileFolders::folderFieldNamingAFile() {
    TunerWindow w(QByteArray("[Game]\r\nGame Rasterizer=3\r\n"));
    const auto before = snapshot(w.game);
    // A file now stands where a folder is expected, so any path built below it cannot be created.
    // The check leaves open which file name follows the slash.
    w.find<QLineEdit>("txtPath")->setText(w.optionsPath());
    w.clickButton("Button1");
    QCOMPARE(w.services.errors.size(), 1);
    QVERIFY(w.services.errors[0].text.startsWith("Unable to write to " + w.optionsPath() + "/"));
    QCOMPARE(snapshot(w.game), before);
}

void TestTunerHostileFolders::fileVanishesBeforeSave() {
    TunerWindow w(QByteArray("[Sound]\r\nMusicVolume=33\r\n[Mine]\r\nKey=1\r\n"));
    QVERIFY(QFile::remove(w.optionsPath()));
    // Gone since the load: asked, the player saves all the same.
    w.services.confirmAnswers.push_back(Answer::Yes);
    // The answer has to be queued before this click, because the question is asked during the
    // save.
    w.clickButton("Button1");
    QCOMPARE(w.services.confirmations.size(), 1);
    QVERIFY(w.services.errors.isEmpty());
    const QByteArray saved = readBytes(w.optionsPath());
    // SpeakerConfig was not in the loaded file, while MusicVolume=33 was: the new file is written
    // from what the window holds. With no old file left there is nothing to back up.
    QVERIFY(saved.contains("[Sound]\r\nSpeakerConfig=4\r\n"));
    QVERIFY(saved.contains("\r\nMusicVolume=33\r\n"));
    QVERIFY(!QFileInfo::exists(w.game + "/options_backup.bak"));
    QVERIFY(!QFileInfo::exists(w.game + "/options_tmp.bak"));
}

void TestTunerHostileFolders::unreadableFile() {
    const QByteArray options("[Sound]\r\nMusicVolume=33\r\n");
    TunerWindow w(options, false);
    // Root reads and writes past permission bits, so the refusals here depend on running as an
    // ordinary user.
    AsPlayer player(w.env.root());
    QFile::setPermissions(w.optionsPath(), QFileDevice::Permissions{});
    // Built only after the permissions are gone, so that loading meets the unreadable file too.
    w.form = std::make_unique<tuner::frmGRV>(w.services);
    runGuarded(w.services, [&w] { w.form->FormCreate(); });
    w.form->show();
    w.clickButton("Button1");
    // Owner access comes back first, or the test could not read the file for its own comparison.
    QFile::setPermissions(w.optionsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(readBytes(w.optionsPath()), options);
    QCOMPARE(w.services.errors.size(), 1);
}

void TestTunerHostileFolders::readOnlyFiles_data() {
    QTest::addColumn<QString>("readOnly"); // what the player made read-only
    QTest::addColumn<QString>("refused");  // the file the error names
    QTest::newRow("options.ini") << "options.ini"
                                 << "options.ini";
    QTest::newRow("game folder") << "."
                                 << "options_tmp.bak";
    // An empty second column means that the save must succeed: a read-only backup does not hold it
    // up.
    QTest::newRow("backup") << "options_backup.bak" << QString();
}

void TestTunerHostileFolders::readOnlyFiles() {
    QFETCH(QString, readOnly);
    QFETCH(QString, refused);
    const QByteArray options("[Sound]\r\nMusicVolume=33\r\n");
    TunerWindow w(options);
    writeBytes(w.game + "/options_backup.bak", "old backup");
    AsPlayer player(w.env.root());
    // For "." this is the game folder itself. Without write permission no file can be created in
    // it, hence the error about options_tmp.bak.
    const QString target = QDir(w.game).filePath(readOnly);
    const QFileDevice::Permissions before = QFile::permissions(target);
    // Qt keeps the owner's and the current user's bits apart, so both are cleared along with group
    // and other. Read permission stays, which lets the snapshot below work.
    constexpr QFileDevice::Permissions writable = QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                  QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QVERIFY(QFile::setPermissions(target, before & ~writable));
    // The first entry is stored as SpeakerConfig=1, a value absent from the starting file, so
    // finding it proves that the choice was saved.
    w.find<QComboBox>("cmbSpeakers")->setCurrentIndex(0);
    w.clickButton("Button1");
    const QMap<QString, QByteArray> after = snapshot(w.game);
    // Restored before the checks: a failing QCOMPARE returns at once and would leave behind a
    // folder in which nothing can be deleted.
    QFile::setPermissions(target, before);

    if (refused.isEmpty()) {
        QVERIFY(w.services.errors.isEmpty());
        QVERIFY(after.value("options.ini").contains("SpeakerConfig=1"));
        return;
    }
    QCOMPARE(w.services.errors.size(), 1);
    QCOMPARE(w.services.errors[0].text, "Unable to write to " + w.game + "/" + refused + ".");
    QCOMPARE(after.value("options.ini"), options);

    // Nothing the refused save left behind stands in the way once the player
    // has made the file writable again.
    w.clickButton("Button1");
    // Errors add up in the list, so a size still at 1 means the second save reported none.
    QCOMPARE(w.services.errors.size(), 1);
    QVERIFY(readBytes(w.optionsPath()).contains("SpeakerConfig=1"));
}

void TestTunerHostileFolders::keymapWithLineBreak() {
    // A picked file name may hold a line break; it must not add lines of its own.
    const QByteArray options("[Interface]\r\nCurrent_Keymap=default.kmp\r\n");
    TunerWindow w(options);
    // Written as it stands, this name would end the Current_Keymap line and add a [Game] section
    // with "Game Rasterizer=9.kmp". The save is refused as a whole and the file keeps its bytes.
    w.services.openFileAnswers.push_back(w.game + "/odd\n[Game]\nGame Rasterizer=9.kmp");
    w.clickButton("SpeedButton12");
    w.clickButton("Button1");
    QCOMPARE(w.services.errors.size(), 1);
    QVERIFY(w.services.errors[0].text.startsWith("Unable to write to "));
    QCOMPARE(readBytes(w.optionsPath()), options);
}

void TestTunerHostileFolders::optionsLinkedElsewhere() {
    // A player who keeps options.ini elsewhere and links it into the game folder.
    TunerWindow w(QByteArray{}, false);
    const QString real = w.env.makeFolder("dotfiles") + "/gravenmoor-options.ini";
    writeBytes(real, "[Sound]\r\nMusicVolume=40\r\n");
    QVERIFY(QFile::link(real, w.optionsPath()));
    w.form = std::make_unique<tuner::frmGRV>(w.services);
    runGuarded(w.services, [&w] { w.form->FormCreate(); });
    w.form->show();
    // The value 40 exists only in the linked file, so the load followed the link.
    QCOMPARE(w.find<QLabel>("lblMusic")->text(), QStringLiteral("40"));
    w.clickEax();
    w.clickButton("Button1");
    QVERIFY(w.services.errors.isEmpty());
    // Renaming a new file over options.ini would have replaced the link with a plain file. It must
    // still be a link, with the saved text in its target.
    QCOMPARE(QFileInfo(w.optionsPath()).symLinkTarget(), real);
    // The existing lines stay in front, and the section the file lacked follows them.
    QVERIFY(readBytes(real).startsWith("[Sound]\r\nMusicVolume=40\r\n"));
    QVERIFY(readBytes(real).contains("[Game]\r\nGame Rasterizer=2\r\n"));
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// declaration.
QTEST_MAIN(TestTunerHostileFolders)
#include "test_tuner_hostile_folders.moc"
