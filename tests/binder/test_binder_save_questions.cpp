// SPDX-License-Identifier: GPL-3.0-or-later
// Save & exit asks first when the game runs from the folder and when
// default.kmp was changed by another program since the editor opened it; the
// line about the keymap the game reads. Each answer with the files compared
// byte for byte, then the questions through the real boxes and keyboard.

#include "atomic_file_hooks.h"
#include "editor_fixture.h"
#include "real_boxes.h"
#include "running_game.h"

#include "widgets/toolbar_button.h"

#include <cstdio>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QWindow>
#include <utility>

namespace {

// Drives the editor through an edit and a save, with the answers to its questions lined up
// beforehand, and compares what was asked and what was written with what those answers call for.
// The edit lands in the working copy, whose bytes then serve as the expected result of a save,
// while a refusal must leave default.kmp as it was and the window open. Most of the tests answer
// through the fake services of EditorFixture; the last uses real boxes, key presses and a started
// process. Answers must be queued in the order in which the questions come, and before the click
// or the closing that raises them.
const QString gameQuestion = QStringLiteral(
    "Gravenmoor is running. Changes saved now may be overwritten when it ends. Save anyway?");
const QString changedQuestion = QStringLiteral("default.kmp was changed by another program since "
                                               "this editor opened it. Replace it with your "
                                               "keymap?");
const QString closeQuestion = QStringLiteral("Save the changes to default.kmp?");
const QString savedMessage = QStringLiteral("GRV Keymap settings saved ok on file : default.kmp");
// Differs from both the sample keymap and the edited one, so a comparison tells whose bytes
// default.kmp holds.
const QByteArray theirs("[Movement]\r\nw=walk\r\n");

// Edits through the form's keymap, without the hotkey dialog. Tests read the working copy straight
// after this call and take its bytes as the edited keymap, so Add has to have written them by the
// time it returns.
void addBinding(EditorFixture& fixture) {
    fixture.form->keymap().Add(QStringLiteral("Movement"), QStringLiteral("shift+j"),
                               QStringLiteral("jump"));
}

} // namespace

class TestBinderSaveQuestions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("GRVBinder")); }
    void gameRunning_data();
    void gameRunning();
    void changedByAnotherProgram_data();
    void changedByAnotherProgram();
    void writtenByAnotherProgramAtTheLastInstant_data();
    void writtenByAnotherProgramAtTheLastInstant();
    void lineAboutTheKeymapTheGameUses_data();
    void lineAboutTheKeymapTheGameUses();
    void realBoxesAnsweredByTheKeyboard();
};

void TestBinderSaveQuestions::gameRunning_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("byClosing"); // the Yes of the close question
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    // No question is expected here, so the queued No should stay unused; the check on the number
    // of confirmations catches a question asked all the same.
    QTest::newRow("not running") << false << false << int(Answer::No) << true;
    QTest::newRow("running, yes") << true << false << int(Answer::Yes) << true;
    QTest::newRow("running, no") << true << false << int(Answer::No) << false;
    QTest::newRow("closing, running, yes") << true << true << int(Answer::Yes) << true;
    QTest::newRow("closing, running, no") << true << true << int(Answer::No) << false;
}

// Saving by the button and by closing share one set of expectations, which differ by the close
// question alone. In the row "closing, running, no" two questions are asked, default.kmp keeps the
// sample bytes, nothing asks to terminate and the window stays.
void TestBinderSaveQuestions::gameRunning() {
    QFETCH(bool, running);
    QFETCH(bool, byClosing);
    QFETCH(int, answer);
    QFETCH(bool, saved);
    EditorFixture fixture;
    addBinding(fixture);
    const QByteArray edited = readBytes(fixture.game.workingPath());
    fixture.services.gameRuns = running;
    // The close question comes before the one about the game, so its Yes is queued first.
    if (byClosing)
        fixture.services.confirmAnswers.push_back(Answer::Yes);
    fixture.services.confirmAnswers.push_back(Answer(answer));
    if (byClosing)
        fixture.form->close();
    else
        QTest::mouseClick(fixture.form->ToolbarButton971, Qt::LeftButton);

    QVERIFY(fixture.services.errors.isEmpty());
    // The list must hold the folder exactly once in each row: the game is looked for even when it
    // is not running, and closing does not look twice.
    QCOMPARE(fixture.services.gameChecks, QStringList{fixture.game.path});
    QStringList asked;
    if (byClosing)
        asked << closeQuestion;
    if (running)
        asked << gameQuestion;
    // Compared before the loop, since a failed QCOMPARE returns and so keeps the loop from
    // indexing past the end of the confirmations.
    QCOMPARE(fixture.services.confirmations.size(), asked.size());
    for (int i = 0; i < asked.size(); ++i)
        QCOMPARE(fixture.services.confirmations[i].text, asked[i]);
    if (running)
        QCOMPARE(fixture.services.confirmations.last().buttons, ConfirmButtons::YesNo);
    QCOMPARE(readBytes(fixture.game.keymapPath()), saved ? edited : sampleKeymap());
    // The working copy keeps the edit whatever the answer, so a No to saving loses no work.
    QCOMPARE(readBytes(fixture.game.workingPath()), edited);
    QCOMPARE(fixture.services.messages, saved ? QStringList{savedMessage} : QStringList());
    QCOMPARE(fixture.services.terminateRequests, saved ? 1 : 0);
    if (!saved)
        QVERIFY(fixture.form->isVisible());
}

void TestBinderSaveQuestions::changedByAnotherProgram_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer");
    // Three changes with two answers each give six rows; the row below makes seven.
    for (const char* change : {"rewritten", "removed", "created"}) {
        QTest::addRow("%s, yes", change) << change << int(Answer::Yes);
        QTest::addRow("%s, no", change) << change << int(Answer::No);
    }
    // Pairs an answer of No with a save that must happen: writing equal bytes does not count as a
    // change, so the editor has to go by the content and not by the fact of a write.
    QTest::newRow("same bytes written again") << "same" << int(Answer::No);
}

void TestBinderSaveQuestions::changedByAnotherProgram() {
    QFETCH(QString, change);
    QFETCH(int, answer);
    // "created": only an earlier run's working copy was there at the start.
    const bool created = change == QLatin1String("created");
    // The empty QByteArray() is null, so GameFolder writes no default.kmp. The working copy has to
    // be written in prepare, which runs before the window is created; later would be too late for
    // the editor to find it at its start.
    EditorFixture fixture(created ? QByteArray() : sampleKeymap(), [&](const GameFolder& game) {
        if (created)
            writeBytes(game.workingPath(), sampleKeymap());
    });
    addBinding(fixture);
    const QByteArray edited = readBytes(fixture.game.workingPath());
    if (change == QLatin1String("removed"))
        QVERIFY(QFile::remove(fixture.game.keymapPath()));
    else if (change == QLatin1String("same"))
        writeBytes(fixture.game.keymapPath(), sampleKeymap());
    else
        writeBytes(fixture.game.keymapPath(), theirs);
    // Taken after the other program's change, because a refused save must leave that state and not
    // the sample the editor opened.
    const QByteArray before = readBytes(fixture.game.keymapPath());
    fixture.services.confirmAnswers.push_back(Answer(answer));
    QTest::mouseClick(fixture.form->ToolbarButton971, Qt::LeftButton);

    QVERIFY(fixture.services.errors.isEmpty());
    const bool asked = change != QLatin1String("same");
    QCOMPARE(fixture.services.confirmations.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(fixture.services.confirmations[0].text, changedQuestion);
        QCOMPARE(fixture.services.confirmations[0].buttons, ConfirmButtons::YesNo);
    }
    // "same" with No gives asked false and so saved true; "rewritten" with No gives asked true and
    // saved false.
    const bool saved = !asked || Answer(answer) == Answer::Yes;
    QCOMPARE(readBytes(fixture.game.keymapPath()), saved ? edited : before);
    // Comparing bytes need not tell a missing file from an empty one, so existence is checked as
    // well: after "removed" and No, default.kmp must still be missing.
    QCOMPARE(QFileInfo::exists(fixture.game.keymapPath()),
             saved || change != QLatin1String("removed"));
    QCOMPARE(readBytes(fixture.game.workingPath()), edited);
    QCOMPARE(fixture.services.terminateRequests, saved ? 1 : 0);
    if (!saved)
        QVERIFY(fixture.form->isVisible());
}

void TestBinderSaveQuestions::writtenByAnotherProgramAtTheLastInstant_data() {
    // The step is carried as an int and compared with int(reached) in the hook.
    QTest::addColumn<int>("point"); // where in the replace the other program writes
    QTest::addColumn<int>("answer");
    for (const auto& [name, point] :
         {std::pair{"before the turn", ReplaceStep::Synced},
          std::pair{"between the check and the swap", ReplaceStep::Checked}}) {
        QTest::addRow("%s, yes", name) << int(point) << int(Answer::Yes);
        QTest::addRow("%s, no", name) << int(point) << int(Answer::No);
    }
}

// After every question, an instant before default.kmp is replaced: that
// write is asked about like any other, never replaced unseen.
void TestBinderSaveQuestions::writtenByAnotherProgramAtTheLastInstant() {
    QFETCH(int, point);
    QFETCH(int, answer);
    EditorFixture fixture;
    addBinding(fixture);
    const QByteArray edited = readBytes(fixture.game.workingPath());
    const QString keymap = fixture.game.keymapPath();
    bool wrote = false;
    setReplaceStepHook([&](ReplaceStep reached) {
        // Writes once only. After a Yes the replace may pass the same step again, and a second
        // write there would be a new change, which would call for a second question where one is
        // expected.
        if (int(reached) != point || wrote)
            return;
        wrote = true;
        // A complete file of its own renamed over it, as programs save.
        writeBytes(keymap + ".theirs", theirs);
        // On Linux std::rename replaces an existing target in one step, while QFile::rename
        // refuses one. A failed QCOMPARE leaves just the lambda, but the test is still marked as
        // failed.
        QCOMPARE(std::rename(QFile::encodeName(keymap + ".theirs").constData(),
                             QFile::encodeName(keymap).constData()),
                 0);
    });
    fixture.services.confirmAnswers.push_back(Answer(answer));
    QTest::mouseClick(fixture.form->ToolbarButton971, Qt::LeftButton);
    // The hook refers to locals of this test, so it is cleared before the checks, any of which may
    // return early.
    setReplaceStepHook({});

    QVERIFY(wrote);
    QVERIFY(fixture.services.errors.isEmpty());
    QCOMPARE(fixture.services.confirmations.size(), 1);
    QCOMPARE(fixture.services.confirmations[0].text, changedQuestion);
    const bool saved = Answer(answer) == Answer::Yes;
    // After No the file holds the other program's bytes, not the sample the editor opened:
    // refusing must not restore the older content either.
    QCOMPARE(readBytes(keymap), saved ? edited : theirs);
    QCOMPARE(fixture.services.messages, saved ? QStringList{savedMessage} : QStringList());
    QCOMPARE(fixture.services.terminateRequests, saved ? 1 : 0);
    // Neither answer may leave a file beginning with .default.kmp behind. QDir::Hidden is needed
    // for names that start with a dot to be listed.
    QCOMPARE(QDir(fixture.game.path).entryList({".default.kmp*"}, QDir::Files | QDir::Hidden),
             QStringList());
}

void TestBinderSaveQuestions::lineAboutTheKeymapTheGameUses_data() {
    QTest::addColumn<QByteArray>("options"); // %1: the game folder; null: no options.ini
    QTest::addColumn<QString>("uses");       // %1 as above; empty: no line
    const auto keymap = [](const char* value) {
        return "[Interface]\r\nCurrent_Keymap=" + QByteArray(value) + "\r\n";
    };
    QTest::newRow("no options.ini") << QByteArray() << "";
    QTest::newRow("no Current_Keymap") << QByteArray("[Interface]\r\n") << "";
    QTest::newRow("empty") << keymap("") << "";
    QTest::newRow("default.kmp") << keymap("default.kmp") << "";
    // Neither the blanks around the value nor its case makes it another keymap, so no line is due.
    QTest::newRow("in other case") << keymap("  DEFAULT.KMP ") << "";
    QTest::newRow("a path to it") << keymap("%1/default.kmp") << "";
    QTest::newRow("a relative Windows path to it") << keymap(".\\Default.kmp") << "";
    QTest::newRow("its drive path in the prefix") << keymap("c:\\GRAVENMOOR\\default.kmp") << "";
    QTest::newRow("another name") << keymap("wine.kmp") << "wine.kmp";
    // The same file name in another folder is another file, and the line must then show the value
    // in full, as the bare name would read like the file being edited.
    QTest::newRow("another folder's default.kmp")
        << keymap("%1/keys/default.kmp") << "%1/keys/default.kmp";
    QTest::newRow("a drive path elsewhere")
        << keymap("C:\\Keys\\default.kmp") << "C:\\Keys\\default.kmp";
}

void TestBinderSaveQuestions::lineAboutTheKeymapTheGameUses() {
    QFETCH(QByteArray, options);
    QFETCH(QString, uses);
    QString game;
    EditorFixture fixture(sampleKeymap(), [&](const GameFolder& g) {
        game = g.path;
        // The sandbox is the game's Wine prefix, its drive C: the sandbox itself,
        // so the game folder is C:\Gravenmoor.
        const QString prefix = QFileInfo(g.path).path();
        writeBytes(prefix + "/system.reg", "WINE REGISTRY Version 2\n");
        QVERIFY(QDir().mkpath(prefix + "/drive_c"));
        QVERIFY(QDir().mkpath(prefix + "/dosdevices"));
        // The target is relative to dosdevices, so ".." leads to the prefix itself and not to the
        // drive_c made above. That is what makes the drive path in the rows name the game folder.
        QVERIFY(QFile::link("..", prefix + "/dosdevices/c:"));
        if (!options.isNull())
            writeBytes(g.file("options.ini"), options.replace("%1", QFile::encodeName(g.path)));
    });
    auto* line = fixture.form->findChild<QLabel*>(QStringLiteral("lblGameKeymap"));
    QVERIFY(line);
    binder::Form1& form = *fixture.form;
    // Without the line the layout must be the plain one; these sizes are the base from which the
    // growth is measured below.
    if (uses.isEmpty()) {
        QVERIFY(line->isHidden());
        QCOMPARE(form.size(), QSize(475, 290));
        QCOMPARE(form.Header1->y(), 80);
        return;
    }
    QVERIFY(line->isVisible());
    // The inner arg fills in the folder first: "%1/keys/default.kmp" becomes the full path that
    // options.ini was given. A value without %1, such as "wine.kmp", goes in unchanged.
    QCOMPARE(line->text(), QStringLiteral("The game uses %1 (Current_Keymap in options.ini); this "
                                          "editor changes default.kmp.")
                               .arg(uses.arg(game)));
    // Above the list, below the section chooser; the list keeps its size and
    // the window grows by the line.
    QVERIFY(line->geometry().top() >= form.cmbSections->geometry().bottom());
    QVERIFY(line->geometry().bottom() < form.Header1->geometry().top());
    // QRect::bottom is the last row inside the rectangle, so one more is the first row below it: a
    // header at y 80 and 20 high has bottom 99, and the list starts at 100.
    QCOMPARE(form.Header1->geometry().bottom() + 1, form.lstHotkeys->y());
    QCOMPARE(form.lstHotkeys->size(), QSize(457, 145));
    // The header's shift is the measure for the rest. If it is 20, the window must be 310 high and
    // the button must sit at 274.
    const int grown = form.Header1->y() - 80;
    QVERIFY(grown >= line->height());
    QCOMPARE(form.size(), QSize(475, 290 + grown));
    QCOMPARE(form.ToolbarButton971->y(), 254 + grown);
    QVERIFY(form.ToolbarButton971->geometry().bottom() < form.height());
    QCOMPARE(form.lstHotkeys->accessibleName(), QStringLiteral("Hotkey, Action"));

    // Editing stays on default.kmp.
    addBinding(fixture);
    QTest::mouseClick(form.ToolbarButton971, Qt::LeftButton);
    // Equal files alone could both be unedited, so the next check looks for the new binding as
    // well.
    QCOMPARE(readBytes(fixture.game.keymapPath()), readBytes(fixture.game.workingPath()));
    QVERIFY(readBytes(fixture.game.keymapPath()).contains("shift+j=jump"));
}

void TestBinderSaveQuestions::realBoxesAnsweredByTheKeyboard() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    RealBoxServices services;
    binder::Form1 form(services, [](binder::Form2&) { return int(QDialog::Rejected); });
    runGuarded(services, [&] { form.FormCreate(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    KeyboardAnswers boxes;
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    form.keymap().Add(QStringLiteral("Movement"), QStringLiteral("shift+j"),
                      QStringLiteral("jump"));
    const QByteArray edited = readBytes(game.workingPath());

    // Held by pointer so that the process can be ended and disposed of in the middle of the test,
    // before the last save.
    auto gm = std::make_unique<RunningGame>(QStringLiteral(GRV_GAME_STAND_IN), game.file("gm.exe"));
    QVERIFY(gm->started());
    // Closing: Yes to saving, and Enter, which is No, to saving while the game
    // runs; the window stays.
    boxes.press({Qt::Key_Y, Qt::Key_Return});
    // Closes through the window handle, so the request reaches the form by way of its native
    // window.
    form.windowHandle()->close();
    QCOMPARE(boxes.texts(), (QStringList{closeQuestion, gameQuestion}));
    QCOMPARE(boxes.shown[1].buttons, yesNo);
    QVERIFY(form.isVisible());
    QCOMPARE(readBytes(game.keymapPath()), sampleKeymap());

    // Changed by another program, and Enter, which is No: nothing is replaced.
    writeBytes(game.keymapPath(), theirs);
    // Y now answers the question about the game, since the button does not ask whether to save.
    // That Yes lets the save go on to the question about the change, which Enter refuses.
    boxes.press({Qt::Key_Y, Qt::Key_Return});
    QTest::mouseClick(form.ToolbarButton971, Qt::LeftButton);
    // The record of boxes runs on through the whole test: entries 0 and 1 belong to the closing, 2
    // and 3 to this click, 4 and 5 to the next.
    QCOMPARE(boxes.texts().mid(2), (QStringList{gameQuestion, changedQuestion}));
    QCOMPARE(boxes.shown[3].buttons, yesNo);
    QCOMPARE(readBytes(game.keymapPath()), theirs);
    QVERIFY(form.isVisible());
    QCOMPARE(services.terminateRequests, 0);

    // The game has ended: Yes replaces it, and the saved message is shown.
    QVERIFY(gm->end());
    gm.reset();
    // With the game gone, Y falls to the question about the change, and Enter dismisses the saved
    // message.
    boxes.press({Qt::Key_Y, Qt::Key_Return});
    QTest::mouseClick(form.ToolbarButton971, Qt::LeftButton);
    QCOMPARE(boxes.texts().mid(4), (QStringList{changedQuestion, savedMessage}));
    // These bytes were read before the two refusals, so the match also shows that neither of them
    // cost the edit.
    QCOMPARE(readBytes(game.keymapPath()), edited);
    QCOMPARE(services.terminateRequests, 1);
    QVERIFY(services.errors.isEmpty());
}

QTEST_MAIN(TestBinderSaveQuestions)
#include "test_binder_save_questions.moc"
