// SPDX-License-Identifier: GPL-3.0-or-later
// "Try in game" through the window, with the recording services standing in
// for the game: what the try saves and keeps, the question when the game
// ends and each answer, the files compared byte for byte; the window while
// the game runs; a GRVTuner ended during the game and started again; and the
// tries refused before anything is written.

#include "player_identity.h"
#include "tuner_window.h"

#include "services/error_handler.h"
#include "trial/trial_record.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

namespace {

// These texts are compared whole with what the recording services or the window's widgets hold, so
// a change of wording in the window has to be made here too.
const QString keepQuestion = QStringLiteral("Keep the settings you just tried?");
const QString closeWhileRunning =
    QStringLiteral("The game is still running. Close GRVTuner anyway? Its next start asks "
                   "whether to keep the settings you tried.");
const QString runningText = QStringLiteral(
    "Gravenmoor is running with the settings you are trying. When it ends, you can keep them or "
    "get the old ones back.");

// The comment, the CRLF line ends, the extra section and the missing line end after the last line
// are details that writing the settings out anew could lose. A byte comparison with this tells a
// true restore from a rewrite.
const QByteArray before("; as the player left it\r\n[Sound]\r\nMusicVolume=33\r\n[Mods]\r\nKey=1");
// What the game writes as it ends, in its own way.
const QByteArray gameWrites("[Sound]\nMusicVolume=45\n");

// Hidden files count too, so a stray dot file shows up as a difference; subfolders are not looked
// into. Keyed by name, two snapshots compare equal only when the same files exist with the same
// bytes.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readBytes(folder + '/' + name));
    return files;
}

// The music slider, on its page, chosen first as a player does.
QSlider* music(const TunerWindow& w) {
    return w.find<QSlider>("tbMusic");
}

// A window on before (null: no options.ini) with a game folder whose gm.exe
// the recording services start, and the music set to 70 unless unchanged.
struct TryWindow : TunerWindow {
    // The base class has set up the game folder by the time gm.exe is written. That file can be
    // empty because the recording services never run it.
    explicit TryWindow(const QByteArray& options = before, bool change = true)
        : TunerWindow(options) {
        writeBytes(game + "/gm.exe", "");
        if (change)
            music(*this)->setValue(70);
        // Has to come after music(), which turns to the slider's own page.
        openPageOf("txtPath");
    }
    QString record() const { return game + "/options_try.bak"; }
    // True only when all three are disabled, so a false result means that at least one of them can
    // be used again.
    bool held() const {
        return !find<QWidget>("lstOptions")->isEnabled() &&
               !find<QWidget>("Notebook1")->isEnabled() && !find<QWidget>("Button1")->isEnabled();
    }
    // Reads the label through the form, so it cannot be called once a test has reset the form.
    QString told() const { return form->findChild<QLabel*>("lblStatus")->text(); }
};

// The defaults describe a normal end. With crashed set, code is the signal number and not an exit
// code: 11 with crashed is told as "signal 11".
ProgramEnd endedAfter(qint64 ms, int code = 0, bool crashed = false) {
    ProgramEnd end;
    end.elapsedMs = ms;
    end.code = code;
    end.crashed = crashed;
    return end;
}

} // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot once for each of
// its rows. Each run builds its own TryWindow, so no test relies on what another left behind.
class TestTunerGameTrial : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the windows are all made under this
    // application name.
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("GRVTuner")); }
    void keepOrGoBack_data();
    void keepOrGoBack();
    void howTheGameEndedIsSaid_data();
    void howTheGameEndedIsSaid();
    void windowWhileTheGameRuns();
    void endedDuringTheGameAsksAtTheNextStart_data();
    void endedDuringTheGameAsksAtTheNextStart();
    void anotherWindowLeavesTheQuestionToTheTry();
    void refusedBeforeAnythingIsWritten_data();
    void refusedBeforeAnythingIsWritten();
    void gameThatCannotStartLeavesTheFileAsItWas();
};

void TestTunerGameTrial::keepOrGoBack_data() {
    QTest::addColumn<QByteArray>("options"); // before the try; null: none
    QTest::addColumn<bool>("change");        // the music set to 70 first
    QTest::addColumn<bool>("gameWritesOptions");
    QTest::addColumn<int>("answer");
    // A default-constructed QByteArray is null, which is not the same as empty: isNull() is how
    // the test tells "no file" from a file with nothing in it.
    const QByteArray none;
    QTest::newRow("yes") << before << true << false << int(Answer::Yes);
    QTest::newRow("no") << before << true << false << int(Answer::No);
    QTest::newRow("the game wrote options.ini, yes") << before << true << true << int(Answer::Yes);
    QTest::newRow("the game wrote options.ini, no") << before << true << true << int(Answer::No);
    // With no change to save, the try writes no options.ini and no backup. The record is still
    // needed, since No has to undo what the game itself wrote: MusicVolume goes from 45 back to
    // 33.
    QTest::newRow("nothing changed, the game wrote options.ini, no")
        << before << false << true << int(Answer::No);
    // Going back to no file means that options.ini has to be deleted, not emptied.
    QTest::newRow("no options.ini before, no") << none << true << false << int(Answer::No);
    QTest::newRow("no options.ini before, the game wrote one, no")
        << none << true << true << int(Answer::No);
}

void TestTunerGameTrial::keepOrGoBack() {
    QFETCH(QByteArray, options);
    QFETCH(bool, change);
    QFETCH(bool, gameWritesOptions);
    QFETCH(int, answer);
    TryWindow w(options, change);
    w.clickButton("btnTry");
    QVERIFY(w.services.errors.isEmpty());
    // Saved as Save and exit saves (with nothing to save, nothing is
    // written), and the game started from its folder.
    const QByteArray tried = readBytes(w.optionsPath());
    if (change)
        QVERIFY(tried.contains("MusicVolume=70"));
    else
        QCOMPARE(tried, options);
    // A backup is expected only where the save replaced a file, so there is none when nothing
    // changed and none when options.ini did not exist before.
    QCOMPARE(QFile::exists(w.game + "/options_backup.bak"), change && !options.isNull());
    QCOMPARE(w.services.watchedStarts.size(), 1);
    QCOMPARE(w.services.watchedStarts[0].program, w.game + "/gm.exe");
    QCOMPARE(w.services.watchedStarts[0].workingDirectory, w.game);
    QVERIFY(w.services.watchedStarts[0].arguments.isEmpty());
    // The record must exist in every row, even where nothing was saved, because the game may still
    // write options.ini before it ends.
    QVERIFY(QFile::exists(w.record()));
    QVERIFY(w.services.confirmations.isEmpty());

    if (gameWritesOptions)
        writeBytes(w.optionsPath(), gameWrites);
    // The answer is queued before the end is reported, so that it is there when the question
    // comes. The question may arrive through the event loop, which QTRY_COMPARE keeps running
    // while it waits.
    w.services.confirmAnswers.push_back(Answer(answer));
    w.services.endWatched(endedAfter(60000));
    QTRY_COMPARE(w.services.confirmations.size(), 1);
    QCOMPARE(w.services.confirmations[0].text, keepQuestion);
    QCOMPARE(w.services.confirmations[0].buttons, ConfirmButtons::YesNo);
    QCOMPARE(w.services.confirmations[0].byDefault, DefaultButton::Acts);
    QCOMPARE(w.services.confirmations[0].detail, QString());
    QVERIFY(w.services.errors.isEmpty());

    const bool kept = Answer(answer) == Answer::Yes;
    // Yes keeps whatever the file holds at the end, so the game's own write wins over the tried
    // settings. No gives the bytes from before the try, or null where there was no file.
    const QByteArray expected = kept ? (gameWritesOptions ? gameWrites : tried) : options;
    // QByteArray compares null and empty as equal, so the byte comparison alone would accept an
    // empty file where none should be left. Existence is checked on its own for that reason.
    QCOMPARE(QFile::exists(w.optionsPath()), !expected.isNull());
    QCOMPARE(readBytes(w.optionsPath()), expected);
    QVERIFY(!QFile::exists(w.record()));
    QVERIFY(!w.held());
    // The window shows what options.ini holds now, or the game's defaults.
    const int shown = kept ? (gameWritesOptions ? 45 : 70) : (options.isNull() ? 75 : 33);
    QCOMPARE(music(w)->value(), shown);
    QCOMPARE(w.told(), kept ? QStringLiteral("You kept the settings you tried.")
                            : QStringLiteral("options.ini is back as it was before the try."));
    // Neither answer may start the game a second time.
    QCOMPARE(w.services.watchedStarts.size(), 1);
}

void TestTunerGameTrial::howTheGameEndedIsSaid_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<QString>("detail"); // empty: nothing said, and Yes is the default
    QTest::newRow("an evening") << qint64(3 * 3600 * 1000 + 5 * 60 * 1000) << 0 << false << "";
    // A normal end after exactly ten seconds is not remarked on; the shorter runs below are.
    QTest::newRow("ten seconds") << qint64(10000) << 0 << false << "";
    // Times are cut down to whole units, not rounded: 2400 ms is told as 2 seconds and 900 ms as 0
    // seconds.
    QTest::newRow("a quick end") << qint64(2400) << 0 << false << "The game ended after 2 seconds.";
    QTest::newRow("at once") << qint64(900) << 0 << false << "The game ended after 0 seconds.";
    // An exit code other than 0 is told however long the game ran, here 1,200,000 ms or 20
    // minutes.
    QTest::newRow("an error code") << qint64(20 * 60 * 1000) << 3 << false
                                   << "The game ended after 20 minutes, with the error code 3.";
    // As an int this code is negative, since its top bit is set. The text has to show it as
    // unsigned hexadecimal, while the 3 above stays decimal.
    QTest::newRow("an exception on Windows")
        << qint64(3000) << int(0xC0000005) << false
        << "The game ended after 3 seconds, with the error code 0xC0000005.";
    // Exactly one second also checks the singular, "1 second".
    QTest::newRow("a quick crash")
        << qint64(1000) << 11 << true << "The game crashed after 1 second (signal 11).";
    // The crashed flag is set here as well, but signal 9 is worded as stopped and signal 11 as
    // crashed. 150 seconds are two and a half minutes, cut down to 2.
    QTest::newRow("stopped") << qint64(150 * 1000) << 9 << true
                             << "The game was stopped after 2 minutes (signal 9).";
}

void TestTunerGameTrial::howTheGameEndedIsSaid() {
    QFETCH(qint64, ms);
    QFETCH(int, code);
    QFETCH(bool, crashed);
    QFETCH(QString, detail);
    TryWindow w;
    w.clickButton("btnTry");
    // The answer follows the button expected as default and only lets the question finish; what
    // the answer does to the files is tested in keepOrGoBack.
    w.services.confirmAnswers.push_back(detail.isEmpty() ? Answer::Yes : Answer::No);
    w.services.endWatched(endedAfter(ms, code, crashed));
    QTRY_COMPARE(w.services.confirmations.size(), 1);
    QCOMPARE(w.services.confirmations[0].text, keepQuestion);
    QCOMPARE(w.services.confirmations[0].detail, detail);
    QCOMPARE(w.services.confirmations[0].byDefault,
             detail.isEmpty() ? DefaultButton::Acts : DefaultButton::Spares);
}

void TestTunerGameTrial::windowWhileTheGameRuns() {
    TryWindow w;
    w.clickButton("btnTry");
    QVERIFY(w.held());
    QCOMPARE(w.told(), runningText);
    QCOMPARE(w.find<QWidget>("btnTry")->accessibleDescription(), runningText);
    // The try button stays enabled during the game, so that a second click gets an explanation
    // instead of nothing.
    for (const char* free : {"btnTry", "Button2", "SpeedButton7"})
        QVERIFY2(w.find<QWidget>(free)->isEnabled(), free);

    // A second try is refused, and so is closing, unless the player insists.
    w.clickButton("btnTry");
    QCOMPARE(w.services.messages,
             QStringList{"The game is already running with the settings you are trying. When it "
                         "ends, GRVTuner asks whether to keep them."});
    QCOMPARE(w.services.watchedStarts.size(), 1);
    // This No answers the question about closing, not the one about the settings, so the window
    // stays open and the try goes on.
    w.services.confirmAnswers.push_back(Answer::No);
    w.clickButton("Button2");
    QVERIFY(w.form->isVisible());
    QCOMPARE(w.services.confirmations.size(), 1);
    QCOMPARE(w.services.confirmations[0].text, closeWhileRunning);
    QCOMPARE(w.services.confirmations[0].byDefault, DefaultButton::Spares);
    QVERIFY(w.held());

    w.services.confirmAnswers.push_back(Answer::Yes);
    w.services.endWatched(endedAfter(60000));
    // The closing question was the first confirmation, so the question about keeping the settings
    // makes two.
    QTRY_COMPARE(w.services.confirmations.size(), 2);
    QVERIFY(!w.held());
    QVERIFY(w.find<QWidget>("btnTry")->accessibleDescription() != runningText);
    // Closing asks nothing more now.
    w.clickButton("Button2");
    // Yes kept the tried settings, so the window and options.ini agree and there is no unsaved
    // change to ask about.
    QVERIFY(!w.form->isVisible());
    QCOMPARE(w.services.confirmations.size(), 2);
    QVERIFY(w.services.errors.isEmpty());
}

void TestTunerGameTrial::endedDuringTheGameAsksAtTheNextStart_data() {
    QTest::addColumn<bool>("gameStillRuns"); // at the next start
    QTest::addColumn<int>("answer");
    QTest::newRow("game over, no") << false << int(Answer::No);
    QTest::newRow("game over, yes") << false << int(Answer::Yes);
    QTest::newRow("game still running, no") << true << int(Answer::No);
}

void TestTunerGameTrial::endedDuringTheGameAsksAtTheNextStart() {
    QFETCH(bool, gameStillRuns);
    QFETCH(int, answer);
    TryWindow w;
    w.clickButton("btnTry");
    const QByteArray tried = readBytes(w.optionsPath());
    // Closed all the same while the game runs: nothing is asked about the try.
    w.services.confirmAnswers.push_back(Answer::Yes);
    w.clickButton("Button2");
    QVERIFY(!w.form->isVisible());
    // Destroys only the window. The TryWindow stays, because its folder and paths are used for the
    // next start and the checks below.
    w.form.reset();
    QVERIFY(QFile::exists(w.record()));
    // Closing must not restore the old file by itself, as the decision is left to the next start.
    QCOMPARE(readBytes(w.optionsPath()), tried);

    // The next start.
    FakeServices services;
    // Set before FormCreate() so that the new window meets this state from its start.
    services.gameRuns = gameStillRuns;
    services.confirmAnswers.push_back(Answer(answer));
    tuner::frmGRV again(services);
    runGuarded(services, [&again] { again.FormCreate(); });
    again.show();
    auto* label = again.findChild<QLabel*>("lblStatus");
    if (gameStillRuns) {
        // That no question comes can only be shown by letting the event loop run for a while and
        // finding none afterwards.
        QTest::qWait(1500);
        QVERIFY(services.confirmations.isEmpty());
        QVERIFY(!again.findChild<QWidget*>("Button1")->isEnabled());
        QCOMPARE(label->text(), QStringLiteral("Gravenmoor is still running with the settings "
                                               "you tried. When it ends, you can keep them or get "
                                               "the old ones back."));
        // No end is reported through endWatched() here, as these services did not start the game.
        // The window has to notice the changed flag by asking again.
        services.gameRuns = false;
    }
    QTRY_COMPARE(services.confirmations.size(), 1);
    QCOMPARE(services.confirmations[0].text, keepQuestion);
    // How the game went is not known: No comes first.
    QVERIFY(services.confirmations[0].detail.startsWith(
        "GRVTuner was ended while the game ran, so it asks now. The try started on "));
    QCOMPARE(services.confirmations[0].byDefault, DefaultButton::Spares);
    QVERIFY(again.findChild<QWidget*>("Button1")->isEnabled());
    // The old bytes can come back although the window that saved them is gone, so they have to be
    // found on disk.
    QCOMPARE(readBytes(w.optionsPath()), Answer(answer) == Answer::Yes ? tried : before);
    QVERIFY(!QFile::exists(w.record()));
    QVERIFY(services.errors.isEmpty());

    // Asked once: a start after that asks nothing.
    FakeServices third;
    // The answer above removed the record, so this window has nothing left to ask about.
    tuner::frmGRV once(third);
    runGuarded(third, [&once] { once.FormCreate(); });
    QTest::qWait(100);
    QVERIFY(third.confirmations.isEmpty());
}

// Two windows on one folder: the one whose try it is asks; the other leaves
// the record alone and refuses a try of its own.
void TestTunerGameTrial::anotherWindowLeavesTheQuestionToTheTry() {
    TryWindow w;
    w.clickButton("btnTry");
    FakeServices services;
    // This window has its own services, so whatever it asks, says or starts is recorded apart from
    // the first one's.
    tuner::frmGRV other(services);
    runGuarded(services, [&other] { other.FormCreate(); });
    QTest::qWait(100);
    QVERIFY(services.confirmations.isEmpty());
    other.findChild<QPushButton*>("btnTry")->click();
    QCOMPARE(services.messages, QStringList{"Another GRVTuner is trying settings in this folder. "
                                            "Try yours once it has asked about them."});
    QVERIFY(services.watchedStarts.isEmpty());

    w.services.confirmAnswers.push_back(Answer::No);
    w.services.endWatched(endedAfter(60000));
    QTRY_COMPARE(w.services.confirmations.size(), 1);
    // The first window can still restore the old file, which shows that the other window's start
    // and refused try left the record usable.
    QCOMPARE(readBytes(w.optionsPath()), before);
    QVERIFY(services.confirmations.isEmpty());
}

void TestTunerGameTrial::refusedBeforeAnythingIsWritten_data() {
    QTest::addColumn<QString>("why");
    // Errors and messages are recorded in separate lists, hence two columns. An empty text means
    // that nothing of that kind may be shown; the cancelled save expects both to stay silent.
    QTest::addColumn<QString>("error"); // %1: the game folder
    QTest::addColumn<QString>("message");
    QTest::newRow("no gm.exe") << "no gm.exe"
                               << "Cannot start %1/gm.exe: there is no such file."
                               << "";
    QTest::newRow("the game runs already")
        << "running"
        << ""
        << "Gravenmoor is already running from this folder. Try the settings once it has ended.";
    QTest::newRow("the save is cancelled") << "cancelled"
                                           << ""
                                           << "";
#ifndef Q_OS_WIN // where a folder's read-only flag keeps nothing out
    QTest::newRow("a read-only game folder") << "read-only folder"
                                             << "Unable to write to %1/options_try.bak."
                                             << "";
#endif
    QTest::newRow("a read-only options.ini") << "read-only options.ini"
                                             << "Unable to write to %1/options.ini."
                                             << "";
}

void TestTunerGameTrial::refusedBeforeAnythingIsWritten() {
    QFETCH(QString, why);
    QFETCH(QString, error);
    QFETCH(QString, message);
    TryWindow w;
    const AsPlayer player(w.env.root());
    // Read and execute rights still let the files be listed and opened, but no new file can be
    // created, so writing the record already fails.
    if (why == "read-only folder")
        QVERIFY(QFile::setPermissions(w.game, QFile::ReadOwner | QFile::ExeOwner));
    // Only the file is read-only here. The record can be created in the folder, so it has to be
    // removed again when the save fails.
    if (why == "read-only options.ini")
        QVERIFY(QFile::setPermissions(w.optionsPath(), QFile::ReadOwner));
    if (why == "no gm.exe")
        QFile::remove(w.game + "/gm.exe");
    w.services.gameRuns = why == "running";
    if (why == "cancelled") {
        // Another program wrote options.ini since the load; the save asks, and is cancelled.
        writeBytes(w.optionsPath(), before + "\r\n");
        w.services.confirmAnswers.push_back(Answer::Cancel);
    }
    // Taken after the row's own preparations and just before the click, so that any difference is
    // the work of the refused try.
    const auto files = snapshot(w.game);
    w.clickButton("btnTry");

    auto after = snapshot(w.game);
    // What a failed save leaves is the save's (as Save and exit leaves it).
    if (why == "read-only options.ini") {
        // Only the save's own two files are left out of the comparison; a leftover options_try.bak
        // would still fail it. Removing a name that is not in the map does nothing.
        after.remove("options_tmp.bak");
        after.remove("options_backup.bak");
    }
    QCOMPARE(after, files);
    // Gives the write right back, without which the files in the folder could not be deleted
    // afterwards.
    QFile::setPermissions(w.game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(w.services.watchedStarts.isEmpty());
    QVERIFY(!w.held());
    QStringList errors;
    for (const FakeServices::Error& shown : w.services.errors)
        errors << shown.text;
    // Whole lists are compared, so a second error fails the test as well as a wrong one. For
    // "running" this expects no errors and exactly one message below.
    QCOMPARE(errors, error.isEmpty() ? QStringList() : QStringList{error.arg(w.game)});
    QCOMPARE(w.services.messages, message.isEmpty() ? QStringList() : QStringList{message});
}

void TestTunerGameTrial::gameThatCannotStartLeavesTheFileAsItWas() {
    TryWindow w;
    // The %1 is meant literally here and is expected unchanged below: the services' text has to
    // reach the player as it is, without being used as a pattern again.
    w.services.watchedStartError = QStringLiteral("Cannot start %1/gm.exe: Exec format error.");
    w.clickButton("btnTry");
    QCOMPARE(w.services.errors.size(), 1);
    QCOMPARE(w.services.errors[0].text,
             QStringLiteral("Cannot start %1/gm.exe: Exec format error."));
    // The settings are saved before the game is started, so a failed start has to put the old
    // bytes back and remove the record.
    QCOMPARE(readBytes(w.optionsPath()), before);
    QVERIFY(!QFile::exists(w.record()));
    QVERIFY(!w.held());
    // The settings shown stay, to be saved or tried again, and closing asks about them.
    QCOMPARE(music(w)->value(), 70);
    w.clickButton("Button2");
    QCOMPARE(w.services.confirmations.size(), 1);
    QCOMPARE(w.services.confirmations[0].text, QStringLiteral("Save the changes to options.ini?"));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTunerGameTrial)
#include "test_tuner_game_trial.moc"
