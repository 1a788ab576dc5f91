// SPDX-License-Identifier: GPL-3.0-or-later
// Undo in the editor: each kind of edit and a chain of them put back byte for
// byte in the working copy and row for row in the list, then saved or closed.
#include "editor_fixture.h"
#include "layout_checks.h"
#include "screen_reader.h"

#include "profile/app_error.h"
#include "widgets/toolbar_button.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QPushButton>

namespace {

// The rows of [Movement] in the sample keymap, hotkey and action joined by a bar as the fixture's
// rows() gives them. "space|jump " keeps the blank that stands before the comment in "space=jump ;
// hold to jump further", so the string must not be trimmed here.
const QStringList movementRows{"w|forward", "space|jump ", "shift+a|sidestep_left"};
const QString savedMessage = QStringLiteral("GRV Keymap settings saved ok on file : default.kmp");

// Sets the index and then calls the form's change handler itself, so the list is refilled without
// relying on a signal from the box. The handler takes no argument, so the index has to be set
// first. In the sample keymap 0 is Movement, 1 Camera and 2 Cheats.
void showSection(binder::Form1& form, int index) {
    form.cmbSections->setCurrentIndex(index);
    form.cmbSectionsChange();
}

// The edits, as a player makes them in the real dialog and boxes.
void addShiftFJump(EditorFixture& fixture) {
    // The script has to be in place before the toolbar click below: that click opens the dialog,
    // the script works it, and the click returns once the dialog is closed.
    fixture.script = [](binder::Form2& dialog) {
        QTest::mouseClick(dialog.btnShift, Qt::LeftButton);
        clickRowNamed(dialog.ListBox1, "F");
        // The blank in front belongs to the row's text in the dialog's action list; the keymap
        // gets shift+f=jump without it.
        clickRowNamed(dialog.lstHotkeys, " jump");
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    };
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
}

// The row is clicked first because the modify button works on the chosen binding. The script picks
// only an action, so the hotkey stays the one the dialog opened with.
void changeTo(EditorFixture& fixture, const QString& hotkey, const QString& action) {
    clickRowNamed(fixture.form->lstHotkeys, hotkey);
    // The action is captured by value: the script is stored in the fixture and outlives this
    // function's parameters.
    fixture.script = [action](binder::Form2& dialog) {
        clickRowNamed(dialog.lstHotkeys, action);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    };
    QTest::mouseClick(fixture.form->ToolbarButton973, Qt::LeftButton);
}

void deleteRow(EditorFixture& fixture, const QString& hotkey) {
    clickRowNamed(fixture.form->lstHotkeys, hotkey);
    // The answer is queued before the click, since the question comes up while the click is still
    // being handled.
    fixture.services.confirmAnswers.push_back(Answer::Ok);
    QTest::mouseClick(fixture.form->ToolbarButton974, Qt::LeftButton);
}

// Binds a hotkey that is already in use, through the dialog's "Take it" button (Button3) instead
// of OK. The section that gains the binding is the one shown in the editor.
void take(EditorFixture& fixture, const QStringList& toggles, const QString& key,
          const QString& action) {
    fixture.script = [=](binder::Form2& dialog) {
        // Only "Ctrl" and "Alt" are meant here: a name other than "Ctrl" presses the Alt button.
        for (const QString& toggle : toggles)
            QTest::mouseClick(toggle == "Ctrl" ? dialog.btnCtrl : dialog.btnAlt, Qt::LeftButton);
        clickRowNamed(dialog.ListBox1, key);
        clickRowNamed(dialog.lstHotkeys, action);
        QTest::mouseClick(dialog.Button3, Qt::LeftButton);
    };
    // Button3 asks before it takes the hotkey, so a Yes must be waiting when the script presses
    // it.
    fixture.services.confirmAnswers.push_back(Answer::Yes);
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
}

// Maps the kinds named in undoOfEachKind_data to real edits, made with Movement shown. KeyPad+ is
// bound in Camera and W in Movement itself, which gives the two kinds of take. An unknown name
// aborts the run, so a misspelt row cannot pass for an edit.
void edit(EditorFixture& fixture, const QString& kind) {
    if (kind == "add")
        addShiftFJump(fixture);
    else if (kind == "change")
        changeTo(fixture, "space", " climb");
    else if (kind == "delete")
        deleteRow(fixture, "space");
    else if (kind == "take from another section")
        take(fixture, {}, "KeyPad+", " climb");
    else if (kind == "take from this section")
        take(fixture, {}, "W", " backward");
    else
        qFatal("unknown edit %s", qPrintable(kind));
}

// Three ways to the same undo: the mouse on the button, the shortcut, and, for other names such as
// "reader", a press through the accessibility interface.
void undo(binder::Form1& form, const QString& how) {
    if (how == "button") {
        QTest::mouseClick(form.ToolbarButton976, Qt::LeftButton);
    } else if (how == "ctrl+z") {
        // Qt delivers a window's shortcut only while that window is active, and activation comes
        // from the window system with a delay, so it is waited for before the keys are sent.
        form.activateWindow();
        QTRY_VERIFY(form.isActiveWindow());
        QTest::keySequence(&form, QKeySequence(QKeySequence::Undo));
        QTest::qWait(250); // the shortcut clicks the button, animated
    } else {
        screenReader::press(form.ToolbarButton976);
    }
}

} // namespace

// The first three tests work on KeymapWorkingCopy directly, with a game folder and fake services,
// and compare bytes on disk. The others go through the editor's window with EditorFixture. Each
// test builds its own environment, so they can run alone or in another order.
class TestEditorUndo : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this once before the other slots, so the name is set before a working copy or
    // an editor is built.
    void initTestCase() { QApplication::setApplicationName("GRVBinder"); }
    void undoPutsBackTheBytesEachEditReplaced_data();
    void undoPutsBackTheBytesEachEditReplaced();
    void undoRefusesAWorkingCopyChangedElsewhere();
    void aTakeThatCannotBeWrittenChangesNothing();
    void undoOfEachKind_data();
    void undoOfEachKind();
    void undoOfAChainThenSaveAndExit();
    void undoShowsTheSectionOfTheEdit();
    void undoButtonLayout();
};

// Files where writing the old value back would not give the old bytes.
void TestEditorUndo::undoPutsBackTheBytesEachEditReplaced_data() {
    QTest::addColumn<QByteArray>("keymap");
    // The edit holds the operation's name and then its arguments in the order of the call:
    // section, hotkey and action, or for a take the section it leaves, the hotkey, the section it
    // goes to and the action.
    QTest::addColumn<QStringList>("edit");
    // The new binding needs a line end written after "w=forward" before it can stand on its own
    // line, and the undo has to remove that line end too.
    QTest::newRow("add to a last line without its end")
        << QByteArray("[A]\r\nw=forward") << QStringList{"add", "A", "x", "jump"};
    // The old line has one blank before the equals sign, two after it, quotes, and two blanks at
    // its end. None of these can be worked out from the pair space and jump.
    QTest::newRow("change of a quoted value with a comment and blanks")
        << QByteArray("[A]\r\nspace =  \"jump\" ; far  \r\nw=forward\r\n")
        << QStringList{"change", "A", "space", "climb"};
    // If the line goes together with its LF, the CR after [A] meets the LF of the empty line and
    // the two read as a single CRLF: "[A]\r\nx=jump\n". Line numbers counted after the deletion
    // would then point elsewhere.
    QTest::newRow("delete between a lone CR and an empty LF line")
        << QByteArray("[A]\rw=forward\n\nx=jump\n") << QStringList{"delete", "A", "w"};
    // w and W are the same key in different case. Adding w again would put it at the end of the
    // section, behind W=climb, and not back in front of x.
    QTest::newRow("delete of a duplicate key's first line")
        << QByteArray("[A]\r\nw=forward\r\nx=jump\r\nW=climb\r\n")
        << QStringList{"delete", "A", "w"};
    // A take changes two places, the line that leaves [B] and the one that [A] gains, and a single
    // splice has to cover both. The mark and the two-byte letter show up any shift between
    // characters and bytes.
    QTest::newRow("take between sections, UTF-8 with a mark")
        << QByteArray("\xEF\xBB\xBF[A]\r\nw=forward\r\n[B]\r\nk=zo\xC3\xB6m\r\nj=jump\r\n")
        << QStringList{"take", "B", "k", "A", "climb"};
}

void TestEditorUndo::undoPutsBackTheBytesEachEditReplaced() {
    QFETCH(QByteArray, keymap);
    QFETCH(QStringList, edit);
    TestEnvironment env;
    GameFolder game(env, keymap);
    FakeServices services;
    KeymapWorkingCopy copy(services);
    copy.Open();
    const QByteArray before = copy.contents();
    // Opening must give the bytes unaltered; otherwise the comparison after the undo could not
    // tell a change made by opening from one left by the undo.
    QCOMPARE(before, keymap);
    if (edit[0] == "add")
        copy.Add(edit[1], edit[2], edit[3]);
    else if (edit[0] == "change")
        copy.Change(edit[1], edit[2], edit[3]);
    else if (edit[0] == "delete")
        copy.Delete(edit[1], edit[2]);
    else
        copy.Take(edit[1], edit[2], edit[3], edit[4]);
    // Read from the disk and not from the copy, so the splice is built from what was really
    // written.
    const QByteArray after = readBytes(game.workingPath());
    // An edit that did nothing would let the undo pass without having put anything back.
    QVERIFY(after != before);
    copy.undo(ByteSplice::between(before, after));
    QCOMPARE(readBytes(game.workingPath()), keymap);
    // With the opened bytes back, the copy counts as unchanged, even though an edit and its undo
    // have gone through it.
    QVERIFY(!copy.hasChanges());
}

// The splice describes the file as it was right after x=jump was added. The file is then replaced
// by one without that line and with an [Other] section, so the undo has to throw and leave the
// newer bytes alone.
void TestEditorUndo::undoRefusesAWorkingCopyChangedElsewhere() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    KeymapWorkingCopy copy(services);
    copy.Open();
    const QByteArray before = copy.contents();
    copy.Add("Movement", "x", "jump");
    const ByteSplice added = ByteSplice::between(before, copy.contents());
    const QByteArray elsewhere = sampleKeymap() + "[Other]\r\ny=climb\r\n";
    // Written straight to the disk, past the copy, as another program would do it.
    writeBytes(game.workingPath(), elsewhere);
    QVERIFY_THROWS_EXCEPTION(AppError, copy.undo(added));
    QCOMPARE(readBytes(game.workingPath()), elsewhere);
}

// The deletion gathered before the refused write goes with it, and the
// writes after it reach the disk again.
void TestEditorUndo::aTakeThatCannotBeWrittenChangesNothing() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    KeymapWorkingCopy copy(services);
    copy.Open();
    // The line break inside the action is what gets the write refused: written out, it would turn
    // into a second line, x=y.
    QVERIFY_THROWS_EXCEPTION(AppError, copy.Take("Camera", "keypad+", "Movement", "jump\r\nx=y"));
    QCOMPARE(readBytes(game.workingPath()), sampleKeymap());
    copy.Add("Cheats", "x", "climb");
    // [Cheats] is the last section, so the new line simply ends the file. If the deletion of
    // keypad+ were still pending, this write would carry it out and the zoom_in line would be
    // gone.
    QCOMPARE(readBytes(game.workingPath()), sampleKeymap() + "x=climb\r\n");
}

// Kinds and ways are paired, not crossed: each way of undoing occurs at least once over the five
// kinds of edit.
void TestEditorUndo::undoOfEachKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("selected"); // the row selected after the undo
    QTest::addColumn<QString>("told");     // what the undo says it did
    // Where no row is back, the one before the row that went stays selected.
    QTest::newRow("add, button") << "add"
                                 << "button"
                                 << "shift+a|sidestep_left"
                                 << "Undone: shift+f no longer bound in [Movement].";
    QTest::newRow("change, ctrl+z") << "change"
                                    << "ctrl+z"
                                    << "space|jump "
                                    << "Undone: space back to jump in [Movement].";
    QTest::newRow("delete, screen reader") << "delete"
                                           << "reader"
                                           << "space|jump "
                                           << "Undone: space back to jump in [Movement].";
    // The message names both halves of the take: the binding that returns to Camera and the one
    // that leaves Movement.
    QTest::newRow("take from another section, ctrl+z")
        << "take from another section"
        << "ctrl+z"
        << "shift+a|sidestep_left"
        << "Undone: keypad+ back to zoom_in in [Camera], keypad+ no longer bound in [Movement].";
    // The same hotkey goes and comes back within one section, so a single "back to" is said and
    // w=backward is not mentioned.
    QTest::newRow("take from this section, button") << "take from this section"
                                                    << "button"
                                                    << "w|forward"
                                                    << "Undone: w back to forward in [Movement].";
}

void TestEditorUndo::undoOfEachKind() {
    QFETCH(QString, kind);
    QFETCH(QString, how);
    QFETCH(QString, selected);
    QFETCH(QString, told);
    EditorFixture fixture;
    binder::Form1& form = *fixture.form;
    QCOMPARE(screenReader::name(form.ToolbarButton976), QStringLiteral("Undo"));
    QVERIFY(!form.ToolbarButton976->isEnabled());
    edit(fixture, kind);
    QVERIFY(readBytes(fixture.game.workingPath()) != sampleKeymap());
    QVERIFY(form.ToolbarButton976->isEnabled());

    undo(form, how);
    QCOMPARE(readBytes(fixture.game.workingPath()), sampleKeymap());
    QCOMPARE(fixture.rows(), movementRows);
    const int current = form.lstHotkeys->currentRow();
    // Being current and being selected are separate states in a Qt list. A row that is current but
    // not selected gives an empty string here and fails the comparison.
    QCOMPARE(current >= 0 && form.lstHotkeys->item(current)->isSelected()
                 ? fixture.rows().at(current)
                 : QString(),
             selected);
    // Asked of the accessible object, so this is the state a screen reader gets.
    QVERIFY(screenReader::accessible(form.ToolbarButton976)->state().disabled);
    QCOMPARE(screenReader::announced(&form), told);
    // Another undo has nothing to put back, and says so.
    undo(form, "ctrl+z");
    QCOMPARE(readBytes(fixture.game.workingPath()), sampleKeymap());
    QCOMPARE(fixture.rows(), movementRows);
    // The button is disabled by now, yet the shortcut must still be answered.
    QCOMPARE(screenReader::announced(&form), QStringLiteral("Nothing to undo."));

    // All undone: closing asks nothing.
    const qsizetype asked = fixture.services.confirmations.size();
    form.close();
    QVERIFY(!form.isVisible());
    QCOMPARE(fixture.services.confirmations.size(), asked);
    // The edits and their undo went to the working copy; the game's own keymap is touched only by
    // saving.
    QCOMPARE(readBytes(fixture.game.keymapPath()), sampleKeymap());
    QVERIFY(fixture.services.errors.isEmpty());
}

// Takes a snapshot of the working copy after each of four edits, then undoes three of them, newest
// first, and compares each result with the matching snapshot. states[0] is the opened file,
// states[1] follows the add, [2] the change, [3] the delete and [4] the take.
void TestEditorUndo::undoOfAChainThenSaveAndExit() {
    EditorFixture fixture;
    binder::Form1& form = *fixture.form;
    QList<QByteArray> states{readBytes(fixture.game.workingPath())};
    addShiftFJump(fixture);
    states << readBytes(fixture.game.workingPath());
    changeTo(fixture, "space", " climb");
    states << readBytes(fixture.game.workingPath());
    showSection(form, 1);
    // The row shows the pound sign as a character, while the sample file holds it as the single
    // byte A3.
    deleteRow(fixture, QStringLiteral("\u00A3"));
    states << readBytes(fixture.game.workingPath());
    take(fixture, {"Ctrl", "Alt"}, "F", " camera_mode");
    states << readBytes(fixture.game.workingPath());
    // The five snapshots must all differ, or an undo that did nothing could still match the next
    // one.
    QCOMPARE(QSet<QByteArray>(states.begin(), states.end()).size(), 5);
    // ctrl+alt+f was bound to toggle_avatar_fly in [Cheats]; the take moves it to the end of
    // [Camera], the section shown.
    QCOMPARE(fixture.rows(), (QStringList{"keypad+|zoom_in", "ctrl+alt+f|camera_mode"}));

    undo(form, "ctrl+z"); // the take
    QCOMPARE(readBytes(fixture.game.workingPath()), states[3]);
    QCOMPARE(fixture.rows(), QStringList{"keypad+|zoom_in"});
    undo(form, "button"); // the delete
    QCOMPARE(readBytes(fixture.game.workingPath()), states[2]);
    QCOMPARE(fixture.rows(), (QStringList{"\u00A3|take_screenshot", "keypad+|zoom_in"}));
    // The deleted row returns to its old place at the top, not to the end, and is chosen again.
    QCOMPARE(form.lstHotkeys->currentRow(), 0);
    undo(form, "reader"); // the change, in the section it was made in
    QCOMPARE(form.cmbSections->currentText(), QStringLiteral("Movement"));
    QCOMPARE(readBytes(fixture.game.workingPath()), states[1]);
    // shift+f stays: the add was the first edit and has not been undone.
    QCOMPARE(fixture.rows(), movementRows + QStringList{"shift+f|jump"});
    QCOMPARE(form.lstHotkeys->currentRow(), 1);
    QVERIFY(form.ToolbarButton976->isEnabled());

    QTest::mouseClick(form.ToolbarButton971, Qt::LeftButton);
    QCOMPARE(fixture.services.messages, QStringList{savedMessage});
    QCOMPARE(fixture.services.terminateRequests, 1);
    // What is saved is the sample with only shift+f=jump added. The comment behind space=jump and
    // ctrl+alt+f in [Cheats] are back, with no trace of the three undone edits.
    QCOMPARE(readBytes(fixture.game.keymapPath()),
             QByteArray("; key bindings\r\n"
                        "[Movement]\r\n"
                        "w=forward\r\n"
                        "space=jump ; hold to jump further\r\n"
                        "shift+a=sidestep_left\r\n"
                        "shift+f=jump\r\n"
                        "\r\n"
                        "[Camera]\r\n"
                        "\xA3=take_screenshot\r\n"
                        "keypad+=zoom_in\r\n"
                        "\r\n"
                        "[Cheats]\r\n"
                        "ctrl+alt+f=toggle_avatar_fly\r\n"));
}

// Undone from another section, an edit shows its own section as it now is.
void TestEditorUndo::undoShowsTheSectionOfTheEdit() {
    EditorFixture fixture;
    binder::Form1& form = *fixture.form;
    deleteRow(fixture, "w");
    // Index 2 is Cheats, which has nothing to do with the deletion, so the undo has to switch the
    // section by itself.
    showSection(form, 2);
    undo(form, "ctrl+z");
    QCOMPARE(form.cmbSections->currentText(), QStringLiteral("Movement"));
    QCOMPARE(fixture.rows(), movementRows);
    QCOMPARE(form.lstHotkeys->currentRow(), 0);
    QCOMPARE(readBytes(fixture.game.workingPath()), sampleKeymap());
}

// The toolbar keeps the window's size and its buttons apart (real frames in
// the x11 run), Undo among the edits and announced with its shortcut.
void TestEditorUndo::undoButtonLayout() {
    EditorFixture fixture;
    binder::Form1& form = *fixture.form;
    QCOMPARE(form.size(), QSize(475, 290));
    checkControlsApart(form, form);
    QCOMPARE(form.ToolbarButton976->geometry().top(), form.ToolbarButton972->geometry().top());
    // QRect's right() is the last column inside the rectangle, so these strict comparisons mean
    // that the buttons share no column. Undo stands between ToolbarButton974 and ToolbarButton975.
    QVERIFY(form.ToolbarButton976->geometry().left() > form.ToolbarButton974->geometry().right());
    QVERIFY(form.ToolbarButton976->geometry().right() < form.ToolbarButton975->geometry().left());
    QCOMPARE(form.ToolbarButton976->shortcut(), QKeySequence(QKeySequence::Undo));
    // The shortcut is in the accessible description, apart from the name, which stays "Undo".
    QCOMPARE(screenReader::accessible(form.ToolbarButton976)->text(QAccessible::Description),
             QStringLiteral("Ctrl+Z"));
}

QTEST_MAIN(TestEditorUndo)
#include "test_editor_undo.moc"
