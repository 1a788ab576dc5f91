// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

#include "services/file_attributes.h"
#include "widgets/toolbar_button.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <sys/stat.h>

namespace {

// Opens the editor on keymaps that are damaged, huge, unreadable or not files at all, and checks
// what it shows and that the player's own files stay as they were. Small builders make the bytes,
// and a callback handed to EditorFixture arranges the game folder around them. A snapshot taken in
// that callback is compared with the folder once the form is gone. The last test removes a file
// between opening and saving, to tell a save that can go on from one that must stop with an error.
enum class Hostile { BinaryJunk, FolderInPlace, NamedPipe, HugeFile, Unreadable, Messy };

QByteArray binaryJunk() {
    // The fixed seed gives the same 8192 bytes on each run, so a failure can be repeated.
    QRandomGenerator random(20261222);
    QByteArray bytes;
    const char specials[] = {'[', ']', '=', ';', '\r', '\n', '\0', char(0xA3), char(0xFF)};
    for (int i = 0; i < 8192; ++i) {
        const quint32 r = random.generate();
        // About a quarter of the bytes come from specials, the rest from the second lowest byte of
        // r. Because 4 and 9 share no factor, all nine specials can be reached: r = 12 is
        // divisible by 4 and 12 % 9 = 3 picks ';'.
        bytes += r % 4 == 0 ? specials[r % sizeof specials] : char(r >> 8);
    }
    return bytes;
}

QByteArray hugeKeymap() {
    QByteArray bytes("[Movement]\r\nw=forward\r\n");
    // One line of 52,428,800 bytes without '=' or a line end. It sits between two good sections,
    // so the test can tell whether parsing carries on after it.
    bytes += QByteArray(50 * 1024 * 1024, 'x');
    bytes += "\r\n[Camera]\r\nv=camera_mode\r\n";
    return bytes;
}

QByteArray messyKeymap() {
    QByteArray bytes("junk before any section\r\n"
                     "=no key\r\n"
                     "[Movement\r\n"
                     "w=forward ; first wins\r\n"
                     "W=backward\r\n"
                     "not a key line\r\n"
                     "this is not a hotkey name=jump\r\n"
                     "  space  =  jump  \r\n"
                     "[movement]\r\n"
                     "hidden=by the first section\r\n"
                     "[]\r\n"
                     "[Long]\r\n");
    // These lines end in a bare LF and the Camera section below in a bare CR, while the lines
    // above use CRLF, so one file holds all three line endings.
    for (int i = 0; i < 5000; ++i)
        bytes += "key" + QByteArray::number(i) + "=action" + QByteArray::number(i) + "\n";
    bytes += "[Camera]\rv=camera_mode\r";
    return bytes;
}

// Files of the folder other than the two the program keeps for itself.
QMap<QString, QByteArray> userFiles(const GameFolder& game) {
    // Removing a name that is not in the map does nothing, so this serves both before the program
    // has made its files and after.
    QMap<QString, QByteArray> files = game.snapshot();
    files.remove("default_backup.kmp");
    files.remove("~keymaptmp.kmp");
    return files;
}

bool isNamedPipe(const QString& path) {
    // lstat does not open the path, which could block on a pipe without a writer, and it does not
    // follow a link, so a link to a pipe does not count.
    struct stat st {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// The mode bits, without Qt's "current user" view of them.
const QFileDevice::Permissions ownerGroupOther(0x7077);

} // namespace

// Lets the enum travel through the QVariant-based test table (addColumn and QFETCH). The macro has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Hostile)

class TestBinderHostileFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName("GRVBinder"); }
    void opensOnHostileKeymaps_data();
    void opensOnHostileKeymaps();
    void messyKeymapListsWhatItHolds();
    void fileVanishingBeforeSave_data();
    void fileVanishingBeforeSave();
};

void TestBinderHostileFiles::opensOnHostileKeymaps_data() {
    QTest::addColumn<Hostile>("kind");
    QTest::newRow("binary junk") << Hostile::BinaryJunk;
    QTest::newRow("folder where default.kmp should be") << Hostile::FolderInPlace;
    QTest::newRow("named pipe where default.kmp should be") << Hostile::NamedPipe;
    QTest::newRow("50 MB file") << Hostile::HugeFile;
    QTest::newRow("unreadable file") << Hostile::Unreadable;
    QTest::newRow("junk lines, duplicates, long section") << Hostile::Messy;
}

void TestBinderHostileFiles::opensOnHostileKeymaps() {
    QFETCH(Hostile, kind);
    // Stays null for the folder and the pipe: mkdir and mkfifo below fail when the name is already
    // taken.
    QByteArray keymap;
    switch (kind) {
    case Hostile::BinaryJunk:
        keymap = binaryJunk();
        break;
    case Hostile::HugeFile:
        keymap = hugeKeymap();
        break;
    case Hostile::Messy:
        keymap = messyKeymap();
        break;
    case Hostile::Unreadable:
        keymap = sampleKeymap();
        break;
    case Hostile::FolderInPlace:
    case Hostile::NamedPipe:
        break;
    }
    QMap<QString, QByteArray> before;
    // A QVERIFY that fails in here returns from the lambda alone; the test function itself goes
    // on.
    const auto prepare = [&](const GameFolder& game) {
        writeBytes(game.file("options.ini"), "[Game]\r\nGamma=1\r\n");
        if (kind == Hostile::FolderInPlace)
            QVERIFY(QDir().mkdir(game.keymapPath()));
        if (kind == Hostile::NamedPipe)
            QVERIFY(mkfifo(QFile::encodeName(game.keymapPath()).constData(), 0600) == 0);
        // Taken while the keymap can still be read; the next step removes its permissions.
        before = userFiles(game);
        if (kind == Hostile::Unreadable)
            QVERIFY(QFile::setPermissions(game.keymapPath(), QFileDevice::Permissions()));
    };
    // An unreadable file is unreadable only to a player.
    EditorFixture fixture(keymap, prepare,
                          kind == Hostile::Unreadable ? EditorFixture::Run::AsPlayer
                                                      : EditorFixture::Run::AsSuite);

    binder::Form1& form = *fixture.form;
    QVERIFY(form.isVisible());
    // value(0) gives a default entry on an empty list, where [0] would be out of range.
    QVERIFY2(fixture.services.errors.isEmpty(), qPrintable(fixture.services.errors.value(0).text));
    QCOMPARE(dosAttributes(fixture.game.keymapPath()), 0);
    switch (kind) {
    case Hostile::BinaryJunk:
        // The backup and the working copy must be exact copies, NUL and high bytes included, so no
        // text conversion may come between.
        QCOMPARE(readBytes(fixture.game.backupPath()), keymap);
        QCOMPARE(readBytes(fixture.game.workingPath()), keymap);
        break;
    case Hostile::FolderInPlace:
    case Hostile::NamedPipe:
        QCOMPARE(form.cmbSections->count(), 0);
        QVERIFY(form.lblProblem->isVisible());
        QCOMPARE(form.lblProblem->text(),
                 "The keymap " + fixture.game.keymapPath() + " is not a file.");
        // With no keymap to copy from, no working copy may appear.
        QVERIFY(!QFileInfo::exists(fixture.game.workingPath()));
        break;
    case Hostile::HugeFile:
        // Movement and Camera: the long line neither hides the section after it nor adds a row to
        // the one before it.
        QCOMPARE(form.cmbSections->count(), 2);
        QCOMPARE(fixture.rows(), QStringList{"w|forward"});
        break;
    case Hostile::Unreadable:
        QCOMPARE(form.cmbSections->count(), 0);
        QCOMPARE(form.lblProblem->text(),
                 "The keymap " + fixture.game.keymapPath() + " cannot be read.");
        QVERIFY(!QFileInfo::exists(fixture.game.workingPath()));
        break;
    case Hostile::Messy:
        break;
    }

    // Visits each section, so that rows not shown at the start are listed too. With no sections
    // the loop does not run.
    for (int section = 0; section < form.cmbSections->count(); ++section) {
        form.cmbSections->setCurrentIndex(section);
        runGuarded(fixture.services, [&form] { form.cmbSectionsChange(); });
    }
    QVERIFY(fixture.services.errors.isEmpty());
    // Closed and destroyed before the files are compared, so that anything written on the way out
    // is caught as well.
    form.close();
    fixture.form.reset();
    // Has to come before the permissions are given back below; it shows that the program did not
    // open up the file by itself.
    if (kind == Hostile::Unreadable)
        QCOMPARE(QFileInfo(fixture.game.keymapPath()).permissions() & ownerGroupOther, 0);
    fixture.player.reset();
    // Readable again for the comparison, also to a suite that is not root.
    if (kind == Hostile::Unreadable)
        QVERIFY(QFile::setPermissions(fixture.game.keymapPath(), QFileDevice::ReadOwner));
    QCOMPARE(userFiles(fixture.game), before);
    // What stands at the keymap's path is checked by type first, since reading a pipe or a folder
    // as bytes would not work.
    if (kind == Hostile::FolderInPlace)
        QVERIFY(QFileInfo(fixture.game.keymapPath()).isDir());
    else if (kind == Hostile::NamedPipe)
        QVERIFY(isNamedPipe(fixture.game.keymapPath()));
    else
        QCOMPARE(readBytes(fixture.game.keymapPath()), keymap);
}

void TestBinderHostileFiles::messyKeymapListsWhatItHolds() {
    // Leaves a hidden working copy as if from an earlier run. It must be replaced by the keymap,
    // so its section Stale may not be listed.
    EditorFixture fixture(messyKeymap(), [](const GameFolder& game) {
        writeBytes(game.workingPath(), "[Stale]\r\nq=jump\r\n");
        setDosAttributes(game.workingPath(), DosHidden | DosSystem);
    });
    binder::Form1& form = *fixture.form;
    QStringList sections;
    for (int i = 0; i < form.cmbSections->count(); ++i)
        sections << form.cmbSections->itemText(i);
    // "[Movement" and "[movement]" differ in case and in the closing bracket, yet must give a
    // single entry.
    QCOMPARE(
        sections.filter(QRegularExpression("^movement$", QRegularExpression::CaseInsensitiveOption))
            .size(),
        1);
    QVERIFY(sections.contains("Long"));
    QVERIFY(sections.contains("Camera"));
    QVERIFY(!sections.contains("Stale"));
    QCOMPARE(form.cmbSections->currentText(), QStringLiteral("Movement"));
    // The text from ';' on is dropped but the blank before it stays, hence "forward ".
    // "W=backward" loses to the earlier "w", blanks around "space" and "jump" are trimmed, and
    // "hidden" from the second movement section does not show.
    QCOMPARE(fixture.rows(),
             (QStringList{"w|forward ", "this is not a hotkey name|jump", "space|jump"}));

    form.cmbSections->setCurrentIndex(sections.indexOf("Long"));
    form.cmbSectionsChange();
    QCOMPARE(form.lstHotkeys->count(), 5000);
    QCOMPARE(fixture.rows().last(), QStringLiteral("key4999|action4999"));
    // Opening and browsing alone must not write to the keymap.
    QCOMPARE(readBytes(fixture.game.keymapPath()), messyKeymap());
}

void TestBinderHostileFiles::fileVanishingBeforeSave_data() {
    QTest::addColumn<QString>("vanishing");
    QTest::addColumn<bool>("saved");
    QTest::newRow("working copy") << "~keymaptmp.kmp" << false;
    QTest::newRow("default.kmp") << "default.kmp" << true;
}

void TestBinderHostileFiles::fileVanishingBeforeSave() {
    QFETCH(QString, vanishing);
    QFETCH(bool, saved);
    EditorFixture fixture;
    QVERIFY(QFile::remove(fixture.game.file(vanishing)));
    // Taken after the removal, so the comparison at the end also fails if a refused save brings
    // the file back.
    const QMap<QString, QByteArray> before = fixture.game.snapshot();

    // A default.kmp gone since the start is another program's change: the player is asked.
    fixture.services.confirmAnswers.push_back(Answer::Yes);
    QTest::mouseClick(fixture.form->ToolbarButton971, Qt::LeftButton);
    // With the working copy gone the error comes before any question, and the queued Yes stays
    // unused.
    QCOMPARE(fixture.services.confirmations.size(), saved ? 1 : 0);
    if (saved) {
        // The user asked for the save: the working copy becomes the keymap.
        QVERIFY(fixture.services.errors.isEmpty());
        // Nothing was edited, so the working copy still holds the sample bytes.
        QCOMPARE(readBytes(fixture.game.keymapPath()), sampleKeymap());
        QCOMPARE(dosAttributes(fixture.game.keymapPath()), 0);
        QCOMPARE(fixture.services.terminateRequests, 1);
    } else {
        QCOMPARE(fixture.services.errors.size(), 1);
        QCOMPARE(fixture.services.errors[0].text,
                 "The working copy " + fixture.game.workingPath() + " is missing, so " +
                     fixture.game.keymapPath() + " was not changed.");
        QCOMPARE(fixture.services.terminateRequests, 0);
        QVERIFY(fixture.services.messages.isEmpty());
        QCOMPARE(fixture.game.snapshot(), before);
    }
}

QTEST_MAIN(TestBinderHostileFiles)
#include "test_binder_hostile_files.moc"
