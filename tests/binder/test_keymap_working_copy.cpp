// SPDX-License-Identifier: GPL-3.0-or-later
#include "binder_fixture.h"
#include "fake_services.h"
#include "keymap_working_copy.h"
#include "player_identity.h"
#include "scratch_names.h"

#include "profile/app_error.h"
#include "profile/atomic_file.h"
#include "services/file_attributes.h"
#include "services/paths.h"

#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Checks a keymap editor from start to save by comparing the bytes, attributes and error texts it
// leaves in a game folder. A test first builds a TestEnvironment and, where one is wanted, a
// GameFolder with chosen contents, and puts obstacles in place before Open() if the start itself
// is under test, since Open() judges the folder as it finds it. Open() copies default.kmp to a
// backup and to a hidden working copy; edits go to the working copy, and Save() carries that over
// default.kmp. A refused start shows in editable() and problem(), while a failed write or save
// arrives as an AppError.
constexpr int hiddenSystem = DosHidden | DosSystem;
// Neither the section nor the key occurs in sampleKeymap(), so if either turns up after Open(), it
// can only have come from an old copy.
const QByteArray stale("[Stale]\r\ny=climb\r\n");
// Another program's keymap.
const QByteArray theirsKeymap("[Movement]\r\nw=walk\r\n");

// How the game folder looks at a start.
enum class Start {
    ReadOnlyKeymap,
    // Here the two copies are read-only, not default.kmp: Open() has to replace files it could not
    // simply open for writing.
    ReadOnlyCopiesOfAnEarlierRun,
    ReadOnlyFolderWithEarlierCopies,
    ReadOnlyFolderFirstStart,
    BackupIsAFolder,
    // Mode 0 on default.kmp, with readable older copies beside it to tempt the editor.
    UnreadableKeymap,
    NoInstallPath,
    // The install path names a subfolder that is never made.
    MissingGameFolder,
    NoKeymapNorWorkingCopy,
    KeymapIsAFolder,
};

// Looks at the mode bit itself. QFileInfo::isWritable() asks about the current user instead and
// would say yes to root even for a read-only file.
bool ownerMayWrite(const QString& path) {
    return QFileInfo(path).permissions() & QFileDevice::WriteOwner;
}

} // namespace

// Lets Start travel through QTest::addColumn and QFETCH. The macro has to stand at global scope,
// after the enum is complete, which is why it follows the unnamed namespace.
Q_DECLARE_METATYPE(Start)

class TestKeymapWorkingCopy : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared, and a slot with a _data partner once per
    // row. Each test makes its own TestEnvironment, so none relies on files left by another.
    void openBacksUpAndHidesAFreshWorkingCopy();
    void openWithoutKeymapUsesTheEarlierWorkingCopy();
    void openWithoutAnyFileCreatesNothing();
    void openWithoutInstallPathWritesNothing();
    void startsAsAPlayer_data();
    void startsAsAPlayer();
    void oneEditorPerGameFolder();
    void anOpenEditorLeavesTheFolderToOtherSaves();
    void openPutsBackWhatAKilledSaveTookOut_data();
    void openPutsBackWhatAKilledSaveTookOut();
    void loadSectionCutsCommentsAtTheFirstSemicolon_data();
    void loadSectionCutsCommentsAtTheFirstSemicolon();
    void loadSectionListsKeysInFileOrderOnce();
    void findBindingNamesTheFirstSection_data();
    void findBindingNamesTheFirstSection();
    void editsGoToTheWorkingCopyOnly();
    void changesAreWhatDiffersFromTheStart_data();
    void changesAreWhatDiffersFromTheStart();
    void failedWritesRaiseWithTheWorkingCopyPath();
    void saveReplacesTheKeymap();
    void failedSaveRaises_data();
    void failedSaveRaises();
    void backupHoldsTheFileOfTheLatestStart();
};

// Starts with both copies already present and outdated, so it proves they are overwritten and not
// merely created when absent.
void TestKeymapWorkingCopy::openBacksUpAndHidesAFreshWorkingCopy() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    writeBytes(game.backupPath(), "[Old]\r\nx=jump\r\n");
    writeBytes(game.workingPath(), stale);
    // On Windows, opening a hidden or system file for truncation is denied unless the same
    // attributes are passed, so a second start can fail where a first one works. The old copy gets
    // both marks to cover that.
    setDosAttributes(game.workingPath(), hiddenSystem);
    FakeServices services;

    KeymapWorkingCopy keymap(services);
    keymap.Open();

    QVERIFY(keymap.editable());
    QCOMPARE(keymap.problem(), QString());
    QCOMPARE(readBytes(game.backupPath()), sampleKeymap());
    QCOMPARE(readBytes(game.workingPath()), sampleKeymap());
    QCOMPARE(readBytes(game.keymapPath()), sampleKeymap());
    QCOMPARE(dosAttributes(game.workingPath()), hiddenSystem);
    // The marks belong to the working copy alone; the player must still see the keymap and its
    // backup in a file manager.
    QCOMPARE(dosAttributes(game.keymapPath()), 0);
    QCOMPARE(dosAttributes(game.backupPath()), 0);
    QCOMPARE(keymap.sections(), (QStringList{"Movement", "Camera", "Cheats"}));
}

// Only a missing default.kmp lets the earlier working copy in. Compare the unreadable keymap in
// startsAsAPlayer, where the same leftover is refused.
void TestKeymapWorkingCopy::openWithoutKeymapUsesTheEarlierWorkingCopy() {
    TestEnvironment env;
    GameFolder game(env, QByteArray());
    const QByteArray earlier("[Left]\r\nq=jump ; from last time\r\n");
    writeBytes(game.backupPath(), "[Backup]\r\n");
    writeBytes(game.workingPath(), earlier);
    FakeServices services;

    KeymapWorkingCopy keymap(services);
    keymap.Open();
    QVERIFY(keymap.editable());
    QCOMPARE(keymap.sections(), QStringList{"Left"});
    // The value is cut at the semicolon for display, and the blank before it stays: "jump ; from
    // last time" shows as "jump ".
    QCOMPARE(keymap.LoadSection("Left").value(0).displayAction, QStringLiteral("jump "));
    // With no keymap there is nothing to back up, and the old backup must not be replaced by the
    // working copy.
    QCOMPARE(readBytes(game.backupPath()), QByteArray("[Backup]\r\n"));
    QVERIFY(!QFileInfo::exists(game.keymapPath()));

    // Save() creates default.kmp from the file's bytes, not from the shown actions, so the comment
    // cut in the display is still there.
    keymap.Save();
    QCOMPARE(readBytes(game.keymapPath()), earlier);
}

// Nothing to load is not an error for the lookups: they answer empty or false and do not throw.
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
    // Taken after Close(), this also shows that opening and closing leave no helper file behind.
    QVERIFY(game.snapshot().isEmpty());
}

// No GameFolder is built here, so the environment has no install path to offer.
void TestKeymapWorkingCopy::openWithoutInstallPathWritesNothing() {
    TestEnvironment env;
    FakeServices services;

    KeymapWorkingCopy keymap(services);
    keymap.Open();
    // A lone separator and the name: "\~keymaptmp.kmp" on Windows.
    QCOMPARE(keymap.workingCopyPath(), QDir::separator() + QStringLiteral("~keymaptmp.kmp"));
    QVERIFY(keymap.sections().isEmpty());
    // An empty folder joined with a file name gives a path in the filesystem root, so that is
    // where a stray copy would land.
    QVERIFY(!QFileInfo::exists("/~keymaptmp.kmp"));
    QVERIFY(!QFileInfo::exists("/default_backup.kmp"));
}

// A player's files as they come: the copies are always the player's to
// write, the editor never shows or saves a copy older than default.kmp, and
// what stops it is named.
void TestKeymapWorkingCopy::startsAsAPlayer_data() {
    // Folder and file names in braces are filled in by the test, because the paths exist only once
    // its environment does.
    QTest::addColumn<Start>("start");
    QTest::addColumn<QString>("problem"); // empty: the keymap can be edited
    QTest::newRow("read-only default.kmp") << Start::ReadOnlyKeymap << "";
    QTest::newRow("read-only copies of an earlier run")
        << Start::ReadOnlyCopiesOfAnEarlierRun << "";
    QTest::newRow("read-only folder with earlier copies")
        << Start::ReadOnlyFolderWithEarlierCopies
        << "The game folder {folder} cannot be written, so the keymap cannot be edited.";
    QTest::newRow("read-only folder, first start")
        << Start::ReadOnlyFolderFirstStart
        << "The game folder {folder} cannot be written, so the keymap cannot be edited.";
    QTest::newRow("folder in the backup's place")
        << Start::BackupIsAFolder << "{backup} cannot be written, so the keymap cannot be edited.";
    QTest::newRow("unreadable default.kmp")
        << Start::UnreadableKeymap << "The keymap {keymap} cannot be read.";
    QTest::newRow("no Install Path")
        << Start::NoInstallPath
        << "No game folder is set. Put the line \"Install Path=<game folder>\" in the section "
           "[Software\\Talvenor\\Gravenmoor] of {registry}, or install the game in a Wine prefix "
           "(see Help). GRVTuner --find-game lists the places looked at.";
    QTest::newRow("game folder missing")
        << Start::MissingGameFolder
        << "The game folder {folder} does not exist (see Help to set the right one).";
    QTest::newRow("no default.kmp, no working copy")
        << Start::NoKeymapNorWorkingCopy << "The keymap {keymap} does not exist.";
    QTest::newRow("folder in default.kmp's place")
        << Start::KeymapIsAFolder << "The keymap {keymap} is not a file.";
}

void TestKeymapWorkingCopy::startsAsAPlayer() {
    // Runs in a fixed order: make the files, become the player, take permissions away, snapshot,
    // open. Files could not be created in a folder that was already read-only, and a snapshot
    // taken earlier would not describe what Open() meets.
    QFETCH(Start, start);
    QFETCH(QString, problem);
    TestEnvironment env;
    // An empty QByteArray makes GameFolder leave default.kmp out. The folder case needs that too,
    // since mkdir fails where a file of the same name exists.
    GameFolder game(env, start == Start::KeymapIsAFolder || start == Start::NoKeymapNorWorkingCopy
                             ? QByteArray()
                             : sampleKeymap());
    const QString folderText = start == Start::MissingGameFolder ? game.path + "/gone" : game.path;
    if (start == Start::NoInstallPath)
        env.setInstallPath(QString());
    if (start == Start::MissingGameFolder)
        env.setInstallPath(folderText);
    if (start == Start::KeymapIsAFolder)
        QVERIFY(QDir().mkdir(game.keymapPath()));
    if (start == Start::BackupIsAFolder)
        QVERIFY(QDir().mkdir(game.backupPath()));
    // The unreadable keymap gets old copies as well, so that falling back to them would be
    // noticed: the editor would then show [Stale] and could save it over the player's real
    // bindings.
    const bool earlierCopies = start == Start::ReadOnlyCopiesOfAnEarlierRun ||
                               start == Start::ReadOnlyFolderWithEarlierCopies ||
                               start == Start::UnreadableKeymap;
    if (earlierCopies) {
        writeBytes(game.backupPath(), stale);
        writeBytes(game.workingPath(), stale);
    }
    FakeServices services;
#ifdef Q_OS_WIN
    // Windows ignores a folder's read-only flag, and no mode keeps a file from its owner.
    if (start == Start::ReadOnlyFolderWithEarlierCopies ||
        start == Start::ReadOnlyFolderFirstStart || start == Start::UnreadableKeymap)
        QSKIP("a Linux permission: Windows has no such file or folder");
#endif

    // Linux permission bits do not hold root back, so the read-only rows mean something only for
    // an ordinary user. The object stays alive until the test returns, covering Open() and the
    // checks after it.
    AsPlayer player(env.root());
    // Gives a file mode 0444 and a folder 0555. A QVERIFY that fails in here marks the test as
    // failed but leaves only the lambda, so the test body goes on.
    const auto readOnly = [](const QString& path) {
        QFile::Permissions mode = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        // Without the execute bits a folder cannot be searched, and the files in it would look
        // missing instead of the folder looking unwritable.
        if (QFileInfo(path).isDir())
            mode |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(path, mode));
    };
    switch (start) {
    case Start::ReadOnlyKeymap:
        readOnly(game.keymapPath());
        break;
    case Start::ReadOnlyCopiesOfAnEarlierRun:
        readOnly(game.backupPath());
        readOnly(game.workingPath());
        break;
    // One step serves both rows; they differ only in the copies written earlier. Those copies stay
    // writable themselves, yet the start is refused because the folder is not.
    case Start::ReadOnlyFolderWithEarlierCopies:
    case Start::ReadOnlyFolderFirstStart:
        readOnly(game.path);
        break;
    case Start::UnreadableKeymap:
        // An empty permission set is mode 0: even the owner cannot read the file.
        QVERIFY(QFile::setPermissions(game.keymapPath(), QFileDevice::Permissions()));
        break;
    default:
        break;
    }
    const QMap<QString, QByteArray> before = game.snapshot();

    KeymapWorkingCopy keymap(services);
    keymap.Open();

    if (problem.isEmpty()) {
        QVERIFY2(keymap.editable(), qPrintable(keymap.problem()));
        QCOMPARE(readBytes(game.backupPath()), sampleKeymap());
        QCOMPARE(readBytes(game.workingPath()), sampleKeymap());
        // A working copy that inherited the read-only mode of default.kmp would make the first
        // edit fail, and a read-only backup would trouble the next start.
        QVERIFY(ownerMayWrite(game.backupPath()));
        QVERIFY(ownerMayWrite(game.workingPath()));
        QCOMPARE(keymap.sections(), (QStringList{"Movement", "Camera", "Cheats"}));
        // Being editable is tried out, not just asked: the edit must reach the working copy while
        // default.kmp keeps its bytes.
        keymap.Add("Movement", "shift+f", "jump");
        QVERIFY(readBytes(game.workingPath()).contains("shift+f=jump"));
        QCOMPARE(readBytes(game.keymapPath()), sampleKeymap());
        return;
    }
    // Chained replacements run on the fetched copy of the row. A row without a given placeholder
    // passes through unchanged.
    problem.replace("{folder}", folderText)
        .replace("{keymap}", keymap.keymapPath())
        .replace("{backup}", game.backupPath())
        .replace("{registry}", folderJoin(env.settingsRoot(), "registry.ini"));
    QVERIFY(!keymap.editable());
    QCOMPARE(keymap.problem(), problem);
    QVERIFY(!keymap.isOpen());
    QVERIFY(keymap.sections().isEmpty());
    // "Stale" and "y" are the section and key of the old copies, so empty answers show that a
    // refused start loaded nothing from them.
    QVERIFY(keymap.LoadSection("Stale").isEmpty());
    QVERIFY(!keymap.IsBound("y"));
    QVERIFY(!keymap.hasChanges());
    // Save() has to refuse by itself and not count on the caller having asked editable(). The
    // snapshot compared next covers both this call and Open().
    QVERIFY_THROWS_EXCEPTION(AppError, keymap.Save());
    QCOMPARE(game.snapshot(), before);
    // In these two rows the editor has no path inside game.path, so comparing it with the
    // fixture's path would be meaningless.
    if (start != Start::NoInstallPath && start != Start::MissingGameFolder) {
        QCOMPARE(keymap.keymapPath(), game.keymapPath());
        if (earlierCopies)
            QCOMPARE(readBytes(game.workingPath()), stale);
    }
}

void TestKeymapWorkingCopy::oneEditorPerGameFolder() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    // Held by pointer so that the first editor can be destroyed in the middle of the test while
    // the others live on.
    auto first = std::make_unique<KeymapWorkingCopy>(services);
    first->Open();
    QVERIFY(first->editable());
    first->Add("Movement", "shift+f", "jump");
    // Taken after the unsaved edit. A second start that copied default.kmp again would wipe
    // shift+f out of the first editor's working copy, and the comparison below would show it.
    const QMap<QString, QByteArray> before = game.snapshot();

    KeymapWorkingCopy second(services);
    second.Open();
    QCOMPARE(second.state(), KeymapWorkingCopy::State::AlreadyOpen);
    QCOMPARE(second.problem(),
             "The keymap " + game.keymapPath() + " is already open in another window.");
    QVERIFY(second.sections().isEmpty());
    QCOMPARE(game.snapshot(), before);

    // Another game folder is another editor's.
    GameFolder other(env, sampleKeymap(), "Other");
    // Opens while the first editor still holds its folder, so the claim is per folder and not per
    // process.
    KeymapWorkingCopy elsewhere(services);
    elsewhere.Open();
    QVERIFY(elsewhere.editable());

    // The folder is free again once the first editor is done with it.
    env.setInstallPath(game.path);
    // Destroying the editor is enough to free the folder; no Close() is called. Its unsaved
    // shift+f is gone as well, since the third start makes a fresh copy of default.kmp.
    first.reset();
    KeymapWorkingCopy third(services);
    third.Open();
    QVERIFY(third.editable());
    QCOMPARE(readBytes(game.workingPath()), sampleKeymap());
}

// GRVTuner saves options.ini into the same folder while the keymap editor it
// started is open: each save takes the folder's turn for an instant.
void TestKeymapWorkingCopy::anOpenEditorLeavesTheFolderToOtherSaves() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    QVERIFY(keymap.editable());

    const QString options = game.file(QStringLiteral("options.ini"));
    // std::nullopt stands for "no such file yet"; the second call passes the bytes the first one
    // wrote. Both would be turned away if the open editor kept the folder's turn for as long as it
    // lives.
    QCOMPARE(replaceFileIfUnchanged(options, std::nullopt, "[Game]\r\n"), ReplaceOutcome::Replaced);
    QCOMPARE(replaceFileIfUnchanged(options, QByteArray("[Game]\r\n"), "[Sound]\r\n"),
             ReplaceOutcome::Replaced);
    keymap.Add("Movement", "shift+f", "jump");
    // Save() reports success through its result and failure by throwing. It must still get its own
    // turn after the other saves.
    QVERIFY(keymap.Save());
    QCOMPARE(readBytes(game.keymapPath()), readBytes(game.workingPath()));
}

void TestKeymapWorkingCopy::openPutsBackWhatAKilledSaveTookOut_data() {
    QTest::addColumn<bool>("changedSince"); // default.kmp was written again after the kill
    QTest::newRow("put back") << false;
    QTest::newRow("kept aside") << true;
}

// A save killed between its swap and its look at what it took out leaves
// another program's default.kmp under a scratch name; the next start puts it
// back before it copies anything, or keeps it and says where.
void TestKeymapWorkingCopy::openPutsBackWhatAKilledSaveTookOut() {
    // What decides is whether default.kmp still holds what the killed save wrote. If it does, the
    // file under the scratch name can take its place; if it holds [Later], putting the older file
    // back would destroy newer work.
    QFETCH(bool, changedSince);
    TestEnvironment env;
    const QByteArray killedSave = sampleKeymap() + "[Saved]\r\nk=jump\r\n";
    const QByteArray later("[Later]\r\nl=climb\r\n");
    GameFolder game(env, changedSince ? later : killedSave);
    // The scratch name is built from the target's name, a process id, the keymap before the save
    // and the keymap it wrote. The id is that of an ended process, so the swap cannot be taken for
    // one still under way.
    const QByteArray scratch = scratch_names::swap("default.kmp", scratch_names::endedProcessId(),
                                                   sampleKeymap(), killedSave);
    writeBytes(game.file(QString::fromLatin1(scratch)), theirsKeymap);
    FakeServices services;

    KeymapWorkingCopy keymap(services);
    keymap.Open();

    QVERIFY(keymap.editable());
    const QByteArray inPlace = changedSince ? later : theirsKeymap;
    QCOMPARE(readBytes(game.keymapPath()), inPlace);
    // Both copies must match the repaired file. Copying before the repair would leave killedSave
    // in them, and the next Save() would undo the repair.
    QCOMPARE(readBytes(game.workingPath()), inPlace);
    QCOMPARE(readBytes(game.backupPath()), inPlace);
    const QStringList kept =
        QDir(game.path).entryList({"default.kmp.kept-*"}, QDir::Files | QDir::Hidden);
    // Checked before kept[0] is used below: a failed QCOMPARE returns, so the index is never out
    // of range.
    QCOMPARE(kept.size(), changedSince ? 1 : 0);
    QVERIFY(!QFileInfo::exists(game.file(QString::fromLatin1(scratch))));
    // A file put back costs the player nothing, so no message is shown.
    if (!changedSince) {
        QVERIFY(services.messages.isEmpty());
        return;
    }
    QCOMPARE(readBytes(game.file(kept[0])), theirsKeymap);
    QCOMPARE(services.messages,
             QStringList{"While a save was interrupted, another program wrote default.kmp. What "
                         "it wrote could not be put back, since default.kmp was changed again "
                         "afterwards: it is kept as " +
                         game.file(kept[0]) + "."});
}

// The first semicolon ends the action wherever it stands, and blanks before it are kept: "a;b;c"
// gives "a", while "zoom in  ;x" keeps both trailing blanks. A value that is empty or only a
// comment still gives a row, with an empty action.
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

// Of the lines here just two count. A line without an equals sign and a commented line are passed
// over, ZOOM repeats zoom in another letter case and loses to the first, and [camera] repeats
// [Camera], so its key stays out of the list.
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
    // The file holds the single byte 0xA3, which is the pound sign in Latin-1 but not valid UTF-8.
    // Reading the file as UTF-8 would lose this key.
    QCOMPARE(rows[1].hotkey, QString(QChar(0xA3)));
    QCOMPARE(rows[1].displayAction, QStringLiteral("take_screenshot"));
}

// Lookups go through the sections in file order and stop at the first hit, ignoring letter case in
// the hotkey. The action follows the same cut as in LoadSection, so space gives "jump " with its
// blank.
void TestKeymapWorkingCopy::findBindingNamesTheFirstSection_data() {
    QTest::addColumn<QString>("hotkey");
    QTest::addColumn<QString>("section"); // empty: free
    QTest::addColumn<QString>("action");
    QTest::newRow("first section") << "w"
                                   << "Movement"
                                   << "forward";
    QTest::newRow("comment cut, blank kept") << "space"
                                             << "Movement"
                                             << "jump ";
    QTest::newRow("middle section") << "keypad+"
                                    << "Camera"
                                    << "zoom_in";
    QTest::newRow("last section") << "ctrl+alt+f"
                                  << "Cheats"
                                  << "toggle_avatar_fly";
    QTest::newRow("bound twice: the first in file order") << "q"
                                                          << "Camera"
                                                          << "camera_mode";
    QTest::newRow("other letter case") << "SHIFT+A"
                                       << "Movement"
                                       << "sidestep_left";
    QTest::newRow("pound key") << QString(QChar(0xA3)) << "Camera"
                               << "take_screenshot";
    QTest::newRow("free") << "shift+f"
                          << ""
                          << "";
    QTest::newRow("a section name is no hotkey") << "Movement"
                                                 << ""
                                                 << "";
    // The duplicate check reads with the default "**NONE**": that value is no binding.
    QTest::newRow("bound to **NONE**") << "n"
                                       << ""
                                       << "";
}

void TestKeymapWorkingCopy::findBindingNamesTheFirstSection() {
    QFETCH(QString, hotkey);
    QFETCH(QString, section);
    QFETCH(QString, action);
    TestEnvironment env;
    QByteArray keymap = sampleKeymap();
    // Puts q into [Camera], and the append adds it again to [Cheats], the last section, so q has
    // to be found in [Camera]. QByteArray::replace does nothing if the text is absent, so a change
    // to that line in sampleKeymap() would make the q row find [Cheats].
    keymap.replace("keypad+=zoom_in\r\n", "keypad+=zoom_in\r\nq=camera_mode\r\n");
    keymap.append("q=toggle_avatar_fast\r\nn=**NONE**\r\n");
    GameFolder game(env, keymap);
    FakeServices services;
    KeymapWorkingCopy working(services);
    working.Open();
    const std::optional<BoundAt> bound = working.findBinding(hotkey);
    // IsBound() and findBinding() must agree on every row, including n, whose stored value equals
    // the lookup's default and so counts as free.
    QCOMPARE(bound.has_value(), !section.isEmpty());
    QCOMPARE(working.IsBound(hotkey), !section.isEmpty());
    if (bound) {
        QCOMPARE(bound->section, section);
        QCOMPARE(bound->displayAction, action);
    }
}

// Does one edit of each kind, then closes without saving, so what is left in default.kmp shows
// whether an edit leaked.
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
    // Deleting a key that is not there has to pass quietly and leave the file as it is.
    keymap.Delete("Camera", "not-there");

    // A new key goes after the last key of its section and before the blank line, so shift+f
    // follows shift+a. A change rewrites the whole value, and with it goes the comment after
    // space=jump. Lines not edited keep their bytes, the leading comment included.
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
    // An edit that replaces the file with a new one would lose the marks, so they are checked
    // again after writing.
    QCOMPARE(dosAttributes(game.workingPath()), hiddenSystem);
    QVERIFY(keymap.IsBound("shift+f"));
    QVERIFY(!keymap.IsBound("keypad+"));

    keymap.Close();
    QCOMPARE(readBytes(game.keymapPath()), sampleKeymap());
    QCOMPARE(readBytes(game.backupPath()), sampleKeymap());
}

// The answer comes from comparing contents with the start, not from counting edits: adding shift+f
// and deleting it again is no change. Setting space to jump is one, although the action reads the
// same, because the comment on that line is lost.
void TestKeymapWorkingCopy::changesAreWhatDiffersFromTheStart_data() {
    QTest::addColumn<QStringList>("edits"); // "+key=action", "-key", "~key=action"
    QTest::addColumn<bool>("changed");
    QTest::newRow("none") << QStringList{} << false;
    QTest::newRow("added") << QStringList{"+shift+f=jump"} << true;
    QTest::newRow("added, then deleted") << QStringList{"+shift+f=jump", "-shift+f"} << false;
    QTest::newRow("deleted") << QStringList{"-w"} << true;
    QTest::newRow("changed to the same action") << QStringList{"~w=forward"} << false;
    QTest::newRow("changed and set back") << QStringList{"~w=climb", "~w=forward"} << false;
    QTest::newRow("comment dropped") << QStringList{"~space=jump"} << true;
}

void TestKeymapWorkingCopy::changesAreWhatDiffersFromTheStart() {
    QFETCH(QStringList, edits);
    QFETCH(bool, changed);
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    for (const QString& edit : edits) {
        // Drops the sign and splits at the equals sign: "+shift+f=jump" gives "shift+f" and
        // "jump". Only the first character picks the edit, so a plus inside the hotkey does no
        // harm. A deletion has no equals sign and uses parts[0] alone.
        const QStringList parts = edit.mid(1).split('=');
        if (edit.startsWith('+'))
            keymap.Add("Movement", parts[0], parts[1]);
        else if (edit.startsWith('~'))
            keymap.Change("Movement", parts[0], parts[1]);
        else
            keymap.Delete("Movement", parts[0]);
    }
    QCOMPARE(keymap.hasChanges(), changed);
}

void TestKeymapWorkingCopy::failedWritesRaiseWithTheWorkingCopyPath() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    // Comes after Open(), which would otherwise refuse the start and leave no editor whose writes
    // could fail.
    game.makeUnwritable();

    const QString expected = "Unable to write to " + game.workingPath();
    // Each edit is tried on its own, so a first failure must not keep the second from being
    // reported with the same text.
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
    // The path still holds the plain file that stands in for the folder, so no failed edit
    // replaced or repaired it.
    QCOMPARE(readBytes(game.path), QByteArray("not a folder"));
}

// Save() passes on contents, not attributes: default.kmp must not become hidden, and the working
// copy must stay so for further editing.
void TestKeymapWorkingCopy::saveReplacesTheKeymap() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    keymap.Change("Movement", "space", "climb");

    keymap.Save();
    QByteArray expected = sampleKeymap();
    // Expects the comment to go together with the old action, as Change() writes the whole value
    // anew.
    expected.replace("space=jump ; hold to jump further", "space=climb");
    QCOMPARE(readBytes(game.keymapPath()), expected);
    QCOMPARE(readBytes(game.workingPath()), expected);
    QCOMPARE(dosAttributes(game.keymapPath()), 0);
    QCOMPARE(dosAttributes(game.workingPath()), hiddenSystem);
    // The backup stays at what the start found, so the state before this session can still be
    // restored by hand after a save.
    QCOMPARE(readBytes(game.backupPath()), sampleKeymap());
    // Telling the user and ending are the window's part.
    QVERIFY(services.messages.isEmpty());
    QCOMPARE(services.terminateRequests, 0);
}

void TestKeymapWorkingCopy::failedSaveRaises_data() {
    QTest::addColumn<bool>("workingCopyGone");
    QTest::newRow("folder in default.kmp's place") << false;
    QTest::newRow("working copy gone") << true;
}

// The edit is made first so that there is something to save, and only then is one end of the save
// broken: its source or its target.
void TestKeymapWorkingCopy::failedSaveRaises() {
    QFETCH(bool, workingCopyGone);
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    keymap.Add("Movement", "shift+f", "jump");
    QString expected;
    if (workingCopyGone) {
        // Without its source Save() must stop before it touches default.kmp, and the message says
        // that the keymap was not changed.
        QVERIFY(QFile::remove(game.workingPath()));
        expected = "The working copy " + game.workingPath() + " is missing, so " +
                   game.keymapPath() + " was not changed.";
    } else {
        // A folder in the keymap's place cannot be replaced by a file.
        QVERIFY(QFile::remove(game.keymapPath()));
        QVERIFY(QDir().mkdir(game.keymapPath()));
        expected = "Unable to write to " + game.keymapPath();
    }
    // Taken after the damage, so the comparison below also catches scratch files left by the
    // failed save.
    const QMap<QString, QByteArray> before = game.snapshot();

    try {
        keymap.Save();
        QFAIL("Save reported success");
    } catch (const AppError& error) {
        QCOMPARE(error.message(), expected);
    }
    QCOMPARE(game.snapshot(), before);
    QVERIFY(services.messages.isEmpty());
    QCOMPARE(services.terminateRequests, 0);
}

// Two sessions in a row: the second backup must hold the first session's result, not the keymap
// from before both.
void TestKeymapWorkingCopy::backupHoldsTheFileOfTheLatestStart() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    QByteArray savedFirst;
    {
        // The inner scope ends the first editor, which frees the folder. Without it the second
        // Open() would find the keymap already open.
        FakeServices services;
        KeymapWorkingCopy keymap(services);
        keymap.Open();
        keymap.Add("Cheats", "ctrl+alt+i", "toggle_avatar_invulnerable");
        keymap.Save();
        savedFirst = readBytes(game.keymapPath());
    }
    // [Cheats] is the last section and has no blank line after it, so the new key lands at the
    // very end of the file.
    QCOMPARE(savedFirst, sampleKeymap() + "ctrl+alt+i=toggle_avatar_invulnerable\r\n");
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    QCOMPARE(readBytes(game.backupPath()), savedFirst);
    keymap.Delete("Cheats", "ctrl+alt+i");
    keymap.Save();
    QCOMPARE(readBytes(game.backupPath()), savedFirst);
    // Deleting the added line takes its line ending along, which brings the file back to the
    // original bytes.
    QCOMPARE(readBytes(game.keymapPath()), sampleKeymap());
}

// Provides a main() with a QCoreApplication, so the tests run without a display. The moc file is
// included after it because a Q_OBJECT class defined in a .cpp needs its generated code in the
// same translation unit.
QTEST_GUILESS_MAIN(TestKeymapWorkingCopy)
#include "test_keymap_working_copy.moc"
