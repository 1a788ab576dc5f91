// SPDX-License-Identifier: GPL-3.0-or-later
// The hotkey dialog's "Free keys only" and "Take it", in the editor's real
// dialog: which keys a player is offered, and taking a hotkey in use.
#include "editor_fixture.h"
#include "hotkey_catalogue.h"
#include "layout_checks.h"
#include "screen_reader.h"

#include "widgets/toolbar_button.h"

#include <QAccessibleTableInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The sample keymap and a section binding each modifier set once.
QByteArray everyModifierSet() {
    // The sample already binds keys without a modifier, with shift (a) and with ctrl+alt (f).
    // [Extra] adds the other five sets, so all eight combinations have a key in use. The capital Z
    // in ctrl+Z is there for the comparison that ignores case.
    return sampleKeymap() + "\r\n[Extra]\r\n"
                            "ctrl+Z=camera_mode\r\n"
                            "alt+Up=yaw_left\r\n"
                            "shift+ctrl+x=jump\r\n"
                            "shift+alt+1=climb\r\n"
                            "shift+ctrl+alt+tab=pause\r\n";
}

// Reads every item, hidden ones included, so a key that was merely hidden would still turn up in
// the comparison.
QStringList texts(const QListWidget* list) {
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    return rows;
}

// Names other than "Shift" and "Ctrl" give the Alt button.
QPushButton* toggleNamed(binder::Form2& dialog, const QString& name) {
    return name == "Shift" ? dialog.btnShift : name == "Ctrl" ? dialog.btnCtrl : dialog.btnAlt;
}

} // namespace

// Most checks run in a script that works the dialog while the click on the toolbar button is still
// being handled. A failed check there leaves only the script. Each script has to close the dialog
// for the click to return, and the checks behind the click look at what the editor and the files
// hold afterwards.
class TestFreeKeysAndTake : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName("GRVBinder"); }
    void freeKeysWithEachModifierSet_data();
    void freeKeysWithEachModifierSet();
    void aKeyLeftOutGivesWayToTheFirstFreeOne();
    void takeIt_data();
    void takeIt();
    void takeItNeedsAnAction();
    void takeItLayout();
};

// Each row gives the modifiers to press and the keys that must then be missing from the list. The
// bindings come from everyModifierSet().
void TestFreeKeysAndTake::freeKeysWithEachModifierSet_data() {
    QTest::addColumn<QStringList>("toggles");
    QTest::addColumn<QStringList>("leftOut");
    // "=" can never be stored in a key's name, ";" not at its start.
    QTest::newRow("none") << QStringList{}
                          << QStringList{"W", "Space", ";", "\u00A3", "=", "KeyPad+"};
    // With a modifier the semicolon is offered again: "shift+;" does not start with it. The equals
    // sign stays out in every row.
    QTest::newRow("shift") << QStringList{"Shift"} << QStringList{"A", "="};
    // The file has ctrl+Z and the dialog writes its hotkeys in small letters, so Z is left out
    // only if case is ignored.
    QTest::newRow("ctrl, other letter case") << QStringList{"Ctrl"} << QStringList{"Z", "="};
    QTest::newRow("alt") << QStringList{"Alt"} << QStringList{"Up", "="};
    QTest::newRow("shift ctrl") << QStringList{"Shift", "Ctrl"} << QStringList{"X", "="};
    // Alt is pressed before Shift, while the file says shift+alt+1: the order of the presses must
    // not matter.
    QTest::newRow("shift alt") << QStringList{"Alt", "Shift"} << QStringList{"1", "="};
    // This one is bound by the sample itself, as ctrl+alt+f in [Cheats].
    QTest::newRow("ctrl alt") << QStringList{"Ctrl", "Alt"} << QStringList{"F", "="};
    QTest::newRow("shift ctrl alt")
        << QStringList{"Shift", "Ctrl", "Alt"} << QStringList{"Tab", "="};
}

void TestFreeKeysAndTake::freeKeysWithEachModifierSet() {
    QFETCH(QStringList, toggles);
    QFETCH(QStringList, leftOut);
    EditorFixture fixture(everyModifierSet());
    fixture.script = [&](binder::Form2& dialog) {
        QCOMPARE(screenReader::name(dialog.chkFreeKeys), QStringLiteral("Free keys only"));
        // The full list, before the box is checked. With no modifier six keys then go, which
        // leaves 79.
        QCOMPARE(dialog.ListBox1->count(), 85);
        QTest::mouseClick(dialog.chkFreeKeys, Qt::LeftButton);
        // Toggled one by one with the box checked: the list follows each.
        for (const QString& toggle : toggles)
            QTest::mouseClick(toggleNamed(dialog, toggle), Qt::LeftButton);
        // Starts from the whole catalogue and removes the keys in use, so the comparison covers
        // the order of the keys as well as which ones are there.
        QStringList expected = HotkeyCatalogue::keyNames();
        // removeOne() fails for a name the catalogue does not have, so a misspelt key in the data
        // cannot go unnoticed.
        for (const QString& key : leftOut)
            QVERIFY(expected.removeOne(key));
        QCOMPARE(texts(dialog.ListBox1), expected);
        // What a screen reader lists is what is shown.
        QCOMPARE(screenReader::accessible(dialog.ListBox1)->tableInterface()->rowCount(),
                 int(expected.size()));
        // Every key offered passes OK.
        clickRowNamed(dialog.ListBox1, expected.last());
        QCOMPARE(dialog.lblConflict->text(), QStringLiteral("Free"));
        screenReader::toggle(dialog.chkFreeKeys);
        QCOMPARE(texts(dialog.ListBox1), HotkeyCatalogue::keyNames());
        // Unchecking fills the list up again and can move the chosen key to another row, so the
        // choice is compared by its text and not by its row number.
        QCOMPARE(dialog.ListBox1->currentItem()->text(), expected.last());
        // Closes the dialog without adding a binding; the click that opened it can then return.
        QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    };
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
    // Shows that the script ran at all; without it, the checks inside could be skipped and the
    // test would still pass.
    QCOMPARE(fixture.dialogRuns, 1);
}

// The chosen key goes when it is no longer free: the first free one takes its
// place, in the preview and in what OK adds.
void TestFreeKeysAndTake::aKeyLeftOutGivesWayToTheFirstFreeOne() {
    EditorFixture fixture(everyModifierSet());
    fixture.script = [&](binder::Form2& dialog) {
        clickRowNamed(dialog.ListBox1, "W");
        QCOMPARE(dialog.StaticText1->text(), QStringLiteral("w"));
        // w is bound in Movement, so W leaves the list and the choice falls to A, the first free
        // key without a modifier.
        screenReader::toggle(dialog.chkFreeKeys);
        QCOMPARE(dialog.ListBox1->currentItem()->text(), QStringLiteral("A"));
        QCOMPARE(dialog.StaticText1->text(), QStringLiteral("a"));
        // Shift turns the hotkey into shift+a, which is sidestep_left in Movement, so A goes as
        // well and B is next.
        screenReader::toggle(dialog.btnShift);
        QCOMPARE(dialog.ListBox1->currentItem()->text(), QStringLiteral("B"));
        // The current row and the selected row are separate in a Qt list, and the replacement has
        // to be both.
        QVERIFY(dialog.ListBox1->currentItem()->isSelected());
        QCOMPARE(dialog.StaticText1->text(), QStringLiteral("shift+b"));
        QCOMPARE(dialog.lblConflict->text(), QStringLiteral("Free"));
        clickRowNamed(dialog.lstHotkeys, " jump");
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    };
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
    // OK adds the key that took the place, not the W that was clicked, at the end of the section
    // shown.
    QCOMPARE(fixture.rows().last(), QStringLiteral("shift+b|jump"));
    QVERIFY(readBytes(fixture.game.workingPath())
                .contains("shift+a=sidestep_left\r\nshift+b=jump\r\n"));
}

void TestFreeKeysAndTake::takeIt_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("byReader");
    // The answer travels as a plain int, a type QtTest's data columns know without registration,
    // and takeIt() casts it back to Answer.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("told"); // what the editor says once it is back
    QTest::addColumn<QByteArray>("working");
    QTest::addColumn<QStringList>("rows");
    // The rows of [Movement] before the take, which a No must leave as they are.
    const QStringList untouched{"w|forward", "space|jump ", "shift+a|sidestep_left"};
    // The line keypad+=zoom_in leaves [Camera], and keypad+=climb is added at the end of
    // [Movement], before the empty line that parts the sections.
    QTest::newRow("yes, from another section")
        << "KeyPad+"
        << " climb" << true << int(Answer::Yes)
        << "Remove keypad+ from [Camera] (zoom_in) and bind it to climb here?"
        << "keypad+ bound to climb in [Movement] and removed from [Camera] (zoom_in)."
        << QByteArray("; key bindings\r\n"
                      "[Movement]\r\n"
                      "w=forward\r\n"
                      "space=jump ; hold to jump further\r\n"
                      "shift+a=sidestep_left\r\n"
                      "keypad+=climb\r\n"
                      "\r\n"
                      "[Camera]\r\n"
                      "\xA3=take_screenshot\r\n"
                      "\r\n"
                      "[Cheats]\r\n"
                      "ctrl+alt+f=toggle_avatar_fly\r\n")
        << (untouched + QStringList{"keypad+|climb"});
    // Within one section the old line is removed and a new one added at the end, not altered in
    // place: space moves behind shift+a, and the comment that stood on its line goes with it.
    QTest::newRow("yes, from the section shown")
        << "Space"
        << " climb" << false << int(Answer::Yes)
        << "Remove space from [Movement] (jump) and bind it to climb here?"
        << "space bound to climb in [Movement] in place of jump."
        << QByteArray("; key bindings\r\n"
                      "[Movement]\r\n"
                      "w=forward\r\n"
                      "shift+a=sidestep_left\r\n"
                      "space=climb\r\n"
                      "\r\n"
                      "[Camera]\r\n"
                      "\xA3=take_screenshot\r\n"
                      "keypad+=zoom_in\r\n"
                      "\r\n"
                      "[Cheats]\r\n"
                      "ctrl+alt+f=toggle_avatar_fly\r\n")
        << QStringList{"w|forward", "shift+a|sidestep_left", "space|climb"};
    // After a No the file and the rows stay as they were, and the editor has nothing to say.
    QTest::newRow("no") << "KeyPad+"
                        << " climb" << false << int(Answer::No)
                        << "Remove keypad+ from [Camera] (zoom_in) and bind it to climb here?"
                        << "" << sampleKeymap() << untouched;
}

void TestFreeKeysAndTake::takeIt() {
    QFETCH(QString, key);
    QFETCH(QString, action);
    QFETCH(bool, byReader);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QString, told);
    QFETCH(QByteArray, working);
    QFETCH(QStringList, rows);
    EditorFixture fixture;
    // Queued before the dialog opens, because the question is asked while the script is pressing
    // Button3.
    fixture.services.confirmAnswers.push_back(Answer(answer));
    fixture.script = [&](binder::Form2& dialog) {
        // The button is shown only while the chosen hotkey is in use, so it has to be hidden
        // before the key is clicked and visible after.
        QVERIFY(!dialog.Button3->isVisible());
        clickRowNamed(dialog.ListBox1, key);
        QVERIFY(dialog.lblConflict->text().startsWith("In use in ["));
        QVERIFY(dialog.Button3->isVisible());
        QCOMPARE(screenReader::name(dialog.Button3), QStringLiteral("Take it"));
        clickRowNamed(dialog.lstHotkeys, action);
        if (byReader)
            screenReader::press(dialog.Button3);
        else
            QTest::mouseClick(dialog.Button3, Qt::LeftButton);
        // A Yes closes the dialog as accepted, as OK would, so the script has no button left to
        // press. The checks below are for a No, which leaves the dialog open with nothing written.
        if (Answer(answer) == Answer::Yes) {
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            return;
        }
        QVERIFY(dialog.isVisible());
        QCOMPARE(readBytes(fixture.game.workingPath()), sampleKeymap());
        // OK still refuses a hotkey in use.
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        // The refusal is a message and not a question, so the count of confirmations after the
        // click is still one.
        QCOMPARE(fixture.services.messages,
                 QStringList{"Hotkey already in use. Choose another one or delete the previous"});
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    };
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
    QCOMPARE(fixture.dialogRuns, 1);
    QCOMPARE(fixture.services.confirmations.size(), 1);
    QCOMPARE(fixture.services.confirmations[0].text, question);
    // The answers offered must be Yes and No, whichever of them the row gives.
    QCOMPARE(int(fixture.services.confirmations[0].buttons), int(ConfirmButtons::YesNo));
    QCOMPARE(readBytes(fixture.game.workingPath()), working);
    QCOMPARE(fixture.rows(), rows);
    // The take is written to the working copy; the game's keymap keeps its bytes until the player
    // saves.
    QCOMPARE(readBytes(fixture.game.keymapPath()), sampleKeymap());
    // Said in the editor, once it is the active window again.
    fixture.form->activateWindow();
    QTRY_VERIFY(fixture.form->isActiveWindow());
    // The announcement can come a little after the window is active again, so the comparison is
    // retried for a while before it fails.
    QTRY_COMPARE(screenReader::announced(fixture.form.get()), told);
}

// As OK would: with no action or a group header chosen, nothing is asked.
void TestFreeKeysAndTake::takeItNeedsAnAction() {
    EditorFixture fixture;
    fixture.script = [&](binder::Form2& dialog) {
        // W is in use, which brings up Button3; the row chosen next is a group header and not an
        // action.
        clickRowNamed(dialog.ListBox1, "W");
        clickRowNamed(dialog.lstHotkeys, ">COMBAT");
        QTest::mouseClick(dialog.Button3, Qt::LeftButton);
        QCOMPARE(fixture.services.messages, QStringList{"Select an action."});
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    };
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
    // The missing action is noticed before the player is asked, so no question appears and the
    // file is untouched.
    QVERIFY(fixture.services.confirmations.isEmpty());
    QCOMPARE(readBytes(fixture.game.workingPath()), sampleKeymap());
}

// With "Take it" shown, every control still lies within the dialog's size and
// clear of the others (real frames in the x11 run).
void TestFreeKeysAndTake::takeItLayout() {
    EditorFixture fixture;
    fixture.script = [&](binder::Form2& dialog) {
        // KeyPad+ is bound in Camera, and choosing it is what makes the extra button appear;
        // without a conflict the layout would be checked without it.
        clickRowNamed(dialog.ListBox1, "KeyPad+");
        QVERIFY(dialog.Button3->isVisible());
        // Showing the button must not make the dialog grow.
        QCOMPARE(dialog.size(), QSize(369, 345));
        checkControlsApart(dialog, dialog);
        // The controls inside Panel1 are checked separately from those placed directly in the
        // dialog.
        checkControlsApart(dialog, *dialog.Panel1);
        QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    };
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
    QCOMPARE(fixture.dialogRuns, 1);
}

QTEST_MAIN(TestFreeKeysAndTake)
#include "test_free_keys_and_take.moc"
