// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/system_tuning.h"

#include "fake_services.h"
#include "player_identity.h"
#include "test_environment.h"

#include "services/autostart_entry.h"
#include "services/file_attributes.h"
#include "services/handler_gate.h"
#include "services/paths.h"
#include "widgets/button_tabs.h"
#include "widgets/number_field.h"
#include "widgets/rich_list_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <sys/stat.h>

// Drives the system tuning page as a user would, with clicks and keys, and checks what it shows,
// which files it deletes and which commands it hands to the services. A test first sets up its
// environment, fake services, system.ini, registry value and Startup files, then builds the page,
// because the page reads its settings while being set up. Later changes on disk reach the list
// only when the page reads the folder again. Afterwards the tests compare the page's fields and
// rows, the folder contents and what the fake services recorded. Tests with a data table run once
// per row, and the environment, services and page are built anew for each run.
Q_DECLARE_METATYPE(WindowMode)

namespace {

// Registry key whose "Startup" value names the folder to list. Tests that leave the value out rely
// on the autostart folder instead.
const QString shellFolders =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");

// The Startup folder when registry.ini names none.
QString autostartFolder() {
    // The variable is read at each call rather than kept in a constant, so the path follows
    // whatever XDG_CONFIG_HOME holds at that moment.
    return folderJoin(qEnvironmentVariable("XDG_CONFIG_HOME"), QStringLiteral("autostart"));
}

// Asks the services for the Windows folder, so a test that overrides windowsDirectory() gets the
// matching path. Set such an override up before calling this.
QString systemIniPath(WindowsServices& services) {
    return folderJoin(services.windowsDirectory(), QStringLiteral("system.ini"));
}

// Makes a one-byte file that is no desktop entry inside, so the list has to show it by its file
// name. Permissions are set outright after the write, so the process's umask has no say in whether
// the file is executable: it is not, unless the caller passes an execute bit in extra.
void makeFile(const QString& path, QFile::Permissions extra = {}) {
    writeBytes(path, QByteArrayLiteral("x"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | extra);
}

// Takes the row texts in display order, so one comparison with an expected list checks the texts,
// their number and the sorting together.
QStringList rows(const RichListBox* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Includes hidden names, so a dot file left behind shows up in a comparison, and subfolders too.
// QDir sorts by name ignoring case unless told otherwise, which is why the expected lists are
// written alphabetically. A folder that does not exist gives an empty list.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The page on screen, as the options window hosts it.
struct Page {
    // Reads the settings before showing the page, so fields and list are already filled when a
    // test gets the object. Whatever the page is to read must therefore be in place first, and the
    // services must outlive this object because the gate and the page are built on them.
    explicit Page(WindowsServices& services)
        : gate(services)
        , page(services, gate) {
        page.resize(357, 360);
        page.readSystemSettings();
        page.show();
    }
    // Looks for the object name and the type T together, at any depth below the page. A miss ends
    // the whole test program through qFatal, so callers use the result without a null check;
    // renaming a widget on the page breaks the tests here.
    template <typename T> T* child(const char* name) const {
        T* found = page.findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // Clicks the tab buttons that lead to a tab: "RAM" is tab 1 of pcSystem.
    void openTab(const char* tabs, int index) const {
        auto* owner = child<ButtonTabs>(tabs);
        QTest::mouseClick(owner->tabButton(index), Qt::LeftButton);
    }
    // Goes from the outside in: the tabs of pcRam sit on the "RAM" page, so that one has to be
    // brought up first.
    void openAutorunPrograms() const {
        openTab("pcSystem", 1);
        openTab("pcRam", 0);
    }
    RichListBox* list() const { return child<RichListBox>("FileListBox1"); }
    // The click goes to the viewport because visualItemRect() gives viewport coordinates. The row
    // must exist: item() returns null for a row out of range.
    void clickRow(int row) const {
        RichListBox* files = list();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(files->item(row)).center());
    }
    void press(const char* button) const {
        QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton);
    }

    // The gate stands before the page because members are built in this order and destroyed in
    // reverse: the page is given the gate in its constructor, and the gate is still there while
    // the page is torn down.
    HandlerGate gate;
    SystemTuningPage page;
};

// A machine whose Windows folder has a long path.
class LongWindowsFolder : public FakeServices {
public:
    // Must be set before a Page is built on this object, since the page asks for the Windows
    // folder while reading its settings.
    QString folder;
    QString windowsDirectory() override { return folder; }
};

// True when at least a fifth of the pixels are not fully transparent. A 32 x 32 image has 1024
// pixels: 205 drawn ones pass (1025 >= 1024), 204 do not (1020). Faint pixels count as much as
// solid ones, and an image without pixels passes.
bool mostlyDrawn(const QImage& image) {
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0;
    return drawn * 5 >= image.width() * image.height();
}

QImage render(const QString& resource, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Without this fill, leftovers could count as drawn in
    // mostlyDrawn() or make two equal icons compare as different.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

// Qt Test runs the slots in the order declared here. A slot ending in _data fills the table for
// the slot of the same name without the ending, which then runs once for each row, so the two
// names have to be changed together.
class TestSystemTuning : public QObject {
    Q_OBJECT
private slots:
    void recommendationsFollowMemory_data();
    void recommendationsFollowMemory();
    void cacheFieldsReadVcache_data();
    void cacheFieldsReadVcache();
    void longWindowsFolderIsUsedWhole();
    void startupListShowsOrdinaryFilesSorted();
    void startupListSkipsHiddenFlag();
    void desktopEntriesAreListedByName();
    void deletingTheStartersEntryDisarmsIt_data();
    void deletingTheStartersEntryDisarmsIt();
    void unusableStartupFolderListsNothing_data();
    void unusableStartupFolderListsNothing();
    void deletingTheOnlyFile_data();
    void deletingTheOnlyFile();
    void deleteTakesOnlyTheSelection_data();
    void deleteTakesOnlyTheSelection();
    void rowChosenAnyWayIsTheOneActedOn_data();
    void rowChosenAnyWayIsTheOneActedOn();
    void programStarts_data();
    void programStarts();
    void restorePreviousPutsBackTheReadValues_data();
    void restorePreviousPutsBackTheReadValues();
    void nothingIsWritten_data();
    void nothingIsWritten();
    void inputsAnnounceTheirCaptions();
    void pageFitsTheNotebook();
    void iconsAreDrawn();
};

// The expected minimum is a sixteenth of the memory in KiB and the maximum an eighth: 64 MiB is
// 65536 KiB, giving 4096 and 8192. For 100000 bytes the exact results are about 6.1 and 12.2,
// shown as 6 and 12.
void TestSystemTuning::recommendationsFollowMemory_data() {
    QTest::addColumn<quint64>("memory");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::newRow("64 MiB") << (64ull << 20) << "4096"
                            << "8192";
    QTest::newRow("128 MiB") << (128ull << 20) << "8192"
                             << "16384";
    QTest::newRow("rounded down") << quint64(100000) << "6"
                                  << "12";
    // A 32-bit figure would wrap to 0 at these sizes.
    QTest::newRow("4 GiB") << (4ull << 30) << "262144"
                           << "524288";
    QTest::newRow("24 GiB") << (24ull << 30) << "1572864"
                            << "3145728";
}

// The recommended chunk size is 512 whatever the memory. The three fields must also refuse
// editing, as they show advice and not settings.
void TestSystemTuning::recommendationsFollowMemory() {
    QFETCH(quint64, memory);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    TestEnvironment env;
    FakeServices services;
    // Has to come before the Page, which works out its recommendations while it is being built.
    services.memoryBytes = memory;
    Page page(services);

    QCOMPARE(page.child<QLineEdit>("txtMinCache")->text(), minimum);
    QCOMPARE(page.child<QLineEdit>("txtMaxCache")->text(), maximum);
    QCOMPARE(page.child<QLineEdit>("txtChunk")->text(), QStringLiteral("512"));
    for (const char* name : {"txtChunk", "txtMaxCache", "txtMinCache"})
        QVERIFY(page.child<QLineEdit>(name)->isReadOnly());
}

// A value that is missing, is not a number or stands in another section shows as 256. The
// chunksize=9 under [386Enh] checks the last case. The final row also mixes case in section and
// key names, puts spaces around the equals sign and ends lines with a bare line feed; its 8192
// must still be found.
void TestSystemTuning::cacheFieldsReadVcache_data() {
    QTest::addColumn<QByteArray>("systemIni"); // null: no file
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<QString>("maxCache");
    QTest::addColumn<QString>("minCache");
    QTest::newRow("no file") << QByteArray() << "256"
                             << "256"
                             << "256";
    QTest::newRow("no vcache section")
        << QByteArray("[boot]\r\nshell=Explorer.exe\r\n[386Enh]\r\nchunksize=9\r\n") << "256"
        << "256"
        << "256";
    QTest::newRow("all three") << QByteArray("[boot]\r\nshell=Explorer.exe\r\n\r\n[vcache]\r\n"
                                             "chunksize=512\r\nmaxfilecache=16384\r\n"
                                             "minfilecache=4096\r\n")
                               << "512"
                               << "16384"
                               << "4096";
    QTest::newRow("one missing, one not a number")
        << QByteArray("[VCache]\nMaxFileCache = 8192\nchunksize=big\n") << "256"
        << "8192"
        << "256";
}

void TestSystemTuning::cacheFieldsReadVcache() {
    QFETCH(QByteArray, systemIni);
    QFETCH(QString, chunk);
    QFETCH(QString, maxCache);
    QFETCH(QString, minCache);
    TestEnvironment env;
    FakeServices services;
    // A null array means no file is made at all. An empty but non-null one would create an empty
    // system.ini, which is a different case.
    if (!systemIni.isNull())
        writeBytes(systemIniPath(services), systemIni);
    Page page(services);

    QCOMPARE(page.child<NumberField>("seChunk")->text(), chunk);
    QCOMPARE(page.child<NumberField>("seMaxCache")->text(), maxCache);
    QCOMPARE(page.child<NumberField>("seMinCache")->text(), minCache);
}

void TestSystemTuning::longWindowsFolderIsUsedWhole() {
    TestEnvironment env;
    LongWindowsFolder services;
    services.folder = env.makeFolder(QStringLiteral("a folder whose name is much longer than "
                                                    "sixty-nine characters/WINDOWS"));
    // The relative name above is 69 characters long by itself, so this holds once anything stands
    // in front of it. Shortening the name could let the test pass without trying a long path.
    QVERIFY(services.folder.size() > 69);
    writeBytes(systemIniPath(services), "[vcache]\r\nchunksize=1024\r\n");
    Page page(services);

    QCOMPARE(page.child<NumberField>("seChunk")->value(), 1024);
}

// The files are made out of order, and the expected order ignores case: sorting by character code
// would put "C.sh" and "Zeta" ahead of "a.txt". The dot file is left out, and so is the folder,
// although its name ends in .desktop.
void TestSystemTuning::startupListShowsOrdinaryFilesSorted() {
    TestEnvironment env;
    FakeServices services;
    const QString folder = autostartFolder();
    makeFile(folderJoin(folder, "b.desktop"));
    makeFile(folderJoin(folder, "Zeta"));
    makeFile(folderJoin(folder, "C.sh"), QFile::ExeOwner);
    makeFile(folderJoin(folder, "a.txt"));
    makeFile(folderJoin(folder, ".hidden.desktop"));
    QVERIFY(QDir().mkpath(folderJoin(folder, "folder.desktop")));
    Page page(services);
    page.openAutorunPrograms();

    RichListBox* list = page.list();
    QCOMPARE(rows(list), QStringList({"a.txt", "b.desktop", "C.sh", "Zeta"}));
    // Runs parallel to the expected rows. "b.desktop" counts as a program without an execute bit,
    // "C.sh" is made with one, and the other two have neither the ending nor the bit.
    const QList<int> images = {SystemTuningPage::DocumentImage, SystemTuningPage::ProgramImage,
                               SystemTuningPage::ProgramImage, SystemTuningPage::DocumentImage};
    for (int row = 0; row < list->count(); ++row) {
        QCOMPARE(list->imageIndex(row), images[row]);
        QCOMPARE(list->visualItemRect(list->item(row)).height(), 16);
    }
}

void TestSystemTuning::startupListSkipsHiddenFlag() {
    TestEnvironment env;
    FakeServices services;
    const QString folder = autostartFolder();
    makeFile(folderJoin(folder, "shown.desktop"));
    makeFile(folderJoin(folder, "hidden.desktop"));
    makeFile(folderJoin(folder, "hidden-system.desktop"));
    // Extended attributes depend on the file system, so failing to set the first one skips the
    // test instead of failing it. Once that call has worked, the next one has no such excuse and
    // is verified.
    if (!setDosAttributes(folderJoin(folder, "hidden.desktop"), DosHidden))
        QSKIP("the temporary folder keeps no extended attributes");
    QVERIFY(setDosAttributes(folderJoin(folder, "hidden-system.desktop"), DosHidden | DosSystem));
    Page page(services);

    // Neither tab is opened here: the list is filled when the settings are read, not when its page
    // comes up.
    QCOMPARE(rows(page.list()), QStringList({"shown.desktop"}));
}

// A desktop lists an entry by its Name=; so does the page, sorted by it, and
// Delete still takes the file the row stands for.
void TestSystemTuning::desktopEntriesAreListedByName() {
    TestEnvironment env;
    FakeServices services;
    const QString folder = autostartFolder();
    // File names and display names sort in opposite directions: "a-mixer" is shown as "Zed Mixer"
    // and "z-notes" as "Alpha Notes". A list sorted by file name, or a Delete that mistook the
    // shown name for the file's, would be noticed.
    writeBytes(folderJoin(folder, "a-mixer.desktop"),
               "[Desktop Entry]\nType=Application\nName=Zed Mixer\nExec=mixer\n");
    // The group follows a comment line, the name has spaces around it that must be trimmed, and
    // the translated Name[de] must not replace the plain one.
    writeBytes(folderJoin(folder, "z-notes.desktop"),
               "# notes\n[Desktop Entry]\nName = Alpha Notes \nName[de]=Notizen\nExec=notes\n");
    // No name of its own, or a name outside the entry's group: the file name.
    writeBytes(folderJoin(folder, "nameless.desktop"), "[Desktop Entry]\nExec=x\n");
    writeBytes(folderJoin(folder, "other.desktop"), "[Other]\nName=Not this\n");
    writeBytes(folderJoin(folder, "m.txt"), "Name=Not a desktop entry\n");
    Page page(services);
    page.openAutorunPrograms();

    RichListBox* list = page.list();
    QCOMPARE(rows(list), QStringList({"Alpha Notes", "m.txt", "nameless.desktop", "other.desktop",
                                      "Zed Mixer"}));
    // The row text no longer tells which file is meant, so the tooltip gives the file name, and
    // the accessible description gives it to screen readers.
    QCOMPARE(list->item(4)->toolTip(), QStringLiteral("a-mixer.desktop"));
    QCOMPARE(list->item(4)->data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("a-mixer.desktop"));
    page.clickRow(4);
    page.press("SpeedButton8");
    QCOMPARE(folderEntries(folder),
             QStringList({"m.txt", "nameless.desktop", "other.desktop", "z-notes.desktop"}));
    QCOMPARE(rows(list).first(), QStringLiteral("Alpha Notes"));
}

// The starter's autostart entry, deleted from the list: the shell line it
// armed goes back too, in the system.ini the entry names, or the starter
// would start the game the next time it is opened.
void TestSystemTuning::deletingTheStartersEntryDisarmsIt_data() {
    QTest::addColumn<QString>("program");  // the starter that armed
    QTest::addColumn<QString>("armedIn");  // "found": the Windows the page reads; "prefix"
    QTest::addColumn<QString>("shell");    // the armed system.ini's line; {program}
    QTest::addColumn<QString>("obstacle"); // "read-only": that system.ini; "theirs": the entry
    QTest::addColumn<QString>("shellAfter");
    QTest::addColumn<bool>("entryGone");
    const QString plain = "/opt/grv/GRVLaunch";
    // The percent sign is what makes the entry go through a link; the plain path needs none.
    const QString viaLink = "/opt/100% grv/GRVLaunch";
    QTest::newRow("armed here") << plain << "found"
                                << "{program}"
                                << ""
                                << "explorer.exe" << true;
    QTest::newRow("armed through the link") << viaLink << "found"
                                            << "{program}"
                                            << ""
                                            << "explorer.exe" << true;
    QTest::newRow("armed in another prefix") << plain << "prefix"
                                             << "{program}"
                                             << ""
                                             << "explorer.exe" << true;
    QTest::newRow("shell line names another program") << plain << "found"
                                                      << "othershell.exe"
                                                      << ""
                                                      << "othershell.exe" << true;
    // When the shell line cannot be put back, the entry has to stay: the system.ini is still
    // armed, and the entry is the row through which the user can try again.
    QTest::newRow("system.ini cannot be written") << plain << "found"
                                                  << "{program}"
                                                  << "read-only"
                                                  << "{program}" << false;
    // The file name matches but the content is not what the starter writes. It is deleted like any
    // other entry, and the shell line stays as it was.
    QTest::newRow("an entry of that name written by hand") << plain << "found"
                                                           << "{program}"
                                                           << "theirs"
                                                           << "{program}" << true;
}

void TestSystemTuning::deletingTheStartersEntryDisarmsIt() {
    QFETCH(QString, program);
    QFETCH(QString, armedIn);
    QFETCH(QString, shell);
    QFETCH(QString, obstacle);
    QFETCH(QString, shellAfter);
    QFETCH(bool, entryGone);
    TestEnvironment env;
    FakeServices services;
    const QString found = services.windowsDirectory();
    const QString windows = armedIn == "prefix" ? env.makeFolder("pfx/drive_c/windows") : found;
    // This tail follows the shell line in both the written and the expected file, so the byte
    // comparison at the end also shows that the rest of system.ini was left alone.
    const QByteArray rest = "\r\n[vcache]\r\nchunksize=512\r\n";
    // Builds the file for a given shell value, with {program} replaced by the starter's path. The
    // same function makes the input and the expected result. It works on a copy because
    // QString::replace() changes the string it is called on.
    const auto ini = [&](const QString& value) {
        return "[boot]\r\nshell=" + QString(value).replace("{program}", program).toLatin1() + rest;
    };
    writeBytes(folderJoin(windows, "system.ini"), ini(shell));
    if (armedIn == "prefix") // the Windows found here is armed by hand: not the entry's
        writeBytes(folderJoin(found, "system.ini"), ini("{program}"));
    const QString entry = AutostartEntry::path();
    if (obstacle == "theirs") {
        writeBytes(entry, "[Desktop Entry]\nType=Application\nName=Gravenmoor Starter\nExec=x\n");
    } else {
        AutostartEntry::write(program, {windows, armedIn == "prefix" ? env.root() + "/pfx" : "",
                                        env.makeFolder("game")});
    }
    const QString link = AutostartEntry::linkPath();
    // Checks the setup before the page acts: a link exists just when the starter wrote the entry
    // and its path has a percent sign. Without this the "through the link" row could pass without
    // any link.
    QCOMPARE(QFileInfo(link).isSymLink(), program.contains('%') && obstacle != "theirs");
    AsPlayer player(env.root());
    // Mode 0444 bars an ordinary user from writing but not root, so this row depends on the test
    // not running with root's rights at this point.
    if (obstacle == "read-only")
        QVERIFY(chmod(QFile::encodeName(folderJoin(windows, "system.ini")).constData(), 0444) == 0);
    Page page(services);
    page.openAutorunPrograms();
    QCOMPARE(rows(page.list()), QStringList{"Gravenmoor Starter"});
    page.clickRow(0);
    page.press("SpeedButton8");

    QStringList errors;
    for (const auto& error : services.errors)
        errors << error.text;
    // A failed write must be reported once, with the full path of the system.ini concerned. In the
    // other rows, including the one with another program's shell line, no error may appear.
    QCOMPARE(errors, obstacle == "read-only" ? QStringList{"Unable to write to " +
                                                           folderJoin(windows, "system.ini") + "."}
                                             : QStringList());
    QCOMPARE(readBytes(folderJoin(windows, "system.ini")), ini(shellAfter));
    if (armedIn == "prefix")
        QCOMPARE(readBytes(folderJoin(found, "system.ini")), ini("{program}"));
    QCOMPARE(!QFileInfo::exists(entry), entryGone);
    // The list has to agree with the disk: an entry that could not be disarmed is still shown.
    QCOMPARE(page.list()->count(), entryGone ? 0 : 1);
    // A deleted entry must not leave its link behind. isSymLink() is used because exists() follows
    // the link and would report false for one whose target is missing, as it is here.
    if (entryGone)
        QVERIFY(!QFileInfo(link).isSymLink());
}

void TestSystemTuning::unusableStartupFolderListsNothing_data() {
    QTest::addColumn<bool>("writeValue");
    QTest::addColumn<QString>("value"); // below the sandbox root unless empty
    QTest::newRow("no value, no autostart folder") << false << QString();
    QTest::newRow("folder does not exist") << true << "nowhere/Startup";
    QTest::newRow("empty value") << true << QString();
}

// Sets up a Startup folder that cannot be listed, then presses Delete with nothing to select. The
// list must stay empty, no error may be shown and no file elsewhere may be touched.
void TestSystemTuning::unusableStartupFolderListsNothing() {
    QFETCH(bool, writeValue);
    QFETCH(QString, value);
    TestEnvironment env;
    FakeServices services;
    if (writeValue) {
        // An empty value is written as it is. Joined to the root it would name the sandbox root, a
        // folder that exists, and the row would test something else.
        env.setRegistryValue(shellFolders, "Startup",
                             value.isEmpty() ? value : folderJoin(env.root(), value));
    }
    // An empty folder must not turn into the working folder.
    const QString working = env.makeFolder("working");
    makeFile(folderJoin(working, "stray.desktop"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working));
    Page page(services);
    page.openAutorunPrograms();
    page.press("SpeedButton8");
    // Restored before the checks, because a failing check returns from the function at once and
    // would leave the following tests in this run's working folder.
    QDir::setCurrent(previous);

    QCOMPARE(page.list()->count(), 0);
    QVERIFY(QFile::exists(folderJoin(working, "stray.desktop")));
    QVERIFY(services.errors.isEmpty());
}

void TestSystemTuning::deletingTheOnlyFile_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void TestSystemTuning::deletingTheOnlyFile() {
    QFETCH(bool, byKeyboard);
    TestEnvironment env;
    FakeServices services;
    const QString only = folderJoin(autostartFolder(), "only.desktop");
    makeFile(only);
    Page page(services);
    auto* deleteButton = page.child<QAbstractButton>("SpeedButton8");
    if (byKeyboard) {
        // From the "RAM" tab button: open it, walk past the inner tabs (one
        // stop) to the list, select the row, move on to "Delete" and press it.
        QVERIFY(QTest::qWaitForWindowActive(&page.page));
        page.child<ButtonTabs>("pcSystem")->tabButton(0)->setFocus();
        const auto press = [](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key);
        };
        press(Qt::Key_Right);
        // Stops after six Tabs, so a list that cannot be reached fails the comparison below
        // instead of looping for ever.
        for (int step = 0; step < 6 && QApplication::focusWidget() != page.list(); ++step)
            press(Qt::Key_Tab);
        // The space bar presses below act on whatever has the focus, so it is checked before each
        // of them; otherwise a changed tab order could press some other control.
        QCOMPARE(QApplication::focusWidget(), page.list());
        press(Qt::Key_Space);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), deleteButton);
        press(Qt::Key_Space);
    } else {
        page.openAutorunPrograms();
        QCOMPARE(page.list()->count(), 1);
        page.clickRow(0);
        QTest::mouseClick(deleteButton, Qt::LeftButton);
    }
    QVERIFY(!QFile::exists(only));
    QCOMPARE(page.list()->count(), 0);

    // Nothing selected now: a second press neither deletes nor re-reads.
    const QString later = folderJoin(autostartFolder(), "later.desktop");
    // Made after the list was last read. Had the next press read the folder again, the count would
    // be 1 instead of 0.
    makeFile(later);
    QTest::mouseClick(deleteButton, Qt::LeftButton);
    QVERIFY(QFile::exists(later));
    QCOMPARE(page.list()->count(), 0);
    QVERIFY(services.errors.isEmpty());
}

// The expected names serve for both the folder and the list. In the last row the page still shows
// b.desktop when Delete is pressed, though the file is gone; d.desktop turning up in the list
// afterwards proves that the folder was read again.
void TestSystemTuning::deleteTakesOnlyTheSelection_data() {
    QTest::addColumn<int>("clickedRow"); // -1: no click
    // Before the press, another program removes b.desktop and adds d.desktop.
    QTest::addColumn<bool>("changedMeanwhile");
    QTest::addColumn<QStringList>("remaining");
    QTest::newRow("middle row") << 1 << false << QStringList({"a.desktop", "c.desktop"});
    QTest::newRow("nothing selected")
        << -1 << false << QStringList({"a.desktop", "b.desktop", "c.desktop"});
    // The failed deletion is ignored; the list is read again all the same.
    QTest::newRow("selected file already gone")
        << 1 << true << QStringList({"a.desktop", "c.desktop", "d.desktop"});
}

void TestSystemTuning::deleteTakesOnlyTheSelection() {
    QFETCH(int, clickedRow);
    QFETCH(bool, changedMeanwhile);
    QFETCH(QStringList, remaining);
    TestEnvironment env;
    FakeServices services;
    // Named by the registry, as a user's own Startup folder would be.
    const QString folder = env.makeFolder("My Startup");
    env.setRegistryValue(shellFolders, "Startup", folder);
    // Made out of order on purpose: row 1 is b.desktop by sorting, not by the order of creation.
    for (const char* name : {"c.desktop", "a.desktop", "b.desktop"})
        makeFile(folderJoin(folder, name));
    Page page(services);
    page.openAutorunPrograms();

    if (clickedRow >= 0)
        page.clickRow(clickedRow);
    if (changedMeanwhile) {
        QVERIFY(QFile::remove(folderJoin(folder, "b.desktop")));
        makeFile(folderJoin(folder, "d.desktop"));
    }
    page.press("SpeedButton8");

    QCOMPARE(folderEntries(folder), remaining);
    QCOMPARE(rows(page.list()), remaining);
    QVERIFY(services.errors.isEmpty());
}

void TestSystemTuning::rowChosenAnyWayIsTheOneActedOn_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("keys") << "keys";
    QTest::newRow("screen reader") << "reader";
}

// Guards against the selected row and the current row drifting apart. Each way of choosing must
// set both: if one marked row 1 but left the current row elsewhere, the step down would start from
// the wrong place and Delete would take the wrong file.
void TestSystemTuning::rowChosenAnyWayIsTheOneActedOn() {
    QFETCH(QString, how);
    TestEnvironment env;
    FakeServices services;
    const QString folder = env.makeFolder("Startup");
    env.setRegistryValue(shellFolders, "Startup", folder);
    for (const char* name : {"a.desktop", "b.desktop", "c.desktop", "d.desktop"})
        makeFile(folderJoin(folder, name));
    Page page(services);
    page.openAutorunPrograms();
    RichListBox* list = page.list();
    // A widget gets the keyboard focus only in the active window. The focus may arrive later
    // through the event loop, hence the waiting check below instead of a plain one.
    QApplication::setActiveWindow(&page.page);
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());

    // Row 1 chosen, then one step down by the keyboard: row 2 is the one.
    if (how == "mouse") {
        page.clickRow(1);
    } else if (how == "keys") {
        // Home goes to row 0 and Down to row 1, so all three ways reach the shared step below from
        // the same row.
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Down);
    } else {
        // Goes through the interface a screen reader uses, without mouse or keys. The row is
        // checked for null first, since it may lack an interface or offer no actions.
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(list)->child(1);
        QVERIFY(row && row->actionInterface());
        row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    }
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 2);
    page.press("SpeedButton8");
    QCOMPARE(folderEntries(folder), QStringList({"a.desktop", "b.desktop", "d.desktop"}));
}

void TestSystemTuning::programStarts_data() {
    QTest::addColumn<int>("systemTab");
    QTest::addColumn<int>("ramTab"); // -1 on the "Hard disk" tab
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("commandLine");
    // A column of this type, and fetching it again, works because WindowMode is declared as a
    // metatype at the top.
    QTest::addColumn<WindowMode>("mode");
    QTest::newRow("Launch Scandisk") << 0 << -1 << "SpeedButton4"
                                     << "Scandiskw" << WindowMode::Maximized;
    QTest::newRow("Launch Defrag") << 0 << -1 << "SpeedButton5"
                                   << "Defrag" << WindowMode::Normal;
    QTest::newRow("Open Control panel") << 1 << 2 << "SpeedButton9"
                                        << "Control sysdm.cpl" << WindowMode::Maximized;
}

void TestSystemTuning::programStarts() {
    QFETCH(int, systemTab);
    QFETCH(int, ramTab);
    QFETCH(QString, button);
    QFETCH(QString, commandLine);
    QFETCH(WindowMode, mode);
    TestEnvironment env;
    FakeServices services;
    Page page(services);
    page.openTab("pcSystem", systemTab);
    if (ramTab >= 0)
        page.openTab("pcRam", ramTab);
    page.press(qPrintable(button));

    // Checked before commands[0] is read: a failing comparison returns from the test, so the list
    // is never indexed while empty. The two checks at the end make sure the program was not also
    // started as a program or a document.
    QCOMPARE(services.commands.size(), 1);
    QCOMPARE(services.commands[0].what, commandLine);
    QCOMPARE(services.commands[0].mode, mode);
    QVERIFY(services.programs.isEmpty());
    QVERIFY(services.documents.isEmpty());
}

// With no system.ini the defaults shown count as the values read, so restoring brings back 256 in
// each field.
void TestSystemTuning::restorePreviousPutsBackTheReadValues_data() {
    QTest::addColumn<QByteArray>("systemIni");
    QTest::addColumn<QStringList>("read");
    QTest::newRow("values from the file")
        << QByteArray("[vcache]\r\nchunksize=512\r\nmaxfilecache=16384\r\nminfilecache=4096\r\n")
        << QStringList({"512", "16384", "4096"});
    QTest::newRow("defaults") << QByteArray() << QStringList({"256", "256", "256"});
}

void TestSystemTuning::restorePreviousPutsBackTheReadValues() {
    QFETCH(QByteArray, systemIni);
    QFETCH(QStringList, read);
    TestEnvironment env;
    FakeServices services;
    if (!systemIni.isNull())
        writeBytes(systemIniPath(services), systemIni);
    Page page(services);
    auto* chunk = page.child<NumberField>("seChunk");
    auto* maxCache = page.child<NumberField>("seMaxCache");
    auto* minCache = page.child<NumberField>("seMinCache");

    // Changes each field in a different way: typing over the whole text, text that is no number,
    // and one step up. Restoring must cope with all three, including a field that holds no valid
    // number.
    QTest::keyClick(chunk, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(chunk, "99");
    maxCache->setText("not a number");
    QTest::keyClick(minCache, Qt::Key_Up);
    // Proves that the edits took effect, for instance 4096 became 4097. Otherwise a button that
    // did nothing would pass.
    QCOMPARE(chunk->text(), QStringLiteral("99"));
    QCOMPARE(minCache->value(), read[2].toInt() + 1);

    page.press("SpeedButton6");
    QCOMPARE(QStringList({chunk->text(), maxCache->text(), minCache->text()}), read);
}

void TestSystemTuning::nothingIsWritten_data() {
    QTest::addColumn<QByteArray>("systemIni"); // null: no file
    QTest::newRow("system.ini present")
        << QByteArray("; kept as it is\r\n[vcache]\r\nchunksize=512\r\n[boot]\r\nshell=x\r\n");
    QTest::newRow("no system.ini") << QByteArray();
}

// Uses the page's fields and buttons, then compares the registry file, system.ini and the folders
// with their state before. Deleting gone.desktop is the one change on disk that is wanted.
void TestSystemTuning::nothingIsWritten() {
    QFETCH(QByteArray, systemIni);
    TestEnvironment env;
    FakeServices services;
    const QString folder = env.makeFolder("Startup");
    env.setRegistryValue(shellFolders, "Startup", folder);
    makeFile(folderJoin(folder, "gone.desktop"));
    const QString iniPath = systemIniPath(services);
    if (!systemIni.isNull())
        writeBytes(iniPath, systemIni);
    // Taken after the Startup value has been set, so that the test's own write is not mistaken for
    // one by the page.
    const QByteArray registryBefore = readBytes(registryFilePath());
    const QStringList settingsBefore = folderEntries(env.settingsRoot());

    {
        // Lives in a block of its own, so the page is destroyed before the comparisons and
        // anything it wrote on closing would be caught too.
        Page page(services);
        QTest::keyClicks(page.child<NumberField>("seChunk"), "7");
        page.press("SpeedButton6");
        page.press("SpeedButton4");
        page.press("SpeedButton5");
        page.openAutorunPrograms();
        page.clickRow(0);
        page.press("SpeedButton8");
        page.openTab("pcRam", 2);
        page.press("SpeedButton9");
        QCOMPARE(page.list()->count(), 0);
    }

    QCOMPARE(readBytes(registryFilePath()), registryBefore);
    // Existence is checked apart from the content, since an empty system.ini made by the page
    // would otherwise look the same as none.
    QCOMPARE(QFile::exists(iniPath), !systemIni.isNull());
    QCOMPARE(readBytes(iniPath), systemIni.isNull() ? QByteArray() : systemIni);
    QCOMPARE(folderEntries(env.settingsRoot()), settingsBefore);
    QCOMPARE(folderEntries(services.windowsDirectory()),
             systemIni.isNull() ? QStringList() : QStringList({"system.ini"}));
}

// Checks what a screen reader gets to say: first the inputs with a caption, then the
// recommendations, and finally whatever else the Tab key can reach.
void TestSystemTuning::inputsAnnounceTheirCaptions() {
    TestEnvironment env;
    FakeServices services;
    Page page(services);

    // The caption beside each input is its label's buddy and its spoken name.
    const QList<QLabel*> labels = page.page.findChildren<QLabel*>();
    for (const char* name : {"seChunk", "seMaxCache", "seMinCache", "FileListBox1"}) {
        QWidget* input = page.child<QWidget>(name);
        const auto beside = std::find_if(labels.begin(), labels.end(), [input](QLabel* label) {
            return label->buddy() == input;
        });
        QVERIFY2(beside != labels.end(), name);
        QCOMPARE(input->accessibleName(), (*beside)->text());
    }
    const QList<QPair<const char*, QString>> recommendations = {
        {"txtChunk", "Chunk size :"},
        {"txtMaxCache", "Max disk cache :"},
        {"txtMinCache", "Min disk cache :"}};
    // The caption only has to be part of the name, which leaves room for words that tell a
    // recommendation from the input with the same caption.
    for (const auto& [name, caption] : recommendations)
        QVERIFY2(page.child<QLineEdit>(name)->accessibleName().contains(caption), name);

    // Every control the keyboard reaches has a name a screen reader can say.
    for (QWidget* widget : page.page.findChildren<QWidget*>()) {
        // Passes over widgets that Tab does not stop at, and the parts inside a spin box, for
        // which the spin box itself carries the name.
        if (!(widget->focusPolicy() & Qt::TabFocus) ||
            qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(widget->objectName() + " " + widget->metaObject()->className()));
    }
}

// Measures the smallest size the layout allows, so the page is built directly: Page would resize
// and show it. The font is set before measuring because the size needed depends on it. Wider
// captions or added rows can make this fail.
void TestSystemTuning::pageFitsTheNotebook() {
    // The options window leaves 357 x 360 pixels beside its navigation list.
    TestEnvironment env;
    FakeServices services;
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    HandlerGate gate(services);
    SystemTuningPage page(services, gate);
    page.setFont(arial);
    page.readSystemSettings();
    const QSize needed = page.minimumSizeHint();
    QVERIFY2(needed.width() <= 357 && needed.height() <= 360,
             qPrintable(QStringLiteral("%1 x %2").arg(needed.width()).arg(needed.height())));
}

void TestSystemTuning::iconsAreDrawn() {
    const QStringList icons = QDir(":/tuner/icons/system").entryList();
    // The exact list makes an added, renamed or missing icon fail here, so a new icon has to be
    // entered too.
    QCOMPARE(icons,
             QStringList({"delete.svg", "document.svg", "info.svg", "note.svg", "program.svg"}));
    // A file can be valid SVG and still draw next to nothing, for example with shapes outside its
    // view box, so each icon is also painted and its pixels counted.
    for (const QString& icon : icons) {
        QVERIFY2(QSvgRenderer(":/tuner/icons/system/" + icon).isValid(), qPrintable(icon));
        QVERIFY2(mostlyDrawn(render(":/tuner/icons/system/" + icon, 32)), qPrintable(icon));
    }
    // The list tells programs from other files only if the two differ.
    QVERIFY(render(":/tuner/icons/system/program.svg", 16) !=
            render(":/tuner/icons/system/document.svg", 16));
}

// Supplies main() with a QApplication, which the widgets need. The moc file has to be included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestSystemTuning)
#include "test_system_tuning.moc"
