// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_size_limit.h"
#include "player_identity.h"
#include "screen_reader.h"
#include "starter_fixture.h"

#include "services/autostart_entry.h"

#include <optional>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <sys/stat.h>
#include <utility>

#include "widgets/etched_line.h"

// Drives the starter's window from outside and checks what it asked its fake services to do and
// which bytes it left on disk. A test first builds a TestEnvironment and puts system.ini and the
// stored game folder in place, and only then constructs a Starter, because construction already
// reads that state and may act on it. Button clicks then go through the real widgets, with answers
// for pickers and boxes queued in the services beforehand. The checks cover the role chosen at
// start, storing the folder, arming the next login, failed writes, captions and keyboard use.
class TestLaunchForm : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so renaming one without the other cuts the test off from its rows.
    void roleFollowsShellValue_data();
    void roleFollowsShellValue();
    void setFolderStoresFullPathForNextStart();
    void setFolderCancelledWritesNothing();
    void knownGameFolderNeedsNoSetup_data();
    void knownGameFolderNeedsNoSetup();
    void startArmsShellAndAsksForReboot_data();
    void startArmsShellAndAsksForReboot();
    void startWithUnwritableSystemIniShowsError_data();
    void startWithUnwritableSystemIniShowsError();
    void shellRoleWithUnwritableSystemIniShowsWindow_data();
    void shellRoleWithUnwritableSystemIniShowsWindow();
    void helpOpensPageBesideProgram();
    void windowShowsCaptionsToScreenReaders();
    void keyboardAloneDrivesTheButtons();
    void nothingStartsUnderABoxOrPicker_data();
    void nothingStartsUnderABoxOrPicker();
};

namespace {
// True as soon as one pixel is not fully transparent. A null pixmap becomes an image of height 0,
// the loops never run and the answer is false, so a missing picture and an empty one both fail the
// check.
bool drawn(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 0)
                return true;
    return false;
}

const QByteArray armedIni = "[boot]\r\nshell=/opt/grv/GRVLaunch\r\n";
} // namespace

// The starter takes the normal role when the shell value is explorer.exe in any letter case, or
// when the line or the whole file is absent. The other values listed here, even an empty one, mean
// it was started as the shell; it then puts explorer.exe back.
void TestLaunchForm::roleFollowsShellValue_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("folderStored");
    QTest::addColumn<bool>("shellRole");
    QTest::addColumn<QByteArray>("after");

    // The head ends inside [boot] and the tail begins there, so a shell line put between them
    // belongs to that section. The comment, the neighbouring keys and [vcache] show that the rest
    // of the file survives byte for byte.
    const QByteArray head = "; machine settings\r\n[boot]\r\nsystem.drv=system.drv\r\n";
    const QByteArray tail = "mouse.drv=mouse.drv\r\n\r\n[vcache]\r\nMinFileCache=4096\r\n";
    const QByteArray restored = head + "shell=explorer.exe\r\n" + tail;

    // Before and after are equal: a value that already names Explorer keeps its spelling and is
    // not normalised to lower case.
    QTest::newRow("Explorer.exe, mixed case") << head + "shell=Explorer.exe\r\n" + tail << true
                                              << false << head + "shell=Explorer.exe\r\n" + tail;
    QTest::newRow("EXPLORER.EXE, no folder stored")
        << head + "shell=EXPLORER.EXE\r\n" + tail << false << false
        << head + "shell=EXPLORER.EXE\r\n" + tail;
    QTest::newRow("no shell line") << head + tail << true << false << head + tail;
    // noFile stands for an absent file. As the expected result it also demands that a start in the
    // normal role creates no system.ini.
    QTest::newRow("no system.ini") << noFile << true << false << noFile;
    QTest::newRow("empty value") << head + "shell=\r\n" + tail << true << true << restored;
    // The whole value is compared, not its last part, so a full path to Explorer counts as another
    // program and is replaced by the bare name.
    QTest::newRow("full path ending in EXPLORER.EXE")
        << head + "shell=C:\\WINDOWS\\EXPLORER.EXE\r\n" + tail << true << true << restored;
    QTest::newRow("armed with the starter")
        << head + "shell=/opt/grv/GRVLaunch\r\n" + tail << true << true << restored;
    // Only the value is replaced: the key's capital letter and the blanks around the equals sign
    // stay, while the comment after the old value goes with it.
    QTest::newRow("another program, spacing and comment")
        << head + "Shell = othershell.exe ; kiosk\r\n" + tail << true << true
        << head + "Shell = explorer.exe\r\n" + tail;
    // Line endings are kept as found: the LF stays a bare LF and no final newline is added.
    QTest::newRow("armed, no folder stored, LF and no final newline")
        << QByteArray("[boot]\nshell=/opt/grv/GRVLaunch") << false << true
        << QByteArray("[boot]\nshell=explorer.exe");
}

void TestLaunchForm::roleFollowsShellValue() {
    QFETCH(QByteArray, before);
    QFETCH(bool, folderStored);
    QFETCH(bool, shellRole);
    QFETCH(QByteArray, after);

    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("My Games/Gravenmoor"));
    if (before != noFile)
        writeBytes(systemIniFile(env), before);
    if (folderStored)
        storeGameFolder(env, game);
    const QByteArray registryBefore = fileBytes(registryFile(env));

    Starter starter;

    QVERIFY(starter.services.errors.isEmpty());
    QCOMPARE(fileBytes(systemIniFile(env)), after);
    QCOMPARE(fileBytes(registryFile(env)), registryBefore);
    QCOMPARE(starter.services.terminateRequests, shellRole ? 1 : 0);
    // The login's run makes no window.
    QCOMPARE(!starter.form, shellRole);
    if (starter.form)
        QCOMPARE(starter.form->BitBtn1->isEnabled(), folderStored);
    if (shellRole) {
        QCOMPARE(starter.services.programs.size(), 1);
        const QString expected = folderStored ? game + QStringLiteral("/gm.exe") : "/gm.exe";
        QCOMPARE(starter.services.programs[0].what, expected);
        QCOMPARE(starter.services.programs[0].mode, WindowMode::Normal);
    } else {
        QVERIFY(starter.services.programs.isEmpty());
    }
}

void TestLaunchForm::setFolderStoresFullPathForNextStart() {
    TestEnvironment env;
    // Longer than the 59 characters Windows left room for: never cut short.
    const QString chosen = env.makeFolder(
        QStringLiteral("Games with a rather long folder name/Gravenmoor Collector's Edition"));
    QVERIFY(chosen.size() > 59);
    // The off button takes no focus: the one the focus starts on says why it is off.
    const auto mention = [](const Starter& starter) {
        return QAccessible::queryAccessibleInterface(starter.form->BitBtn2)
            ->text(QAccessible::Description);
    };
    {
        Starter starter;
        QCOMPARE(mention(starter),
                 QStringLiteral("Start Gravenmoor is off: set the GRV folder first."));
        starter.services.directoryAnswers.push_back(chosen);
        QTest::mouseClick(starter.form->BitBtn2, Qt::LeftButton);

        QCOMPARE(starter.services.directoryPrompts, QStringList{"Select GRV Folder"});
        QCOMPARE(starter.services.messages, QStringList{chosen});
        QCOMPARE(starter.form->folderText(), chosen);
        QVERIFY(!starter.form->BitBtn1->isEnabled());
        QCOMPARE(mention(starter),
                 QStringLiteral("Start Gravenmoor is off until GRVLaunch is started again."));
        // Off or on, the button says what it does at the next login.
        QCOMPARE(starter.form->BitBtn1->toolTip(),
                 "Starts " + chosen + "/gm.exe at the next login once the starter is opened again");
    }
    QVERIFY(!QFileInfo::exists(systemIniFile(env)));
    Starter next;
    QCOMPARE(next.form->folderText(), chosen);
    QVERIFY(next.form->BitBtn1->isEnabled());
    QCOMPARE(mention(next), QString());
    QCOMPARE(next.form->BitBtn1->toolTip(), "Starts " + chosen + "/gm.exe at the next login");
}

// With no answer queued the picker returns as if cancelled. The old folder must remain both on the
// form and in the registry file, and no message may confirm a choice.
void TestLaunchForm::setFolderCancelledWritesNothing() {
    TestEnvironment env;
    storeGameFolder(env, QStringLiteral("/games/old"));
    const QByteArray registryBefore = readBytes(registryFile(env));

    Starter starter;
    QTest::mouseClick(starter.form->BitBtn2, Qt::LeftButton);

    QCOMPARE(starter.services.directoryPrompts.size(), 1);
    QVERIFY(starter.services.messages.isEmpty());
    QCOMPARE(starter.form->folderText(), QStringLiteral("/games/old"));
    QCOMPARE(readBytes(registryFile(env)), registryBefore);
}

void TestLaunchForm::knownGameFolderNeedsNoSetup_data() {
    QTest::addColumn<QString>("known"); // where the game folder is known from
    QTest::addColumn<bool>("stored");   // Grvfolder set besides
    QTest::newRow("registry.ini") << "registry" << false;
    QTest::newRow("the game's prefix") << "prefix" << false;
    QTest::newRow("the prefix, its folder gone: none") << "prefix, gone" << false;
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("Grvfolder wins") << "prefix" << true;
}

void TestLaunchForm::knownGameFolderNeedsNoSetup() {
    QFETCH(QString, known);
    QFETCH(bool, stored);
    TestEnvironment env;
    const QString home = qEnvironmentVariable("HOME");
    QString game = makeGameFolder(env, QStringLiteral("Games/Gravenmoor"));
    QString windows = env.settingsRoot() + QStringLiteral("/windows");
    QString prefix;
    if (known == QLatin1String("registry")) {
        env.setInstallPath(game);
    } else if (known.startsWith(QLatin1String("prefix"))) {
        prefix = makeGamePrefix(home + QStringLiteral("/.wine"), "C:\\\\Games\\\\Gravenmoor");
        game = prefix + QStringLiteral("/drive_c/Games/Gravenmoor");
        if (known == QLatin1String("prefix")) {
            QDir().mkpath(game);
            writeBytes(game + QStringLiteral("/gm.exe"), "MZ");
            windows = prefix + QStringLiteral("/drive_c/windows");
        } else {
            // An install whose folder is gone is no install: nothing is found.
            game.clear();
            prefix.clear();
        }
    }
    const QString mine = makeGameFolder(env, QStringLiteral("Mine"));
    if (stored)
        storeGameFolder(env, mine);
    const QString used = stored ? mine : known.isEmpty() ? QString() : game;

    Starter starter;
    QVERIFY(starter.services.errors.isEmpty());
    QCOMPARE(starter.form->folderText(), used);
    QCOMPARE(starter.form->BitBtn1->isEnabled(), !used.isEmpty());
    const QString shown = used.isEmpty()
                              ? "Starts Gravenmoor at the next login once the GRV folder is set"
                              : "Starts " + used + "/gm.exe at the next login";
    QCOMPARE(starter.form->BitBtn1->toolTip(), shown);
    QCOMPARE(starter.form->BitBtn1->accessibleDescription(), shown);

    // The picker starts in the game folder, else in the prefix's drive C.
    QTest::mouseClick(starter.form->BitBtn2, Qt::LeftButton);
    const QString pickerStart = used.isEmpty() || !QFileInfo(used).isDir()
                                    ? (prefix.isEmpty() ? QString() : prefix + "/drive_c")
                                    : used;
    QCOMPARE(starter.services.directoryStarts, QStringList{pickerStart});
    if (used.isEmpty())
        return;

    // Armed with that folder, in the Windows it belongs to; refused at once
    // when the login would find no game there.
    QTest::mouseClick(starter.form->BitBtn1, Qt::LeftButton);
    if (!QFileInfo(used).isDir()) {
        QCOMPARE(starter.services.errors.size(), 1);
        QCOMPARE(starter.services.errors[0].text,
                 "There is no gm.exe in " + used +
                     ": nothing was armed. Choose the game's folder with \"Set GRV folder\", "
                     "then open the starter again.");
        QVERIFY(starter.services.confirmations.isEmpty());
        QVERIFY(!QFileInfo::exists(windows + "/system.ini"));
        return;
    }
    QVERIFY(starter.services.errors.isEmpty());
    QVERIFY(readBytes(windows + "/system.ini")
                .contains("shell=" + starter.services.ownExecutablePath().toUtf8()));
    const QByteArray entry =
        readBytes(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/grvlaunch-armed.desktop");
    QVERIFY(entry.contains("\nX-GRVLaunch-Windows-Folder=" + windows.toUtf8() + '\n'));
    QVERIFY(entry.contains("\nX-GRVLaunch-Prefix=" + prefix.toUtf8() + '\n'));
    QVERIFY(entry.contains("\nX-GRVLaunch-Game-Folder=" + used.toUtf8() + '\n'));
}

// The answer decides only about the reboot: the expected system.ini is the same for Yes and No, as
// arming is done either way.
void TestLaunchForm::startArmsShellAndAsksForReboot_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<int>("reboots");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    const QByteArray normal = "[boot]\r\nshell=explorer.exe\r\n[vcache]\r\nMinFileCache=0\r\n";
    const QByteArray armed =
        "[boot]\r\nshell=/opt/grv tools/GRVLaunch\r\n[vcache]\r\nMinFileCache=0\r\n";
    QTest::newRow("Yes reboots") << Answer::Yes << 1 << normal << armed;
    QTest::newRow("No leaves it armed") << Answer::No << 0 << normal << armed;
    // Arming creates the missing file with just the section and the line it needs.
    QTest::newRow("no Windows folder yet")
        << Answer::No << 0 << noFile << QByteArray("[boot]\r\nshell=/opt/grv tools/GRVLaunch\r\n");
}

void TestLaunchForm::startArmsShellAndAsksForReboot() {
    QFETCH(Answer, answer);
    QFETCH(int, reboots);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    TestEnvironment env;
    const QString game = makeGameFolder(env);
    storeGameFolder(env, game);
    if (before != noFile)
        writeBytes(systemIniFile(env), before);
    const QByteArray registryBefore = readBytes(registryFile(env));

    Starter starter;
    starter.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(starter.form.get()));
    starter.services.executablePath = QStringLiteral("/opt/grv tools/GRVLaunch");
    starter.services.confirmAnswers.push_back(answer);
    // What is armed is said before the question, which tells nothing of it.
    QString toldBefore;
    starter.services.whileModal = [&](const QString&) {
        toldBefore = screenReader::announced(starter.form.get());
    };
    QTest::mouseClick(starter.form->BitBtn1, Qt::LeftButton);

    QCOMPARE(toldBefore, QStringLiteral("Armed: %1 starts at the next login.")
                             .arg(folderJoin(QDir::cleanPath(game), "gm.exe")));
    QVERIFY(starter.services.errors.isEmpty());
    QCOMPARE(fileBytes(systemIniFile(env)), after);
    QCOMPARE(starter.services.confirmations.size(), 1);
    QCOMPARE(starter.services.confirmations[0].text, QStringLiteral("Reboot now ?"));
    QCOMPARE(starter.services.confirmations[0].buttons, ConfirmButtons::YesNo);
    // No has the focus: a second Space does not restart the computer.
    QCOMPARE(starter.services.confirmations[0].byDefault, DefaultButton::Spares);
    QCOMPARE(starter.services.rebootRequests, reboots);
    QCOMPARE(starter.services.terminateRequests, 1);
    QVERIFY(starter.services.programs.isEmpty());
    QCOMPARE(readBytes(registryFile(env)), registryBefore);
}

// The first row makes the folder itself impossible; the other two have a valid system.ini that
// cannot be replaced or changed.
void TestLaunchForm::startWithUnwritableSystemIniShowsError_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("Windows folder is a file") << "file";
    QTest::newRow("system.ini read-only") << "read-only file";
    QTest::newRow("Windows folder read-only") << "read-only folder";
}

void TestLaunchForm::startWithUnwritableSystemIniShowsError() {
    QFETCH(QString, obstacle);
    TestEnvironment env;
    storeGameFolder(env, makeGameFolder(env));
    const QString windows = folderJoin(env.settingsRoot(), QStringLiteral("windows"));
    const QByteArray normalIni = "[boot]\r\nshell=explorer.exe\r\n";
    if (obstacle == "file")
        writeBytes(windows, "not a folder");
    else
        writeBytes(systemIniFile(env), normalIni);
    AsPlayer player(env.root());
    if (obstacle == "read-only file")
        QVERIFY(chmod(QFile::encodeName(systemIniFile(env)).constData(), 0444) == 0);
    else if (obstacle == "read-only folder")
        QVERIFY(chmod(QFile::encodeName(windows).constData(), 0555) == 0);

    Starter starter;
    QVERIFY(starter.form->BitBtn1->isEnabled());
    QTest::mouseClick(starter.form->BitBtn1, Qt::LeftButton);

    QCOMPARE(starter.services.errors.size(), 1);
    QCOMPARE(starter.services.errors[0].title, QCoreApplication::applicationName());
    QCOMPARE(starter.services.errors[0].text,
             QStringLiteral("Unable to write to %1.").arg(systemIniFile(env)));
    QVERIFY(starter.services.confirmations.isEmpty());
    QCOMPARE(starter.services.rebootRequests, 0);
    QCOMPARE(starter.services.terminateRequests, 0);
    if (obstacle == "file")
        QCOMPARE(readBytes(windows), QByteArray("not a folder"));
    else
        QCOMPARE(readBytes(systemIniFile(env)), normalIni);
    // Not armed for the next login either.
    QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_CONFIG_HOME") +
                               "/autostart/grvlaunch-armed.desktop"));
}

void TestLaunchForm::shellRoleWithUnwritableSystemIniShowsWindow_data() {
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("system.ini read-only") << "read-only file";
    QTest::newRow("Windows folder read-only") << "read-only folder";
    // A size limit stands for a disk with no room left.
    QTest::newRow("disk full") << "full disk";
}

void TestLaunchForm::shellRoleWithUnwritableSystemIniShowsWindow() {
    QFETCH(QString, obstacle);
    TestEnvironment env;
    storeGameFolder(env, makeGameFolder(env));
    writeBytes(systemIniFile(env), armedIni);
    const QString entry =
        qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/grvlaunch-armed.desktop";
    writeBytes(entry, AutostartEntry::contents(QStringLiteral("/opt/grv/GRVLaunch")));
    const QByteArray entryBefore = readBytes(entry);
    AsPlayer player(env.root());
    if (obstacle == "read-only file")
        QVERIFY(chmod(QFile::encodeName(systemIniFile(env)).constData(), 0444) == 0);
    else if (obstacle == "read-only folder")
        QVERIFY(chmod(QFile::encodeName(QFileInfo(systemIniFile(env)).absolutePath()).constData(),
                      0555) == 0);

    std::unique_ptr<Starter> starter;
    {
        std::optional<FileSizeLimit> limit;
        if (obstacle == "full disk")
            limit.emplace(8);
        starter = std::make_unique<Starter>();
    }

    QCOMPARE(starter->services.errors.size(), 1);
    QCOMPARE(starter->services.errors[0].text,
             QStringLiteral("Unable to write to %1.").arg(systemIniFile(env)));
    QVERIFY(starter->services.programs.isEmpty());
    QCOMPARE(starter->services.terminateRequests, 0);
    // Still armed both ways, so the next login tries again.
    QCOMPARE(readBytes(systemIniFile(env)), armedIni);
    QCOMPARE(readBytes(entry), entryBefore);
    starter->form->show();
    QVERIFY(starter->form->isVisible());
    QVERIFY(!starter->form->BitBtn1->isEnabled());
}

void TestLaunchForm::helpOpensPageBesideProgram() {
    TestEnvironment env;
    Starter starter;
    starter.services.executablePath = QStringLiteral("/opt/grv tools/GRVLaunch");
    QTest::mouseClick(starter.form->BitBtn3, Qt::LeftButton);

    QCOMPARE(starter.services.commands.size(), 1);
    QCOMPARE(starter.services.commands[0].what,
             QStringLiteral("start /opt/grv tools/GRVLaunchHelp.htm"));
    QCOMPARE(starter.services.commands[0].mode, WindowMode::Normal);
    QVERIFY(starter.services.errors.isEmpty());

    // Without a browser the window says so, and where the page is.
    starter.services.noOpeners = true;
    QTest::mouseClick(starter.form->BitBtn3, Qt::LeftButton);
    QCOMPARE(starter.services.errors.size(), 1);
    QCOMPARE(starter.services.errors[0].text,
             QStringLiteral("No web browser could be started to show the help. The help page is "
                            "/opt/grv tools/GRVLaunchHelp.htm: open it in a web browser."));
}

// No game folder is stored here, so the window is seen in its first-run state with the start
// button off.
void TestLaunchForm::windowShowsCaptionsToScreenReaders() {
    TestEnvironment env;
    Starter starter;
    launch::Form1& form = *starter.form;
    // Before showing: a focused button takes the default role while it has the focus.
    QVERIFY(form.BitBtn1->isDefault());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.windowTitle(), QStringLiteral("Gravenmoor Starter"));
    QCOMPARE(form.size(), QSize(290, 121));
    // Centred on the screen by its frame: offscreen there is none, so only the
    // run on a real X server shows the frame's part.
    if (framesAreReal())
        QTRY_VERIFY(form.frameGeometry().height() > form.height());
    // A lambda, because the check below is retried and must measure afresh each time: a window
    // manager may place the window some time after it is exposed.
    const auto offCentre = [&form] {
        return form.frameGeometry().center() - form.screen()->availableGeometry().center();
    };
    // Manhattan length adds both distances: an offset of (2, -2) gives 4 and passes, (3, 2) gives
    // 5 and fails. The tolerance leaves room for rounding when odd sizes are halved.
    QTRY_VERIFY2(offCentre().manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre().x()).arg(offCentre().y())));
    // Equal limits mean the user cannot resize the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form.font().family(), QStringLiteral("Arial"));
    QCOMPARE(form.font().pixelSize(), 12);
    QVERIFY(form.Label1->font().bold());
    QCOMPARE(form.Label1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(form.Image1->pixmap().size(), QSize(41, 41));
    QVERIFY(drawn(form.Image1->pixmap()));
    QVERIFY(drawn(form.windowIcon().pixmap(32)));
    QVERIFY(drawn(form.BitBtn3->icon().pixmap(16)));
    QVERIFY(!form.BitBtn1->isEnabled());
    QVERIFY(form.findChild<EtchedLine*>(QStringLiteral("Bevel1")));

    // The first caption ends in a blank and is compared exactly. The last two labels are compared
    // with their own text, which proves only that the accessible name follows it; the checks at
    // the end make sure it is not empty.
    const QList<std::pair<QWidget*, QString>> captions = {
        {form.Label1, "Gravenmoor Starter "}, {form.BitBtn1, "Start Gravenmoor"},
        {form.BitBtn2, "Set GRV folder"},     {form.BitBtn3, "Help"},
        {form.Label2, form.Label2->text()},   {form.Label3, form.Label3->text()},
    };
    for (const auto& [widget, caption] : captions) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), caption);
        // In Qt right() is left plus width minus 1, so a widget reaching exactly to the edge
        // passes: left 200 and width 90 give 289, below 290.
        QVERIFY(widget->geometry().right() < form.width());
        QVERIFY(widget->geometry().bottom() < form.height());
    }
    // Every caption is readable in full, not clipped.
    for (QLabel* label : {form.Label1, form.Label2, form.Label3})
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
    for (QPushButton* button : {form.BitBtn1, form.BitBtn2, form.BitBtn3}) {
        // The room an icon takes is its width plus 4 pixels of gap, and a further 8 are kept for
        // the button's edges. Text of 60 pixels beside a 16-pixel icon thus needs a button of at
        // least 88.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + icon + 8 <=
                     button->width(),
                 qPrintable(button->text()));
    }
    QVERIFY(!form.Label2->text().isEmpty());
    QVERIFY(!form.Label3->text().isEmpty());
}

void TestLaunchForm::keyboardAloneDrivesTheButtons() {
    TestEnvironment env;
    storeGameFolder(env, makeGameFolder(env));
    Starter starter;
    launch::Form1& form = *starter.form;
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QCOMPARE(QApplication::focusWidget(), form.BitBtn1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.BitBtn2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(starter.services.directoryPrompts.size(), 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.BitBtn3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(starter.services.commands.size(), 1);
    // Enter presses the button with the focus, not the default one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(starter.services.commands.size(), 2);
    QVERIFY(starter.services.confirmations.isEmpty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.BitBtn1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(starter.services.confirmations.size(), 1);
    QCOMPARE(starter.services.terminateRequests, 1);
}

// A screen reader can press the starter's buttons under its box or picker:
// modality does not stop it. Nothing may start under the open one.
void TestLaunchForm::nothingStartsUnderABoxOrPicker_data() {
    // Holds the object name of the button that opens the box or picker; the test looks the button
    // up by it.
    QTest::addColumn<QString>("opener");
    QTest::newRow("Reboot now ?") << "BitBtn1";
    QTest::newRow("folder picker") << "BitBtn2";
}

void TestLaunchForm::nothingStartsUnderABoxOrPicker() {
    QFETCH(QString, opener);
    TestEnvironment env;
    storeGameFolder(env, makeGameFolder(env));
    const QByteArray normalIni = "[boot]\r\nshell=explorer.exe\r\n";
    writeBytes(systemIniFile(env), normalIni);
    Starter starter;
    QPushButton* buttons[] = {starter.form->BitBtn1, starter.form->BitBtn2, starter.form->BitBtn3};
    starter.form->show();
    bool pressed = false;
    starter.services.whileModal = [&](const QString&) {
        if (std::exchange(pressed, true))
            return;
        for (QPushButton* button : buttons)
            screenReader::press(button);
    };
    QTest::mouseClick(starter.form->findChild<QPushButton*>(opener), Qt::LeftButton);

    QVERIFY(pressed);
    const FakeServices& s = starter.services;
    QCOMPARE(s.confirmations.size() + s.directoryPrompts.size() + s.messages.size() +
                 s.errors.size(),
             qsizetype(1));
    QVERIFY(s.commands.isEmpty() && s.documents.isEmpty() && s.programs.isEmpty());
    QCOMPARE(s.terminateRequests, opener == QLatin1String("BitBtn1") ? 1 : 0);
    if (opener == QLatin1String("BitBtn2"))
        QCOMPARE(readBytes(systemIniFile(env)), normalIni);
}

// Supplies main() with the application object the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestLaunchForm)
#include "test_launch_form.moc"
