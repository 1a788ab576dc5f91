// SPDX-License-Identifier: GPL-3.0-or-later
// The questions before a save: the game running from the folder, and
// options.ini changed by another program since the window loaded or saved
// it. Each answer, with the files compared byte for byte; then the same flows
// through the real boxes, answered by the keyboard, with a real stand-in game.

#include "catalogue/options_catalogue.h"
#include "real_boxes.h"
#include "running_game.h"
#include "scratch_names.h"
#include "screen_reader.h"
#include "tuner_window.h"

#include "profile/profile_file.h"
#include "services/error_handler.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWindow>

namespace {

const QString gameQuestion = QStringLiteral(
    "Gravenmoor is running. Changes saved now may be overwritten when it ends. Save anyway?");
const QString reloaded =
    QStringLiteral("Nothing saved: options.ini was loaded again as the other program left it, "
                   "and the changes made here are gone.");
const QString changedQuestion = QStringLiteral("options.ini was changed by another program since "
                                               "it was loaded. Save your settings over it?");
const QString closeQuestion = QStringLiteral("Save the changes to options.ini?");

// The two contents differ in the volume, 33 against 50, which tells on the music slider which file
// the window has loaded, and in a key under [Mods]. The tests set the slider to 60 or 70, values
// found in neither.
const QByteArray loaded("[Sound]\r\nMusicVolume=33\r\n[Mods]\r\nKey=1\r\n");
const QByteArray theirs("[Sound]\r\nMusicVolume=50\r\n[Mods]\r\nKey=2\r\n");

// Maps file names to contents, so comparing two snapshots shows a file added, removed or
// rewritten, hidden ones included. Subfolders are not looked into.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readBytes(folder + '/' + name));
    return files;
}

// What a save of the window writes over before, key by key.
QByteArray savedOver(const QByteArray& before, QWidget& form) {
    // The expected bytes come from running the catalogue's save on a scratch copy, with the values
    // the form holds at the time of the call. Call it while the form still shows what was saved.
    // The process id in the name keeps test programs running side by side off each other's copy.
    const QString path =
        QDir::tempPath() +
        QStringLiteral("/grv-reference-%1.ini").arg(QCoreApplication::applicationPid());
    writeBytes(path, before);
    {
        // The inner block ends the ProfileFile before the copy is read back and removed.
        ProfileFile file(path);
        saveCatalogue(file, form);
    }
    const QByteArray bytes = readBytes(path);
    QFile::remove(path);
    return bytes;
}

// The music slider, on the Sound configuration page, which is chosen first
// as a player does: a page is made when first chosen.
QSlider* music(QWidget& form) {
    // The row is set only when the slider does not exist yet, so later calls leave the chosen page
    // alone.
    if (!form.findChild<QSlider*>(QStringLiteral("tbMusic")))
        form.findChild<QListWidget*>(QStringLiteral("lstOptions"))->setCurrentRow(3);
    return form.findChild<QSlider*>(QStringLiteral("tbMusic"));
}

} // namespace

class TestTunerSaveQuestions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("GRVTuner")); }
    void gameRunning_data();
    void gameRunning();
    void changedByAnotherProgram_data();
    void changedByAnotherProgram();
    void aChangeAfterTheWindowsOwnSaveCounts();
    void whatAKilledSaveTookOut_data();
    void whatAKilledSaveTookOut();
    void realBoxesAnsweredByTheKeyboard();
};

void TestTunerSaveQuestions::gameRunning_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("byClosing"); // the Yes of the close question
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    // No question is due here. The queued Cancel is a trap: a question asked by mistake would take
    // it, and the expected save would not happen.
    QTest::newRow("not running") << false << false << int(Answer::Cancel) << true;
    QTest::newRow("running, yes") << true << false << int(Answer::Yes) << true;
    QTest::newRow("running, no") << true << false << int(Answer::No) << false;
    QTest::newRow("closing, running, yes") << true << true << int(Answer::Yes) << true;
    QTest::newRow("closing, running, no") << true << true << int(Answer::No) << false;
}

void TestTunerSaveQuestions::gameRunning() {
    QFETCH(bool, running);
    QFETCH(bool, byClosing);
    QFETCH(int, answer);
    QFETCH(bool, saved);
    TunerWindow w(loaded);
    music(*w.form)->setValue(60);
    // Taken after the slider moves but before any button is pressed, so a refused save must leave
    // the folder exactly like this.
    const auto before = snapshot(w.game);
    w.services.gameRuns = running;
    // Answers are used in the order queued: this Yes goes to the close question, and the next one
    // to the question about the game.
    if (byClosing)
        w.services.confirmAnswers.push_back(Answer::Yes);
    w.services.confirmAnswers.push_back(Answer(answer));
    if (byClosing)
        w.clickButton("Button2");
    else
        w.clickButton("Button1");

    QVERIFY(w.services.errors.isEmpty());
    // One check per save, for the folder with its trailing slash, whether or not the game turns
    // out to be running.
    QCOMPARE(w.services.gameChecks, QStringList{w.game + '/'});
    QStringList asked;
    if (byClosing)
        asked << closeQuestion;
    if (running)
        asked << gameQuestion;
    // The sizes are compared first because QCOMPARE leaves the test on a mismatch, which keeps the
    // indexing below within range.
    QCOMPARE(w.services.confirmations.size(), asked.size());
    for (int i = 0; i < asked.size(); ++i)
        QCOMPARE(w.services.confirmations[i].text, asked[i]);
    // With a running game there is no Cancel to choose: No already stops the save and, as the last
    // line checks, the closing too.
    if (running)
        QCOMPARE(w.services.confirmations.last().buttons, ConfirmButtons::YesNo);
    if (saved) {
        QCOMPARE(readBytes(w.optionsPath()), savedOver(loaded, *w.form));
        QCOMPARE(readBytes(w.game + "/options_backup.bak"), loaded);
    } else {
        QCOMPARE(snapshot(w.game), before);
    }
    // Closing goes on only after a save.
    QCOMPARE(w.form->isVisible(), !(byClosing && saved));
}

void TestTunerSaveQuestions::changedByAnotherProgram_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::newRow("unchanged") << false << int(Answer::Cancel);
    QTest::newRow("changed, yes") << true << int(Answer::Yes);
    QTest::newRow("changed, no") << true << int(Answer::No);
    QTest::newRow("changed, cancel") << true << int(Answer::Cancel);
}

void TestTunerSaveQuestions::changedByAnotherProgram() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    TunerWindow w(loaded);
    music(*w.form)->setValue(60);
    if (changed)
        writeBytes(w.optionsPath(), theirs);
    const QByteArray onDisk = readBytes(w.optionsPath());
    const auto before = snapshot(w.game);
    w.services.confirmAnswers.push_back(Answer(answer));
    w.clickButton("Button1");

    QVERIFY(w.services.errors.isEmpty());
    QCOMPARE(w.services.confirmations.size(), changed ? 1 : 0);
    if (changed) {
        QCOMPARE(w.services.confirmations[0].text, changedQuestion);
        QCOMPARE(w.services.confirmations[0].buttons, ConfirmButtons::YesNoCancel);
    }
    switch (changed ? Answer(answer) : Answer::Yes) {
    case Answer::Yes:
        // Lines the save does not write keep the other program's content.
        QCOMPARE(readBytes(w.optionsPath()), savedOver(onDisk, *w.form));
        QCOMPARE(music(*w.form)->value(), 60);
        QCOMPARE(readBytes(w.game + "/options_backup.bak"), onDisk);
        break;
    case Answer::No:
        // The window shows the file again, and saving it asks no more and,
        // with nothing to change, writes nothing.
        QCOMPARE(snapshot(w.game), before);
        QCOMPARE(music(*w.form)->value(), 50);
        // Said, in the status line and to a screen reader: the edits are gone.
        QCOMPARE(w.find<QLabel>("lblStatus")->text(), reloaded);
        w.form->activateWindow();
        QTRY_COMPARE(screenReader::announced(w.form.get()), reloaded);
        w.clickButton("Button1");
        QCOMPARE(w.services.confirmations.size(), 1);
        QCOMPARE(snapshot(w.game), before);
        music(*w.form)->setValue(55);
        w.clickButton("Button1");
        QCOMPARE(w.services.confirmations.size(), 1);
        QCOMPARE(readBytes(w.optionsPath()), savedOver(theirs, *w.form));
        break;
    default:
        QCOMPARE(snapshot(w.game), before);
        QCOMPARE(music(*w.form)->value(), 60);
        break;
    }
}

void TestTunerSaveQuestions::aChangeAfterTheWindowsOwnSaveCounts() {
    TunerWindow w(loaded);
    w.clickButton("Button1");
    // The first save may itself have rewritten the file. The second must not take the window's own
    // writing for another program's.
    w.clickButton("Button1");
    QCOMPARE(w.services.confirmations.size(), 0);
    // Another folder typed in is another file: nothing to compare with.
    const QString other = w.env.makeFolder(QStringLiteral("Other"));
    writeBytes(other + "/options.ini", theirs);
    w.find<QLineEdit>("txtPath")->setText(other);
    w.clickButton("Button1");
    QCOMPARE(w.services.confirmations.size(), 0);
    // The save just above wrote the window's values over this file, so putting theirs back is a
    // change made behind the window, and the next save has to ask.
    writeBytes(other + "/options.ini", theirs);
    w.clickButton("Button1");
    QCOMPARE(w.services.confirmations.size(), 1);
    QCOMPARE(w.services.confirmations[0].text, changedQuestion);
    QCOMPARE(readBytes(other + "/options.ini"), theirs);
}

void TestTunerSaveQuestions::whatAKilledSaveTookOut_data() {
    QTest::addColumn<bool>("writtenSince"); // options.ini written again after the kill
    QTest::addColumn<bool>("realBoxes");
    QTest::addColumn<bool>("linked"); // options.ini a link to a file of another folder
    QTest::newRow("put back") << false << false << false;
    QTest::newRow("written since, kept") << true << false << false;
    QTest::newRow("written since, kept, real box") << true << true << false;
    QTest::newRow("linked, put back") << false << false << true;
}

// A save killed just after its swap had taken out another program's file:
// the next start puts it back before it loads, or tells where it is kept when
// options.ini was written again since; either way the window loads what is
// there, and a save asks nothing.
void TestTunerSaveQuestions::whatAKilledSaveTookOut() {
    QFETCH(bool, writtenSince);
    QFETCH(bool, realBoxes);
    QFETCH(bool, linked);
    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("Gravenmoor"));
    const QString options = game + "/options.ini";
    env.setInstallPath(game);
    // A replace of a link replaces the file it links to, beside which it works.
    const QString real = linked ? env.makeFolder(QStringLiteral("store")) + "/real.ini" : options;
    if (linked)
        QVERIFY(QFile::link(real, options));
    // The killed save expected what it had loaded, and wrote over it.
    const QByteArray killedSave = loaded + "Saved=1\r\n";
    const QByteArray since("[Sound]\r\nMusicVolume=70\r\n");
    writeBytes(real, writtenSince ? since : killedSave);
    const QString scratch =
        QFileInfo(real).path() + '/' +
        scratch_names::swap(QFileInfo(real).fileName().toLatin1(), scratch_names::endedProcessId(),
                            loaded, killedSave);
    writeBytes(scratch, theirs);

    std::unique_ptr<FakeServices> services =
        realBoxes ? std::make_unique<RealBoxServices>() : std::make_unique<FakeServices>();
    KeyboardAnswers boxes;
    boxes.press({Qt::Key_Return});
    tuner::frmGRV form(*services);
    runGuarded(*services, [&] { form.FormCreate(); });

    QVERIFY(services->errors.isEmpty());
    QVERIFY(!QFileInfo::exists(scratch));
    const QStringList kept = QDir(game).entryList({"options.ini.kept-*"}, QDir::Files);
    QCOMPARE(kept.size(), writtenSince ? 1 : 0);
    QCOMPARE(readBytes(options), writtenSince ? since : theirs);
    QStringList told;
    if (writtenSince) {
        QCOMPARE(readBytes(game + '/' + kept[0]), theirs);
        told << "While a save was interrupted, another program wrote options.ini. What it wrote "
                "could not be put back, since options.ini was changed again afterwards: it is "
                "kept as " +
                    game + '/' + kept[0] + '.';
    }
    QCOMPARE(realBoxes ? boxes.texts() : services->messages, told);
    QCOMPARE(music(form)->value(), writtenSince ? 70 : 50);

    // An edit, so that the save writes.
    const QByteArray onDisk = readBytes(options);
    music(form)->setValue(60);
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(services->confirmations.isEmpty());
    QCOMPARE(realBoxes ? boxes.texts() : services->messages, told);
    QVERIFY(services->errors.isEmpty());
    QCOMPARE(readBytes(options), savedOver(onDisk, form));
}

void TestTunerSaveQuestions::realBoxesAnsweredByTheKeyboard() {
    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("Gravenmoor"));
    const QString options = game + "/options.ini";
    env.setInstallPath(game);
    writeBytes(options, loaded);
    RealBoxServices services;
    tuner::frmGRV form(services);
    runGuarded(services, [&] { form.FormCreate(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* save = form.findChild<QPushButton*>(QStringLiteral("Button1"));
    KeyboardAnswers boxes;
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;

    auto gm = std::make_unique<RunningGame>(QStringLiteral(GRV_GAME_STAND_IN), game + "/gm.exe");
    QVERIFY(gm->started());
    music(form)->setValue(60);
    const auto before = snapshot(game);
    // Enter is No: saving over what the game writes takes a Yes.
    boxes.press({Qt::Key_Return});
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{gameQuestion});
    QCOMPARE(boxes.shown[0].buttons, yesNo);
    QCOMPARE(snapshot(game), before);

    boxes.press({Qt::Key_Y});
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(boxes.shown.size(), 2);
    QCOMPARE(readBytes(options), savedOver(loaded, form));

    // Changed meanwhile, and No: the window shows the file again.
    writeBytes(options, theirs);
    boxes.press({Qt::Key_Y, Qt::Key_N});
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(boxes.texts().mid(2), (QStringList{gameQuestion, changedQuestion}));
    QCOMPARE(boxes.shown[3].buttons, yesNo | QMessageBox::Cancel);
    QCOMPARE(readBytes(options), theirs);
    QCOMPARE(music(form)->value(), 50);

    // The game has ended; changed again, and Enter is Cancel: neither the
    // other program's file nor the window's values are replaced.
    QVERIFY(gm->end());
    gm.reset();
    music(form)->setValue(70);
    const QByteArray again = theirs + "Extra=3\r\n";
    writeBytes(options, again);
    boxes.press({Qt::Key_Return});
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(boxes.texts().mid(4), QStringList{changedQuestion});
    QCOMPARE(readBytes(options), again);
    QCOMPARE(music(form)->value(), 70);

    // Closing: Yes to saving, Yes to saving over the change; the window closes.
    boxes.press({Qt::Key_Y, Qt::Key_Y});
    form.windowHandle()->close();
    QCOMPARE(boxes.texts().mid(5), (QStringList{closeQuestion, changedQuestion}));
    QCOMPARE(readBytes(options), savedOver(again, form));
    QVERIFY(!form.isVisible());
    QVERIFY(services.errors.isEmpty());
}

QTEST_MAIN(TestTunerSaveQuestions)
#include "test_tuner_save_questions.moc"
