// SPDX-License-Identifier: GPL-3.0-or-later
// GRVTuner's save and close flows on a real X server, through the real
// message boxes, answered at the keyboard.

#include "GRVTuner1.h"
#include "keyboard_player.h"
#include "screen_reader.h"
#include "tuner_window.h"

#include "profile/profile_file.h"
#include "services/error_handler.h"
#include "widgets/rich_list_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

namespace {

// The exact text of the box that closing with unsaved changes brings up. It is compared with what
// KeyboardPlayer saw, so a change to the window's wording has to be made here too.
const QString question = QStringLiteral("Save the changes to options.ini?");

// How a changeThenFinish row ends once the check box has been changed. Each value selects a branch
// in the posted steps, and the row's keys must match the boxes that branch brings up, in order.
enum class Finish { SaveThenClose, Close, CloseCancelThenClose };

// A common widescreen edit, and values out of range or not numbers.
const char* const widescreen =
    "[Game]\r\nGameScreenWidth=1920\r\nGameScreenHeight=1080\r\n[Lighting]\r\n"
    "Lightquality=7\r\nMaxCount=abc\r\n[Sound]\r\nSpeakerConfig=12\r\nEnableAcoustics=0\r\n"
    "MasterVolume=150\r\n";

// The real boxes, and the desktop's real opener, as Qt looks for it.
struct RealOpenerServices : RealBoxServices {
    // The fake's version is called first to record the command and its result is dropped; the
    // window acts on what the real call returns.
    bool runCommand(const QString& commandLine, WindowMode mode) override {
        FakeServices::runCommand(commandLine, mode);
        return LinuxServices::runCommand(commandLine, mode);
    }
    // Records the path as well as opening it, which lets the help test compare services.documents
    // after a real attempt that fails.
    bool openDocument(QWidget* owner, const QString& path) override {
        FakeServices::openDocument(owner, path);
        return LinuxServices::openDocument(owner, path);
    }
};

// The line breaks on both sides make this match a whole line: EnableAcoustics=10 would not pass,
// nor would the key on the very first line of the file.
bool savedWithEax(const QByteArray& options) {
    return options.contains("\r\nEnableAcoustics=1\r\n");
}

} // namespace

// Every test here has the same shape. The install path and files are set up before FormCreate, the
// window is shown and active before input is sent, and the steps are posted with a zero timer so
// that they run inside runUntilTheProgramEnds(). A real box blocks the step that raised it until
// KeyboardPlayer answers, so the next step sees the outcome. Checks on boxes, files and the closed
// window come after the loop has ended.
class TestTunerRealBoxes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("GRVTuner")); }
    void changeThenFinish_data();
    void changeThenFinish();
    void savedTwiceThenClosed_data();
    void savedTwiceThenClosed();
    void helpWithoutABrowserSaysWhereItIs();
    void switchingInstallsAsksAboutChanges();
    void noInstallFoundSaysWhereItLooked();
};

void TestTunerRealBoxes::changeThenFinish_data() {
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("expectedBoxes");
    QTest::addColumn<bool>("optionsSaved");
    // No keys and no boxes: after a save there is nothing left to ask about, so the close must go
    // through silently.
    QTest::newRow("Save and exit, then close")
        << Finish::SaveThenClose << QList<int>{} << QStringList{} << true;
    QTest::newRow("close, yes") << Finish::Close << QList<int>{Qt::Key_Y} << QStringList{question}
                                << true;
    QTest::newRow("close, no") << Finish::Close << QList<int>{Qt::Key_N} << QStringList{question}
                               << false;
    // The keys are used in order: Escape cancels the first close, N answers the second. The same
    // question is therefore expected twice, and the file stays as it was.
    QTest::newRow("close, cancel, close, no")
        << Finish::CloseCancelThenClose << QList<int>{Qt::Key_Escape, Qt::Key_N}
        << QStringList{question, question} << false;
}

void TestTunerRealBoxes::changeThenFinish() {
    QFETCH(Finish, finish);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, expectedBoxes);
    QFETCH(bool, optionsSaved);
    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("Gravenmoor"));
    env.setInstallPath(game);
    const QString options = game + QStringLiteral("/options.ini");
    writeBytes(options, demoOptions());
    RealBoxServices services;
    tuner::frmGRV form(services);
    runGuarded(services, [&form] { form.FormCreate(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    KeyboardPlayer player({keys.begin(), keys.end()});
    // A QVERIFY inside the lambda would return from the lambda only, so the result of the middle
    // steps is carried out in this flag and checked after the loop.
    bool stepsHeld = true;
    QTimer::singleShot(0, &form, [&] {
        // The row is chosen before chkEAX is looked up, because a page is made when first chosen.
        TunerWindow::clickRow(form.findChild<RichListBox*>("lstOptions"), 3);
        auto* eax = form.findChild<QCheckBox*>("chkEAX");
        // A check box reacts on its indicator and label, not over its whole width, so the click
        // lands near the left edge at mid height: (4, 10) for a box 20 pixels high.
        QTest::mouseClick(eax, Qt::LeftButton, {}, QPoint(4, eax->height() / 2));
        if (finish == Finish::SaveThenClose) {
            screenReader::press(form.findChild<QPushButton*>("Button1"));
            // The window stays open after the save.
            stepsHeld = form.isVisible() && savedWithEax(readBytes(options));
        }
        form.windowHandle()->close();
        if (finish == Finish::CloseCancelThenClose) {
            // Reached only once Escape has dismissed the box. Cancel must leave the window open
            // and the file identical byte for byte before the second close is tried.
            stepsHeld = form.isVisible() && readBytes(options) == demoOptions();
            form.windowHandle()->close();
        }
    });
    // On failure the message lists the boxes seen so far, which shows where the run stopped.
    QVERIFY2(runUntilTheProgramEnds(), qPrintable(player.seen().join(" | ")));

    QCOMPARE(player.seen(), expectedBoxes);
    // A key left over would mean that an expected box never took its answer.
    QVERIFY(player.keysLeft().empty());
    QVERIFY(stepsHeld);
    QVERIFY(!form.isVisible());
    QVERIFY(services.errors.isEmpty());
    const QByteArray after = readBytes(options);
    if (optionsSaved) {
        QVERIFY(savedWithEax(after));
        QCOMPARE(readBytes(game + QStringLiteral("/options_backup.bak")), demoOptions());
    } else {
        QCOMPARE(after, demoOptions());
    }
}

void TestTunerRealBoxes::savedTwiceThenClosed_data() {
    QTest::addColumn<QByteArray>("options"); // null: no options.ini
    QTest::addColumn<bool>("change");
    QTest::newRow("values the window cannot show, untouched") << QByteArray(widescreen) << false;
    QTest::newRow("values the window cannot show, one changed") << QByteArray(widescreen) << true;
    QTest::newRow("no options.ini") << QByteArray() << false;
}

// Save and exit pressed twice (a double click, or a player who saw nothing
// happen), then the window closed: no box comes up, what the window cannot
// show is kept, and the backup is the file as it was before.
void TestTunerRealBoxes::savedTwiceThenClosed() {
    QFETCH(QByteArray, options);
    QFETCH(bool, change);
    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("Gravenmoor"));
    env.setInstallPath(game);
    const QString path = game + QStringLiteral("/options.ini");
    // Null, not empty, is what stands for a missing file: an empty array would still create an
    // options.ini of zero bytes.
    if (!options.isNull())
        writeBytes(path, options);
    RealBoxServices services;
    tuner::frmGRV form(services);
    runGuarded(services, [&form] { form.FormCreate(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // No keys are given because no box is expected; one that did come up would show in seen().
    KeyboardPlayer player({});
    QString toldFirst;
    QString told;
    QTimer::singleShot(0, &form, [&] {
        if (change) {
            TunerWindow::clickRow(form.findChild<RichListBox*>("lstOptions"), 3);
            auto* eax = form.findChild<QCheckBox*>("chkEAX");
            QTest::mouseClick(eax, Qt::LeftButton, {}, QPoint(4, eax->height() / 2));
        }
        auto* save = form.findChild<QPushButton*>("Button1");
        auto* status = form.findChild<QLabel*>("lblStatus");
        QTest::mouseClick(save, Qt::LeftButton);
        // Read between the two presses, since the second press replaces the text.
        toldFirst = status->text();
        QTest::mouseClick(save, Qt::LeftButton);
        told = status->text();
        form.windowHandle()->close();
    });
    QVERIFY2(runUntilTheProgramEnds(), qPrintable(player.seen().join(" | ")));
    QCOMPARE(player.seen(), QStringList());
    QVERIFY(services.errors.isEmpty());
    QVERIFY(!form.isVisible());

    const QStringList files = QDir(game).entryList(QDir::Files);
    if (options.isNull()) {
        // The game's defaults, written once: the second press found them in place.
        QCOMPARE(files, QStringList{"options.ini"});
        QVERIFY2(toldFirst.startsWith("options.ini created at "), qPrintable(toldFirst));
        QCOMPARE(told, QStringLiteral("Nothing to save: options.ini holds these options."));
        ProfileFile saved(path);
        // The fallback "<missing>" makes an absent key fail the comparison instead of passing for
        // a default.
        QCOMPARE(saved.ReadString("Sound", "MasterVolume", "<missing>"), QStringLiteral("100"));
        QCOMPARE(saved.ReadString("Game", "GameScreenWidth", "<missing>"), QStringLiteral("640"));
        return;
    }
    const QByteArray after = readBytes(path);
    if (!change) {
        QCOMPARE(after, options);
        // With no backup beside it, the file was not merely rewritten with equal content: the
        // values the window cannot show did not count as changes.
        QCOMPARE(files, QStringList{"options.ini"});
        QCOMPARE(told, QStringLiteral("Nothing to save: options.ini holds these options."));
        return;
    }
    QVERIFY(savedWithEax(after));
    // Each fragment includes its surrounding line breaks, so whole lines are matched; the first
    // also requires width and height to stay adjacent and in order.
    for (const char* kept :
         {"\r\nGameScreenWidth=1920\r\nGameScreenHeight=1080\r\n", "\r\nLightquality=7\r\n",
          "\r\nSpeakerConfig=12\r\n", "\r\nMasterVolume=150\r\n", "\r\nMaxCount=abc\r\n"})
        QVERIFY2(after.contains(kept), kept);
    // The second press must not back up again: the file then already holds EnableAcoustics=1, and
    // the original with 0 would be lost.
    QCOMPARE(readBytes(game + QStringLiteral("/options_backup.bak")), options);
    QVERIFY2(toldFirst.startsWith("Saved at "), qPrintable(toldFirst));
    QCOMPARE(told, QStringLiteral("Nothing to save: options.ini holds these options."));
}

// No browser on the machine (nothing on an empty PATH): Help says so in a
// box, with where the page is, and nothing starts.
void TestTunerRealBoxes::helpWithoutABrowserSaysWhereItIs() {
    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("Gravenmoor"));
    env.setInstallPath(game);
    writeBytes(game + QStringLiteral("/options.ini"), demoOptions());
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    // A folder with nothing in it, so a program looked up by bare name is not found. The
    // environment is changed before the services are created and the window starts.
    qputenv("PATH", QFile::encodeName(env.makeFolder(QStringLiteral("empty"))));
    // Qt on Unix takes a browser from these two variables, which could name one by full path
    // despite the empty PATH.
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    RealOpenerServices services;
    tuner::frmGRV form(services);
    runGuarded(services, [&form] { form.FormCreate(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    KeyboardPlayer player({Qt::Key_Return});
    QTimer::singleShot(0, &form, [&] {
        QTest::mouseClick(form.findChild<QToolButton*>("SpeedButton7"), Qt::LeftButton);
        form.windowHandle()->close();
    });
    const bool ended = runUntilTheProgramEnds();
    // Restored before the checks, because a failing QVERIFY2 returns at once and would leave later
    // tests with the empty PATH.
    qputenv("PATH", path);
    // qgetenv gives a null array for an unset variable, so one that was not set before stays unset
    // instead of becoming empty.
    if (!browser.isNull())
        qputenv("BROWSER", browser);
    QVERIFY2(ended, qPrintable(player.seen().join(" | ")));
    QCOMPARE(player.seen(),
             QStringList{"No web browser could be started to show the help. The help page is " +
                         services.programFolder() + "GRVTunerHelp.htm: open it in a web browser."});
    QVERIFY(player.keysLeft().empty());
    // One entry: the page was asked for once, with no second attempt after the failure.
    QCOMPARE(services.documents, QStringList{services.programFolder() + "GRVTunerHelp.htm"});
}

// "Installs..." with a change not saved: the real question, answered Yes,
// saves it into the install in use before the other one's options load.
void TestTunerRealBoxes::switchingInstallsAsksAboutChanges() {
    TestEnvironment env;
    const QString home = qEnvironmentVariable("HOME");
    QStringList games;
    // Builds two minimal Wine prefixes. The registry value C:\GM leads through the dosdevices link
    // c: to drive_c, giving prefix/drive_c/GM, the path kept in games. Backslashes are doubled
    // once for C++ and once for the registry text, so four here make one in the value.
    for (const QString& prefix : {home + "/.wine", home + "/Games/gm"}) {
        QDir().mkpath(prefix + "/drive_c/GM");
        QDir().mkpath(prefix + "/dosdevices");
        QFile::link("../drive_c", prefix + "/dosdevices/c:");
        writeBytes(prefix + "/user.reg", "WINE REGISTRY Version 2\n[Software\\\\Talvenor\\\\"
                                         "Gravenmoor]\n\"Install Path\"=\"C:\\\\GM\"\n");
        games << prefix + "/drive_c/GM";
    }
    writeBytes(games[0] + "/options.ini", demoOptions());
    writeBytes(games[1] + "/options.ini", "[Sound]\r\nMusicVolume=50\r\n");
    env.setInstallPath(games[0]);
    RealBoxServices services;
    tuner::frmGRV form(services);
    QString picked;
    // Takes the place of running the dialog: it shows the chooser, picks the other install with
    // the mouse and returns the dialog's result. Showing comes first, so that the rows are laid
    // out before visualItemRect is used.
    form.setInstallChooser([&](GameInstallChooser& chooser) {
        chooser.show();
        QTreeWidget* list = chooser.list();
        picked = list->currentItem() ? list->currentItem()->text(2) : QString();
        const QTreeWidgetItem* other = list->findItems(games[1], Qt::MatchExactly, 2).value(0);
        // If the other install is not listed, the chooser is turned down instead of using a null
        // item, and the comparisons after the loop fail.
        if (!other)
            return int(QDialog::Rejected);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(other).center());
        chooser.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return chooser.result();
    });
    runGuarded(services, [&form] { form.FormCreate(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    KeyboardPlayer player({Qt::Key_Y});
    QString music;
    QTimer::singleShot(0, &form, [&] {
        TunerWindow::clickRow(form.findChild<RichListBox*>("lstOptions"), 3);
        auto* eax = form.findChild<QCheckBox*>("chkEAX");
        QTest::mouseClick(eax, Qt::LeftButton, {}, QPoint(4, eax->height() / 2));
        // Leaves the page with the changed box, so the change must be noticed while another page
        // is current.
        TunerWindow::clickRow(form.findChild<RichListBox*>("lstOptions"), 0);
        QTest::mouseClick(form.findChild<QToolButton*>("chooseInstallButton"), Qt::LeftButton);
        // The click returns only after the question, the save and the chooser, so this already
        // reads the newly loaded install.
        music = form.findChild<QLabel*>("lblMusic")->text();
        form.windowHandle()->close();
    });
    QVERIFY2(runUntilTheProgramEnds(), qPrintable(player.seen().join(" | ")));
    // Exactly one box: closing after the switch must not ask again, as the new install's options
    // have no changes.
    QCOMPARE(player.seen(), QStringList{"Save the changes to options.ini before switching to the "
                                        "install in " +
                                        games[1] + "?"});
    // The chooser opens with the install in use selected.
    QCOMPARE(picked, games[0]);
    QVERIFY(savedWithEax(readBytes(games[0] + "/options.ini")));
    // The other install's file is untouched byte for byte, so the pending change was not carried
    // over to it.
    QCOMPARE(readBytes(games[1] + "/options.ini"), QByteArray("[Sound]\r\nMusicVolume=50\r\n"));
    QCOMPARE(music, QStringLiteral("50"));
    QVERIFY(services.errors.isEmpty());
}

// "Installs..." where no prefix holds the game: the real box says where the
// search looked, and nothing else is asked or loaded.
void TestTunerRealBoxes::noInstallFoundSaysWhereItLooked() {
    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("Gravenmoor"));
    writeBytes(game + "/options.ini", demoOptions());
    // The game folder is set directly and lies in no prefix, so the window has options to show
    // while the search finds nothing.
    env.setInstallPath(game);
    RealBoxServices services;
    tuner::frmGRV form(services);
    int choosers = 0;
    // Counts instead of failing on the spot; returning Rejected lets the run finish, and the count
    // is checked afterwards.
    form.setInstallChooser([&](GameInstallChooser&) {
        ++choosers;
        return int(QDialog::Rejected);
    });
    runGuarded(services, [&form] { form.FormCreate(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    KeyboardPlayer player({Qt::Key_Return});
    QTimer::singleShot(0, &form, [&] {
        QTest::mouseClick(form.findChild<QToolButton*>("chooseInstallButton"), Qt::LeftButton);
        form.windowHandle()->close();
    });
    QVERIFY2(runUntilTheProgramEnds(), qPrintable(player.seen().join(" | ")));
    QCOMPARE(player.seen(), QStringList{"No install of the game was found in a Wine prefix. "
                                        "GRVTuner --find-game lists the places looked at."});
    QVERIFY(player.keysLeft().empty());
    QCOMPARE(choosers, 0);
    QCOMPARE(readBytes(game + "/options.ini"), demoOptions());
    QVERIFY(services.errors.isEmpty());
}

// Creates the QApplication the widgets need, then runs initTestCase first and the tests in the
// order declared, once for each data row.
QTEST_MAIN(TestTunerRealBoxes)
#include "test_tuner_real_boxes.moc"
