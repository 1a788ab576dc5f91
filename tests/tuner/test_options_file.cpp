// SPDX-License-Identifier: GPL-3.0-or-later
// Finding, loading and replacing options.ini, on a bare form of the catalogue.

#include "atomic_file_hooks.h"
#include "catalogue/options_catalogue.h"
#include "catalogue/options_file.h"
#include "catalogue_form.h"
#include "fake_services.h"
#include "scratch_names.h"
#include "test_environment.h"

#include "profile/app_error.h"
#include "profile/atomic_file.h"
#include "profile/profile_file.h"

#include <atomic>
#include <chrono>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <thread>

namespace {

// Checks how options.ini is found, loaded and replaced, by running the real load and save calls on
// files in a scratch folder and comparing bytes. A typical test writes a starting file, loads it
// into a catalogue form or sets a control, saves, and then looks at options.ini,
// options_backup.bak and options_tmp.bak. Where the whole result matters, a reference file gets
// the same form through saveCatalogue and the save has to match it byte for byte. The replace hook
// and the write fault counter are set outside the tests' own objects, so a test sets them just
// before the save it watches.
const QByteArray options("; my options\r\n[Game]\r\nGame Rasterizer=3\r\n[Mods]\r\nUnknown=7\r\n");

// Turns the outcome of an action into text that can be compared: the message of the AppError it
// throws, or a null string when it returns normally. Another kind of exception passes through and
// fails the test.
QString messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AppError& error) {
        return error.message();
    }
    return QString();
}

} // namespace

class TestOptionsFile : public QObject {
    Q_OBJECT

private slots:
    void gameFolderComesFromTheRegistry_data();
    void gameFolderComesFromTheRegistry();
    void loadNeedsAnExistingFile();
    void saveKeepsWhatTheCatalogueDoesNotWrite();
    void saveMakesOrKeepsTheBackup();
    void trailingSeparatorMakesNoDifference();
    void saveGoesToTheFolderInTheField();
    void saveWithoutOptionsWritesOnlyTheCatalogue();
    void unwritableFolderLeavesNothingChanged();
    void failedCopyToTemporaryStopsTheSave();
    void failedCopyBackKeepsTheTemporaryFile();
    void aWriteBeforeTheReplaceIsKept();
    void aWriterThatNeverStopsFailsTheSave();
    void aRacingWriterAndSavesLoseNothing();
    void saveRemovesWhatKilledSavesLeft();
    void saveWritesWhatWritesOneByOneWouldInFewSyncs_data();
    void saveWritesWhatWritesOneByOneWouldInFewSyncs();
    void typedTextMustFitTheFile_data();
    void typedTextMustFitTheFile();
};

void TestOptionsFile::gameFolderComesFromTheRegistry_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // A null string, unlike an empty one, tells the test to leave the install path unset. The
    // expected folder is then the bare separator, as one is added even to a path that is not
    // there.
    QTest::newRow("absent") << QString() << QString(QDir::separator());
    QTest::newRow("no trailing separator") << "/games/Gravenmoor"
                                           << "/games/Gravenmoor/";
    QTest::newRow("trailing separator") << "/games/Gravenmoor/"
                                        << "/games/Gravenmoor/";
}

void TestOptionsFile::gameFolderComesFromTheRegistry() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    TestEnvironment env;
    if (!stored.isNull())
        env.setInstallPath(stored);
    FakeServices services;
    QCOMPARE(gameFolderFromRegistry(services), shown);
}

// Goes through three cases with one form: no file, a folder in the file's place, and a real file.
// The first two must fail and leave the form as it was made, so the last check can tell that its
// value came from the file.
void TestOptionsFile::loadNeedsAnExistingFile() {
    TestEnvironment env;
    FakeServices services;
    const QString game = env.makeFolder("game");
    auto form = makeCatalogueForm();
    int hookCalls = 0;
    // The callback runs when there is a file to load and not otherwise, so its count stays 0 here
    // and becomes 1 after the good load further down.
    QVERIFY(!loadOptions(services, game, *form, [&] { ++hookCalls; }));
    QCOMPARE(hookCalls, 0);
    // These are the states of a form nothing was loaded into: no item chosen is -1, a number is 0
    // and a text is empty.
    QCOMPARE(controlState(*form, "cmbRasterizer"), QStringLiteral("-1"));
    QCOMPARE(controlState(*form, "speMiddle"), QStringLiteral("0"));
    QCOMPARE(controlState(*form, "txtKeymap"), QString());

    // A directory of that name is not an options file.
    QVERIFY(QDir(game).mkdir("options.ini"));
    QVERIFY(!loadOptions(services, game, *form, {}));

    const QString other = env.makeFolder("other");
    writeBytes(other + "/options.ini", options);
    QVERIFY(loadOptions(services, other, *form, [&] { ++hookCalls; }));
    QCOMPARE(hookCalls, 1);
    // The state of a list is the position of its item, not the stored number: Game Rasterizer=3 is
    // the second item, so the state is 1.
    QCOMPARE(controlState(*form, "cmbRasterizer"), QStringLiteral("1"));
}

void TestOptionsFile::saveKeepsWhatTheCatalogueDoesNotWrite() {
    TestEnvironment env;
    FakeServices services;
    const QString game = env.makeFolder("game");
    writeBytes(game + "/options.ini", options);
    auto form = makeCatalogueForm();
    QVERIFY(loadOptions(services, game, *form, {}));
    saveOptions(services, game, *form);

    const QByteArray after = readBytes(game + "/options.ini");
    // The start of the file survives unchanged, comment included. Game Rasterizer is written
    // again, but the form holds the 3 that was loaded, so the line comes out the same.
    QVERIFY(after.startsWith("; my options\r\n[Game]\r\nGame Rasterizer=3\r\n"));
    QVERIFY(after.contains("\r\n[Mods]\r\nUnknown=7\r\n"));
    // The starting file has no such key. The load gave the control its default, and the save adds
    // the key to the existing file.
    QVERIFY(after.contains("\r\nGameScreenWidth=640\r\n"));
    QCOMPARE(readBytes(game + "/options_backup.bak"), options);
    QVERIFY(!QFileInfo::exists(game + "/options_tmp.bak"));
    QVERIFY(services.errors.isEmpty());
}

// Each save makes the backup of the file it replaces, unless it is told to
// keep the backup there is: the window's later saves of a session do.
void TestOptionsFile::saveMakesOrKeepsTheBackup() {
    TestEnvironment env;
    FakeServices services;
    const QString game = env.makeFolder("game");
    writeBytes(game + "/options.ini", options);
    auto form = makeCatalogueForm();
    QVERIFY(loadOptions(services, game, *form, {}));
    saveOptions(services, game, *form);
    QCOMPARE(readBytes(game + "/options_backup.bak"), options);
    // Changing a value makes the second save differ from the first, so a backup wrongly made again
    // would no longer equal the starting bytes.
    setControlState(*form, "speFar", "4000");
    saveOptions(services, game, *form, Backup::Keep);
    QCOMPARE(readBytes(game + "/options_backup.bak"), options);
    // Kept for the third save, which makes a backup again: that backup must hold this second
    // version and not the file the session began with.
    const QByteArray second = readBytes(game + "/options.ini");
    QVERIFY(second.contains("FarClippingPlaneDistance=4000\r\n"));

    setControlState(*form, "speFar", "4500");
    saveOptions(services, game, *form);
    QCOMPARE(readBytes(game + "/options_backup.bak"), second);
    QVERIFY(readBytes(game + "/options.ini").contains("FarClippingPlaneDistance=4500\r\n"));
    QVERIFY(!QFileInfo::exists(game + "/options_tmp.bak"));
}

void TestOptionsFile::trailingSeparatorMakesNoDifference() {
    TestEnvironment env;
    FakeServices services;
    const QString game = env.makeFolder("game");
    auto form = makeCatalogueForm();
    writeBytes(game + "/options.ini", options);
    saveOptions(services, game, *form);
    const QByteArray without = readBytes(game + "/options.ini");

    // Puts the starting bytes back, so that both saves work on the same input and their results
    // can be compared. The backup of the first save stays and is replaced.
    writeBytes(game + "/options.ini", options);
    saveOptions(services, game + "/", *form);
    QCOMPARE(readBytes(game + "/options.ini"), without);
    // The exact list shows that the added separator led to no differently named file and that the
    // temporary file is gone.
    QCOMPARE(QDir(game).entryList(QDir::Files), QStringList({"options.ini", "options_backup.bak"}));
}

// Loads from one folder and saves to another. The values come from the form, while the file that
// is changed and backed up is the one in the folder passed to the save.
void TestOptionsFile::saveGoesToTheFolderInTheField() {
    TestEnvironment env;
    FakeServices services;
    const QString first = env.makeFolder("first");
    const QString second = env.makeFolder("second");
    writeBytes(first + "/options.ini", "[Sound]\r\nMusicVolume=33\r\n");
    writeBytes(second + "/options.ini", "[Sound]\r\nMusicVolume=90\r\n");
    auto form = makeCatalogueForm();
    QVERIFY(loadOptions(services, first, *form, {}));
    saveOptions(services, second, *form);

    // The 33 was loaded from the first folder and takes the place of the 90 on the same line,
    // which is why the file still starts with this section.
    QVERIFY(readBytes(second + "/options.ini").startsWith("[Sound]\r\nMusicVolume=33\r\n"));
    QCOMPARE(readBytes(first + "/options.ini"), QByteArray("[Sound]\r\nMusicVolume=33\r\n"));
    QCOMPARE(readBytes(second + "/options_backup.bak"),
             QByteArray("[Sound]\r\nMusicVolume=90\r\n"));
}

void TestOptionsFile::saveWithoutOptionsWritesOnlyTheCatalogue() {
    TestEnvironment env;
    FakeServices services;
    const QString game = env.makeFolder("game");
    writeBytes(game + "/options_backup.bak", "old backup");
    auto form = makeCatalogueForm();
    // The game's defaults, as the window holds them for a folder without the file.
    QVERIFY(!loadOptions(services, game, *form, {}, MissingOptions::LoadDefaults));
    // Loading the defaults fills the form but still reports that there was no file, and it must
    // not create one. The file appears with the save.
    QVERIFY(!QFileInfo::exists(game + "/options.ini"));
    saveOptions(services, game, *form);

    const QByteArray written = readBytes(game + "/options.ini");
    // With no earlier file to build on, the sections and keys come in the order in which the
    // catalogue writes them.
    QVERIFY(written.startsWith("[Game]\r\nGame Rasterizer=2\r\nGameScreenWidth=640\r\n"
                               "GameScreenHeight=480\r\n"));
    QVERIFY(written.contains("\r\nMasterVolume=100\r\n"));
    QVERIFY(written.contains("\r\nLightQuality=2\r\n"));
    QVERIFY(written.contains("[Interface]\r\nCurrent_Keymap=default.kmp\r\n"));
    QVERIFY(!written.contains("UseCompressedTextures"));
    // There was no options.ini to copy, so a backup from an earlier time must be left alone and
    // not be emptied or removed.
    QCOMPARE(readBytes(game + "/options_backup.bak"), QByteArray("old backup"));
    QVERIFY(!QFileInfo::exists(game + "/options_tmp.bak"));
}

void TestOptionsFile::unwritableFolderLeavesNothingChanged() {
    TestEnvironment env;
    FakeServices services;
    // A folder field naming a regular file: nothing can be written below it.
    const QString file = env.root() + "/not-a-folder";
    writeBytes(file, "plain file");
    auto form = makeCatalogueForm();
    // The error names the temporary file because that is written first. A save that fails there
    // has not yet touched options.ini or the backup.
    QCOMPARE(messageOf([&] { saveOptions(services, file, *form); }),
             QStringLiteral("Unable to write to %1/options_tmp.bak").arg(file));
    QCOMPARE(readBytes(file), QByteArray("plain file"));

    const QString missing = env.root() + "/missing/folder";
    QCOMPARE(messageOf([&] { saveOptions(services, missing, *form); }),
             QStringLiteral("Unable to write to %1/options_tmp.bak").arg(missing));
    // The save reports a missing folder and does not create it, nor the parent it would need.
    QVERIFY(!QFileInfo::exists(env.root() + "/missing"));
}

void TestOptionsFile::failedCopyToTemporaryStopsTheSave() {
    TestEnvironment env;
    FakeServices services;
    const QString game = env.makeFolder("game");
    writeBytes(game + "/options.ini", options);
    // The temporary copy cannot be made where a folder holds its name.
    QVERIFY(QDir(game).mkpath("options_tmp.bak/inside"));
    auto form = makeCatalogueForm();
    setControlState(*form, "speFar", "4000");

    QCOMPARE(messageOf([&] { saveOptions(services, game, *form); }),
             QStringLiteral("Unable to write to %1/options_tmp.bak").arg(game));
    QCOMPARE(readBytes(game + "/options.ini"), options);
    // The backup comes after the temporary copy, so a failure of that copy must leave no backup
    // behind.
    QVERIFY(!QFileInfo::exists(game + "/options_backup.bak"));
}

void TestOptionsFile::failedCopyBackKeepsTheTemporaryFile() {
    TestEnvironment env;
    FakeServices services;
    const QString game = env.makeFolder("game");
    // options.ini is a folder: the save is written, but cannot replace it.
    QVERIFY(QDir(game).mkpath("options.ini/inside"));
    auto form = makeCatalogueForm();
    setControlState(*form, "speFar", "4000");

    // This time the temporary file can be written and the last step fails, so the message names
    // options.ini instead.
    QCOMPARE(messageOf([&] { saveOptions(services, game, *form); }),
             QStringLiteral("Unable to write to %1/options.ini").arg(game));
    QVERIFY(QFileInfo(game + "/options.ini").isDir());
    // The temporary file is the one place that holds the player's values after this failure. It
    // has to stay, unlike after a successful save.
    QVERIFY(readBytes(game + "/options_tmp.bak").contains("FarClippingPlaneDistance=4000\r\n"));
}

// Another program changes options.ini after the save copied it: the save's
// writes go onto the changed file.
void TestOptionsFile::aWriteBeforeTheReplaceIsKept() {
    TestEnvironment env;
    FakeServices services;
    const QString game = env.makeFolder("game");
    const QString path = game + "/options.ini";
    writeBytes(path, options);
    auto form = makeCatalogueForm();
    QVERIFY(loadOptions(services, game, *form, {}));
    setControlState(*form, "speFar", "4000");
    const QString reference = env.root() + "/reference.ini";
    writeBytes(reference, options);
    // Builds the expected result in the order of events: the other program's line first, then the
    // catalogue's writes on top. The bytes in between are kept in theirs, since the backup has to
    // equal them.
    ProfileFile(reference).WriteString("Mods", "Other", "8");
    const QByteArray theirs = readBytes(reference);
    {
        ProfileFile oneByOne(reference);
        saveCatalogue(oneByOne, *form);
    }

    int swaps = 0;
    setReplaceStepHook([&](ReplaceStep point) {
        // The post-increment lets the foreign write happen at the first Synced step alone. The
        // next attempt then finds the file as it read it and can finish.
        if (point == ReplaceStep::Synced && swaps++ == 0)
            ProfileFile(path).WriteString("Mods", "Other", "8");
    });
    const QByteArray saved = saveOptions(services, game, *form);
    // The hook refers to local variables, so it has to be removed before the function ends. That
    // includes the early return of a QCOMPARE that fails, which is why it comes before the checks.
    setReplaceStepHook({});
    // Two means one attempt spoilt by the foreign write and one that went through. With 1 the
    // change would have gone unnoticed, and with more the save would have repeated itself without
    // need.
    QCOMPARE(swaps, 2);
    QCOMPARE(readBytes(path), readBytes(reference));
    // The bytes returned by the save must be those on disk, including the line that came from the
    // other program.
    QCOMPARE(saved, readBytes(reference));
    QCOMPARE(readBytes(game + "/options_backup.bak"), theirs);
    // Hidden files are listed too, so that a scratch file with a leading dot would also be found.
    QCOMPARE(QDir(game).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"options.ini", "options_backup.bak"}));
}

void TestOptionsFile::aWriterThatNeverStopsFailsTheSave() {
    TestEnvironment env;
    FakeServices services;
    const QString game = env.makeFolder("game");
    const QString path = game + "/options.ini";
    writeBytes(path, options);
    auto form = makeCatalogueForm();
    setControlState(*form, "speFar", "4000");
    int writes = 0;
    setReplaceStepHook([&](ReplaceStep point) {
        // The number grows with each write, so the content differs at every attempt and the save
        // cannot succeed by chance. After three attempts, for example, the last line would be
        // Count=3.
        if (point == ReplaceStep::Synced)
            ProfileFile(path).WriteString("Mods", "Count", QString::number(++writes));
    });
    const QString message = messageOf([&] { saveOptions(services, game, *form); });
    setReplaceStepHook({});
    QCOMPARE(message, QStringLiteral("Unable to write to %1").arg(path));
    // Nothing of the save replaced the other program's last write.
    const QByteArray last = readBytes(path);
    // Mods is the last section of the starting file, so its new key stands at the very end. The
    // number must be that of the latest write, not of an earlier one.
    QVERIFY2(last.endsWith(QStringLiteral("Count=%1\r\n").arg(writes).toLatin1()), last);
    QVERIFY(!last.contains("FarClippingPlaneDistance"));
}

// A thread adds a line at a time, as another careful program would, while
// the window saves again and again: every line and the last saved value stay.
void TestOptionsFile::aRacingWriterAndSavesLoseNothing() {
    TestEnvironment env;
    FakeServices services;
    const QString game = env.makeFolder("game");
    const QString path = game + "/options.ini";
    writeBytes(path, options);
    auto form = makeCatalogueForm();
    constexpr int lines = 150;
    std::atomic<bool> done = false;
    std::atomic<int> saves = 0;
    std::thread writer([&] {
        for (int line = 0; line < lines; ++line) {
            const QByteArray added = "w" + QByteArray::number(line) + "=1\r\n";
            // The line is added to the content just read, and the replace goes through if the file
            // still holds that content. If a save came in between, the loop reads again and adds
            // the line to the newer file.
            for (;;) {
                const QByteArray current = readBytes(path);
                if (replaceFileIfUnchanged(path, current, current + added) ==
                    ReplaceOutcome::Replaced)
                    break;
            }
            // About one write during each save, wherever in it, however
            // loaded the machine: each save has its attempts to spare.
            const int seen = saves;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Holds the writer back until the other thread has finished a save, so that it cannot
            // use up the attempts of a single save with a burst of writes.
            while (saves == seen)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        done = true;
    });
    int lastSaved = -1;
    // The value rises with each round, so the number found at the end tells exactly which save
    // wrote it.
    for (int value = 1000; !done; ++value) {
        setControlState(*form, "speFar", QString::number(value));
        // A save may run out of attempts and fail. Its value is then not recorded, as the file
        // must still hold the one from the last save that succeeded.
        if (messageOf([&] { saveOptions(services, game, *form); }).isEmpty())
            lastSaved = value;
        // Failed saves count as well. The writer waits for this number to change, and would wait
        // for longer than it needs if a failure left it alone.
        ++saves;
    }
    // Must come before the checks: a failing check returns from the function, and destroying a
    // std::thread that was not joined ends the program.
    writer.join();

    const QByteArray after = readBytes(path);
    // The line break in front and the "=1" behind keep one number from matching inside another,
    // such as w1 in w11.
    for (int line = 0; line < lines; ++line)
        QVERIFY2(after.contains("\r\nw" + QByteArray::number(line) + "=1\r\n"),
                 qPrintable(QString("line %1 of %2 saves").arg(line).arg(saves.load())));
    QVERIFY(lastSaved > 0);
    QVERIFY(after.contains("FarClippingPlaneDistance=" + QByteArray::number(lastSaved) + "\r\n"));
}

// What killed saves left goes first: their scratch files, and another
// program's file that one had taken out goes back, so the save builds on it.
void TestOptionsFile::saveRemovesWhatKilledSavesLeft() {
    TestEnvironment env;
    FakeServices services;
    const QString game = env.makeFolder("game");
    // Scratch names carry the number of the process that made them. That of a process that has
    // ended marks the files as left over and not as the work of a save still running.
    const qint64 ended = scratch_names::endedProcessId();
    const QByteArray killedSave = options + "Killed=1\r\n";
    const QByteArray theirs = options + "[Theirs]\r\nKey=8\r\n";
    writeBytes(game + "/options.ini", killedSave);
    writeBytes(game + '/' + scratch_names::plain("options.ini", ended), killedSave);
    writeBytes(game + '/' + scratch_names::plain("options_tmp.bak", ended, "00a07f00"), options);
    // This file holds content that is neither of the two its name is built from, so it stands for
    // another program's version that the killed save took out. It has to return to options.ini
    // before the new save starts.
    writeBytes(game + '/' + scratch_names::swap("options.ini", ended, options, killedSave), theirs);
    auto form = makeCatalogueForm();
    setControlState(*form, "speFar", "4000");
    const QString reference = env.root() + "/reference.ini";
    // The reference starts from the other program's bytes, so the expected result has the Theirs
    // section and lacks the Killed line.
    writeBytes(reference, theirs);
    {
        ProfileFile oneByOne(reference);
        saveCatalogue(oneByOne, *form);
    }

    saveOptions(services, game, *form);
    QCOMPARE(readBytes(game + "/options.ini"), readBytes(reference));
    QCOMPARE(readBytes(game + "/options_backup.bak"), theirs);
    QCOMPARE(QDir(game).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"options.ini", "options_backup.bak"}));
    QVERIFY(services.messages.isEmpty());
}

void TestOptionsFile::saveWritesWhatWritesOneByOneWouldInFewSyncs_data() {
    QTest::addColumn<QByteArray>("before"); // null: no options.ini
    QTest::addColumn<QStringList>("changes");
    QFile demo(QStringLiteral(GRV_DEMO_DIR "/options.ini"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    const QByteArray demoFile = demo.readAll();
    // Changes in the form "control=state", covering lists, check boxes, numbers, a slider and a
    // text. The test splits them at the equals sign, so a state must not contain one.
    const QStringList everything{"cmbRasterizer=0", "chkEAX=1",         "speMiddle=1234",
                                 "speFar=4321",     "tbMusic=7",        "cmbSpeakers=1",
                                 "chkHiresSky=1",   "txtKeymap=my.kmp", "cmbLightQuality=0"};
    QTest::newRow("fresh file") << QByteArray("[Game]\r\n") << QStringList();
    QTest::newRow("no file") << QByteArray() << QStringList();
    QTest::newRow("demo file") << demoFile << QStringList();
    QTest::newRow("demo file, values changed") << demoFile << everything;
    QTest::newRow("fresh file, values changed") << QByteArray("[Game]\r\n") << everything;
    QTest::newRow("unknown keys kept") << options << QStringList{"speFar=4000"};
    QTest::newRow("utf-8 mark, lf") << QByteArray("\xEF\xBB\xBF[Sound]\nMusicVolume=33\n")
                                    << QStringList{"txtKeymap=caf\u00e9.kmp"};
    // Two sections whose names differ just in case, with a lone carriage return as line end. The
    // expected result is whatever separate writes make of it, so no bytes are spelt out here.
    QTest::newRow("cr only, duplicate sections")
        << QByteArray("[Game]\rGame Rasterizer=3\r[Sound]\r[game]\rSkipIntro=1\r") << QStringList();
}

// The catalogue's writes reach options_tmp.bak together: the bytes are those
// of the writes one by one, and the whole save syncs at most four times.
void TestOptionsFile::saveWritesWhatWritesOneByOneWouldInFewSyncs() {
    QFETCH(QByteArray, before);
    QFETCH(QStringList, changes);
    TestEnvironment env;
    FakeServices services;
    const QString game = env.makeFolder("game");
    const QString reference = env.root() + "/reference.ini";
    // Tests for null and not for empty, because null stands for having no file at all. Both
    // folders must then start without one.
    if (!before.isNull()) {
        writeBytes(game + "/options.ini", before);
        writeBytes(reference, before);
    }
    auto form = makeCatalogueForm();
    // The result is ignored, as the row without a file makes the load fail. The form then keeps
    // its initial state, which both ways of saving write alike.
    loadOptions(services, game, *form, {});
    for (const QString& change : changes) {
        const QStringList parts = change.split('=');
        const QString current = controlState(*form, parts[0]);
        QVERIFY2(!current.startsWith('<'), qPrintable(current));
        setControlState(*form, parts[0], parts[1]);
    }
    {
        ProfileFile oneByOne(reference);
        saveCatalogue(oneByOne, *form);
    }

    // Fault 0 makes no step fail but starts the count afresh. It comes after the reference was
    // written, so the syncs counted are those of saveOptions.
    armWriteFault(0);
    saveOptions(services, game, *form);
    const int syncs = syncsTaken();
    QVERIFY2(syncs <= 4, qPrintable(QString::number(syncs)));
    QCOMPARE(readBytes(game + "/options.ini"), readBytes(reference));
    QVERIFY(!QFileInfo::exists(game + "/options_tmp.bak"));
}

void TestOptionsFile::typedTextMustFitTheFile_data() {
    QTest::addColumn<QByteArray>("file"); // options.ini, null for none
    QTest::addColumn<QString>("keymap");
    QTest::addColumn<QByteArray>("written"); // the bytes a save writes, null when refused

    // Writes each 16-bit unit with its low byte first, to match the FF FE mark in front: U+015D
    // becomes the bytes 5D 01.
    const auto utf16 = [](const QString& text) {
        QByteArray bytes;
        for (const QChar c : text)
            bytes +=
                QByteArray(1, char(c.unicode() & 0xFF)) + QByteArray(1, char(c.unicode() >> 8));
        return bytes;
    };
    const QString plain = QStringLiteral("[Interface]\r\nCurrent_Keymap=default.kmp\r\n");
    const QByteArray western = plain.toLatin1();

    QTest::newRow("Western letters fit")
        << western << QStringLiteral("/home/me/clavier \u00e9t\u00e9.kmp")
        << QByteArray("Current_Keymap=/home/me/clavier \xe9t\xe9.kmp\r\n");
    // The euro sign shows that the character set is Windows-1252 and not Latin-1: it has the byte
    // 80 in the first and no place in the second.
    QTest::newRow("euro sign fits")
        << western << QStringLiteral("\u20ac.kmp") << QByteArray("Current_Keymap=\x80.kmp\r\n");
    QTest::newRow("other letters do not")
        << western << QStringLiteral("/tmp/\u015d/\u0167.kmp") << QByteArray();
    // Such a character takes two QChars, a surrogate pair, and neither half has a place in the
    // Western set.
    QTest::newRow("a character beyond 16 bits does not")
        << western << QStringLiteral("keys \U0001F3AE.kmp") << QByteArray();
    // With no file there is no mark to follow, so the new file is Western and the text is refused
    // before anything is created.
    QTest::newRow("new file is Western too")
        << QByteArray() << QStringLiteral("\u65e5\u672c.kmp") << QByteArray();
    QTest::newRow("UTF-8 marked file holds any letter")
        << "\xEF\xBB\xBF" + western << QStringLiteral("\u65e5\u672c \U0001F3AE.kmp")
        << QStringLiteral("Current_Keymap=\u65e5\u672c \U0001F3AE.kmp\r\n").toUtf8();
    QTest::newRow("UTF-16 marked file holds any letter")
        << "\xFF\xFE" + utf16(plain) << QStringLiteral("/tmp/\u015d.kmp")
        << utf16(QStringLiteral("Current_Keymap=/tmp/\u015d.kmp\r\n"));
}

void TestOptionsFile::typedTextMustFitTheFile() {
    QFETCH(QByteArray, file);
    QFETCH(QString, keymap);
    QFETCH(QByteArray, written);
    TestEnvironment env;
    FakeServices services;
    const QString game = env.makeFolder("game");
    if (!file.isNull())
        writeBytes(game + "/options.ini", file);
    auto form = makeCatalogueForm();
    setControlState(*form, "txtKeymap", keymap);

    const QString message = messageOf([&] { saveOptions(services, game, *form); });
    // A null expectation marks a refusal. The save must then name the field, leave the file's
    // bytes alone and create neither backup nor temporary file.
    if (written.isNull()) {
        QCOMPARE(message, QStringLiteral("The field \"Keymap file\" holds characters that "
                                         "options.ini cannot store: the file is written in the "
                                         "Windows Western character set. Nothing was saved."));
        const QStringList expected = file.isNull() ? QStringList() : QStringList{"options.ini"};
        QCOMPARE(QDir(game).entryList(QDir::Files), expected);
        // For the row without a file this compares with a null array, which relies on readBytes
        // giving nothing for a missing file.
        QCOMPARE(readBytes(game + "/options.ini"), file);
        return;
    }
    QCOMPARE(message, QString());
    QVERIFY(readBytes(game + "/options.ini").contains(written));
}

QTEST_MAIN(TestOptionsFile)
#include "test_options_file.moc"
