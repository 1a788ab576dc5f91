// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"
#include "screen_reader.h"

#include "services/file_attributes.h"
#include "services/paths.h"
#include "widgets/rich_list_box.h"
#include "widgets/toolbar_button.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QWindow>

namespace {

// The attributes the hidden working copy must still carry after a write. Tests compare the whole
// value, so a lost bit and an additional one both fail.
constexpr int hiddenSystem = DosHidden | DosSystem;
// The full text of the message a successful save leaves in the recorded messages.
const QString savedMessage = "GRV Keymap settings saved ok on file : default.kmp";

// The sample keymap after "Add new" of shift+f bound to jump in [Movement].
QByteArray withShiftFJump() {
    // The new line goes straight after the last binding of [Movement], with the CRLF ends the
    // keymap uses. Tests compare files with this result byte for byte, so a binding written
    // elsewhere in the section would fail.
    return sampleKeymap().replace("shift+a=sidestep_left\r\n",
                                  "shift+a=sidestep_left\r\nshift+f=jump\r\n");
}

// The Help button, ToolbarButton975, is left out on purpose: startProblemsAreShown expects each
// button returned here to be disabled.
QList<ToolbarButton*> editingButtons(const binder::Form1& form) {
    return {form.ToolbarButton972, form.ToolbarButton973, form.ToolbarButton974,
            form.ToolbarButton971};
}

// The user's steps in the dialog for "shift+f bound to jump".
void chooseShiftFJump(binder::Form2& dialog) {
    // This click toggles Shift, so the steps give shift+f just when the dialog opens with Shift
    // off. A dialog that kept its state from an earlier use would lose the modifier here.
    QTest::mouseClick(dialog.btnShift, Qt::LeftButton);
    // The key list shows the key as "F", while the keymap and the rows of the main window hold it
    // as "f".
    clickRowNamed(dialog.ListBox1, "F");
    // Action rows begin with a blank and group headings with ">", so the blank is part of the name
    // to look for.
    clickRowNamed(dialog.lstHotkeys, " jump");
    // Button1 accepts the dialog; Button2 is the one that cancels it.
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
}

// Drags the boundary after the header's first section to x.
void dragBoundary(QHeaderView* header, int x) {
    // Header views take mouse events on their viewport, so positions and events below are the
    // viewport's.
    QWidget* viewport = header->viewport();
    const int y = header->height() / 2;
    // The press lands on the last pixel of the first section: with the section at 0 and 100 wide
    // that is x = 99, close enough to the boundary for the header to start resizing instead of
    // taking a click on the section.
    const QPoint from(header->sectionViewportPosition(0) + header->sectionSize(0) - 1, y);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // Moves go 5 pixels at a time to the right. For x = 150 they run 104, 109 and so on to 149,
    // which is 50 from the press at 99, so a section of 100 grows to 150. A target that does not
    // fit these steps ends a few pixels short, and one left of the press gives no move at all.
    for (int step = from.x() + 5; step <= x; step += 5) {
        const QPoint to(step, y);
        // A move has no button of its own, hence NoButton, but the left one must be listed as
        // held: without it the header takes the move for hovering and gives up the resize.
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the event can live on the stack.
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(x, y));
}

// Columns of row `row` between x0 and x1 (exclusive) that hold ink, i.e. a
// pixel other than the row's fill.
int inkColumns(const QImage& image, const QRect& row, int x0, int x1) {
    // The fill is sampled in the top line near the row's right end, so that spot must be free of
    // text. Any other colour counts as ink, including the soft edges of smoothed letters.
    const QColor fill = image.pixelColor(row.right() - 1, row.top());
    int columns = 0;
    // The range must lie inside the image: a pixel outside has no valid colour, differs from the
    // fill and would count as ink.
    for (int x = x0; x < x1; ++x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (image.pixelColor(x, y) != fill) {
                ++columns;
                // One inked pixel settles the column, so the result runs from 0 to x1 - x0 however
                // tall the letters are.
                break;
            }
        }
    }
    return columns;
}

// The first and last line of row `row` between x0 and x1 (exclusive) that
// hold ink; {-1, -1} when none does.
QPair<int, int> inkLines(const QImage& image, const QRect& row, int x0, int x1) {
    // Sampled at the same spot as in inkColumns, with the same need for a blank right end.
    const QColor fill = image.pixelColor(row.right() - 1, row.top());
    QPair<int, int> lines(-1, -1);
    for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = x0; x < x1; ++x) {
            if (image.pixelColor(x, y) != fill) {
                // The first line is set once, while the last moves down with each inked line. A
                // blank line in between, as under the dot of an i, therefore does not end the
                // range.
                if (lines.first < 0)
                    lines.first = y;
                lines.second = y;
                // This leaves the scan of the columns, not that of the lines.
                break;
            }
        }
    }
    return lines;
}

// Counts the pixels that are more than half opaque. An empty image gives 0, so a picture that
// failed to load fails the same checks as one that is fully transparent.
int opaquePixels(const QImage& image) {
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 128;
    return opaque;
}

} // namespace

// Drives the main window as a player would and checks what reaches the list, the files and the
// recorded services. Each test builds its own EditorFixture, so no edits carry over. A test sets
// fixture.script, the user's part in the hotkey dialog, and queues the answers to questions before
// the click that needs them, because the dialog and the questions run inside that click. Edits go
// to the hidden working copy at once; default.kmp changes on a save, and the backup keeps the
// contents from the start.
class TestKeymapEditor : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the name is set before a window is made.
    void initTestCase() { QApplication::setApplicationName("GRVBinder"); }
    void opensOnTheFirstSection();
    void addNewWritesThenListsTheBinding();
    void addNewScrollsToTheNewRow();
    void everyUseGetsAFreshDialog();
    void modifyChangesOnlyTheAction();
    void rowsAreReadAsHotkeyAndAction();
    void commandsNeedASelectedRow();
    // Qt Test ties a slot ending in _data to the test of the same name and runs that test once for
    // each row. Renaming one without the other breaks the pair.
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void helpOpensThePageBesideTheProgram();
    void saveAndExitReplacesTheKeymap();
    void failedSaveKeepsTheWindowAndTheWorkingCopy();
    void failedWritesLeaveTheListAsItWas();
    void headerBoundaryMovesTheColumns();
    void hotkeyAndActionShareALine();
    void addNewStartsInTheSectionsGroup_data();
    void addNewStartsInTheSectionsGroup();
    void doubleClickModifiesTheAction();
    void keymapWithoutSections_data();
    void keymapWithoutSections();
    void startProblemsAreShown_data();
    void startProblemsAreShown();
    void secondEditorEditsNothing();
    void sectionChooserShowsTheChosenNameWhole();
    void sectionChangeByKeyboard();
    void commandsActOnTheRowAScreenReaderSelected();
    void closingAsksToSaveChanges_data();
    void closingAsksToSaveChanges();
    void closingLeavesTheKeymapAsItWas();
};

// Checks the window as it stands after its start, before any input.
void TestKeymapEditor::opensOnTheFirstSection() {
    EditorFixture fixture;
    binder::Form1& form = *fixture.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("GRV Keymap Editor"));
    QCOMPARE(form.size(), QSize(475, 290));
    // Equal minimum and maximum sizes mean the player cannot resize the window, so the fixed sizes
    // checked here hold as long as it is open.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.Header1->sectionSize(0), 100);
    QCOMPARE(form.Header1->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Action"));
    QCOMPARE(form.lstHotkeys->size(), QSize(457, 145));
    QVERIFY(!form.cmbSections->isEditable());
    // Lets the event loop run, so that a late layout of the chooser has happened before its width
    // is compared.
    QTest::qWait(100);
    QCOMPARE(form.cmbSections->width(), 200);
    // The frame, not only the client area, is centred (real frames in the x11 run).
    const QPoint centre = form.screen()->availableGeometry().center();
    // Retried because the window system may place the window some time after it is shown. Two
    // pixels of slack cover the rounding of both centres to whole pixels, one on each axis.
    QTRY_VERIFY((form.frameGeometry().center() - centre).manhattanLength() <= 2);
    QStringList sections;
    for (int i = 0; i < form.cmbSections->count(); ++i)
        sections << form.cmbSections->itemText(i);
    QCOMPARE(sections, (QStringList{"Movement", "Camera", "Cheats"}));
    // The blank after jump is expected: the file has "jump ; hold to jump further", and the part
    // from the semicolon is cut while the blank before it stays.
    QCOMPARE(fixture.rows(), (QStringList{"w|forward", "space|jump ", "shift+a|sidestep_left"}));
    QVERIFY(!form.lblProblem->isVisible());
    QVERIFY(fixture.services.errors.isEmpty());

    QCOMPARE(form.ToolbarButton974->accessibleName(), QStringLiteral("Delete hotkey"));
    QCOMPARE(form.ToolbarButton975->accessibleName(), QStringLiteral("Help"));
    QCOMPARE(form.ToolbarButton971->accessibleName(), QStringLiteral("Save & exit"));
    QVERIFY(form.ToolbarButton974->toolTip().isEmpty());
    // Pictures are drawn, not blank.
    const QImage icon = form.imgIcon->pixmap().toImage();
    QCOMPARE(icon.size(), QSize(33, 33));
    // 300 of the 33 x 33 = 1089 pixels is a low bar that tells a drawn icon from a blank one
    // without tying the test to the exact picture.
    QVERIFY(opaquePixels(icon) > 300);
    QVERIFY(opaquePixels(form.windowIcon().pixmap(32, 32).toImage()) > 300);
    // Here more than 60 of the 16 x 16 = 256 pixels must be opaque, about a quarter, as these
    // pictures are thin.
    for (ToolbarButton* button :
         {form.ToolbarButton971, form.ToolbarButton972, form.ToolbarButton973,
          form.ToolbarButton974, form.ToolbarButton975})
        QVERIFY2(opaquePixels(button->icon().pixmap(16, 16).toImage()) > 60,
                 qPrintable(button->objectName()));
}

// Follows one added binding through the dialog into the working copy and the list, and checks that
// the other two files stay as they were.
void TestKeymapEditor::addNewWritesThenListsTheBinding() {
    EditorFixture fixture;
    // Set before the key press, because the dialog opens and closes within it.
    fixture.script = chooseShiftFJump;
    fixture.form->ToolbarButton972->setFocus();
    QTest::keyClick(fixture.form->ToolbarButton972, Qt::Key_Space); // keyboard alone

    QCOMPARE(fixture.dialogRuns, 1);
    RichListBox* list = fixture.form->lstHotkeys;
    QCOMPARE(fixture.rows().last(), QStringLiteral("shift+f|jump"));
    // The three rows of the sample are 0 to 2, so the added one is row 3. It must be selected too,
    // ready for the commands that act on the selected row.
    QCOMPARE(list->currentRow(), 3);
    QVERIFY(list->currentItem()->isSelected());
    const QByteArray working = readBytes(fixture.game.workingPath());
    // The binding belongs before the blank line that parts the sections. Appended after that line
    // it would still be in [Movement], but the file's layout would drift.
    QVERIFY(working.contains("shift+a=sidestep_left\r\nshift+f=jump\r\n\r\n[Camera]"));
    // A write that replaces the file could drop its attributes, so they are checked after the edit
    // and not just after the start.
    QCOMPARE(dosAttributes(fixture.game.workingPath()), hiddenSystem);
    QCOMPARE(readBytes(fixture.game.keymapPath()), sampleKeymap());
    QCOMPARE(readBytes(fixture.game.backupPath()), sampleKeymap());
}

// A new row can lie below the visible part of the list; it must be brought into view whole.
void TestKeymapEditor::addNewScrollsToTheNewRow() {
    QByteArray keymap("[Many]\r\n");
    // Gives twenty different hotkeys: i = 3 makes ctrl+3 and i = 13 makes ctrl+3x. With the added
    // binding the list has 21 rows, more than fit in it.
    for (int i = 0; i < 20; ++i)
        keymap += "ctrl+" + QByteArray::number(i % 10) + (i < 10 ? "" : "x") + "=jump\r\n";
    EditorFixture fixture(keymap);
    fixture.script = chooseShiftFJump;
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);

    RichListBox* list = fixture.form->lstHotkeys;
    QCOMPARE(list->count(), 21);
    QCOMPARE(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
    // The rectangle is in viewport coordinates, so a top of 0 or more and a bottom inside the
    // height mean that the whole row can be seen.
    const QRect last = list->visualItemRect(list->item(20));
    QVERIFY(last.top() >= 0 && last.bottom() < list->viewport()->height());
    // No room for another row below it: it is the last visible row.
    QVERIFY(last.bottom() + 1 + 18 > list->viewport()->height());
}

// Each use of "Add new" must start from the defaults. The script turns Shift on and then cancels,
// so a dialog that was used again would show Shift on the second time.
void TestKeymapEditor::everyUseGetsAFreshDialog() {
    EditorFixture fixture;
    // Addresses for comparison after the dialogs have run; they are not followed.
    QList<const binder::Form2*> dialogs;
    fixture.script = [&](binder::Form2& dialog) {
        dialogs << &dialog;
        QCOMPARE(dialog.btnShift->isChecked(), false);
        QCOMPARE(dialog.StaticText1->text(), QStringLiteral("a"));
        // Row 0 is the group heading, so row 1 is the first action that can be taken.
        QCOMPARE(dialog.lstHotkeys->currentRow(), 1);
        QTest::mouseClick(dialog.btnShift, Qt::LeftButton);
        QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    };
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
    QCOMPARE(fixture.dialogRuns, 2);
    // The form still points at the second dialog after it has closed, not at the first.
    QCOMPARE(fixture.form->hotkeyDialog(), dialogs.last());
    QCOMPARE(fixture.rows().size(), 3);
    // A cancelled dialog leaves the working copy unchanged to the byte.
    QCOMPARE(readBytes(fixture.game.workingPath()), sampleKeymap());
}

// Checks that a modified binding keeps its hotkey and its place in the list while its action is
// replaced.
void TestKeymapEditor::modifyChangesOnlyTheAction() {
    EditorFixture fixture;
    fixture.script = [](binder::Form2& dialog) {
        QCOMPARE(dialog.mode(), int(binder::Form2::ModifyMode));
        // The dialog opens on the present action although the main list holds it as "jump " with a
        // blank at the end, so that blank must not spoil the match.
        QCOMPARE(dialog.lstHotkeys->currentItem()->text(), QStringLiteral(" jump"));
        clickRowNamed(dialog.lstHotkeys, " climb");
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    };
    clickRowNamed(fixture.form->lstHotkeys, "space");
    QTest::mouseClick(fixture.form->ToolbarButton973, Qt::LeftButton);

    QCOMPARE(fixture.dialogRuns, 1);
    QCOMPARE(fixture.rows(), (QStringList{"w|forward", "space|climb", "shift+a|sidestep_left"}));
    const QByteArray working = readBytes(fixture.game.workingPath());
    QVERIFY(working.contains("\r\nspace=climb\r\n"));
    // The new action replaces all that follows the equals sign, so the old comment behind it goes
    // as well.
    QVERIFY(!working.contains("hold to jump"));
    QCOMPARE(readBytes(fixture.game.keymapPath()), sampleKeymap());
}

// What a screen reader reads for each row, as loaded, added and changed.
void TestKeymapEditor::rowsAreReadAsHotkeyAndAction() {
    EditorFixture fixture;
    RichListBox* list = fixture.form->lstHotkeys;
    // Asks for the table again at each call and reads the name of the first cell in each row, so
    // that changes to the list show in the next reading.
    const auto spoken = [list] {
        QAccessibleTableInterface* table = screenReader::accessible(list)->tableInterface();
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            rows << table->cellAt(row, 0)->text(QAccessible::Name);
        return rows;
    };
    // The spoken text drops the blank that the row itself keeps after jump: "space, jump" here
    // against "space|jump " in rows().
    QCOMPARE(spoken(), (QStringList{"w, forward", "space, jump", "shift+a, sidestep_left"}));
    fixture.script = chooseShiftFJump;
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
    QCOMPARE(spoken().last(), QStringLiteral("shift+f, jump"));
    fixture.script = [](binder::Form2& dialog) {
        clickRowNamed(dialog.lstHotkeys, " climb");
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    };
    clickRowNamed(list, "space");
    QTest::mouseClick(fixture.form->ToolbarButton973, Qt::LeftButton);
    QCOMPARE(spoken().at(1), QStringLiteral("space, climb"));
}

// A freshly loaded list has no selection. Modify and delete must then do nothing at all: no
// dialog, no question and no write.
void TestKeymapEditor::commandsNeedASelectedRow() {
    EditorFixture fixture;
    QVERIFY(fixture.form->lstHotkeys->selectedItems().isEmpty());
    QTest::mouseClick(fixture.form->ToolbarButton973, Qt::LeftButton);
    QTest::mouseClick(fixture.form->ToolbarButton974, Qt::LeftButton);
    QCOMPARE(fixture.dialogRuns, 0);
    QVERIFY(fixture.services.confirmations.isEmpty());
    QCOMPARE(fixture.rows().size(), 3);
    QCOMPARE(readBytes(fixture.game.workingPath()), sampleKeymap());
}

void TestKeymapEditor::deleteAsksFirst_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("cancel") << false;
    QTest::newRow("ok") << true;
}

void TestKeymapEditor::deleteAsksFirst() {
    QFETCH(bool, confirmed);
    EditorFixture fixture;
    // The answer has to be waiting before the click, since the question is asked and answered
    // within it.
    fixture.services.confirmAnswers.push_back(confirmed ? Answer::Ok : Answer::Cancel);
    clickRowNamed(fixture.form->lstHotkeys, "space");
    QTest::mouseClick(fixture.form->ToolbarButton974, Qt::LeftButton);

    QCOMPARE(fixture.services.confirmations.size(), 1);
    // The question quotes the hotkey and the action as the list holds them, hence the blank after
    // jump.
    QCOMPARE(fixture.services.confirmations[0].text,
             QStringLiteral("Do you really want to delete this keystroke?\r\n\r\nspace\r\njump "));
    QVERIFY(fixture.services.confirmations[0].buttons == ConfirmButtons::OkCancel);
    if (confirmed) {
        QCOMPARE(fixture.rows(), (QStringList{"w|forward", "shift+a|sidestep_left"}));
        QByteArray expected = sampleKeymap();
        // The whole line goes, with its comment and its line end. Comparing the full file also
        // shows that no other byte moved.
        expected.replace("space=jump ; hold to jump further\r\n", "");
        QCOMPARE(readBytes(fixture.game.workingPath()), expected);
    } else {
        QCOMPARE(fixture.rows().size(), 3);
        QCOMPARE(readBytes(fixture.game.workingPath()), sampleKeymap());
    }
    // Holds for both answers: even a confirmed delete stays in the working copy until a save.
    QCOMPARE(readBytes(fixture.game.keymapPath()), sampleKeymap());
}

void TestKeymapEditor::helpOpensThePageBesideTheProgram() {
    EditorFixture fixture;
    QTest::mouseClick(fixture.form->ToolbarButton975, Qt::LeftButton);
    QCOMPARE(fixture.services.commands.size(), 1);
    QCOMPARE(fixture.services.commands[0].what,
             "start " + fixture.services.programFolder() + "GRVBinderHelp.htm");
    QVERIFY(fixture.services.commands[0].mode == WindowMode::Normal);
    // The path above is made by plain joining, so the folder must bring its own closing slash.
    QVERIFY(fixture.services.programFolder().endsWith('/'));
    QVERIFY(fixture.services.errors.isEmpty());

    // Without a browser the window says so, and where the page is.
    fixture.services.noOpeners = true;
    QTest::mouseClick(fixture.form->ToolbarButton975, Qt::LeftButton);
    QCOMPARE(fixture.services.errors.size(), 1);
    QCOMPARE(fixture.services.errors[0].text,
             "No web browser could be started to show the help. The help page is " +
                 fixture.services.programFolder() + "GRVBinderHelp.htm: open it in a web browser.");
}

// Checks a full round: an edit, then "Save & exit", then the state of all three files and the
// request to end.
void TestKeymapEditor::saveAndExitReplacesTheKeymap() {
    EditorFixture fixture;
    fixture.script = chooseShiftFJump;
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
    QTest::mouseClick(fixture.form->ToolbarButton971, Qt::LeftButton);

    QCOMPARE(readBytes(fixture.game.keymapPath()), withShiftFJump());
    // The working copy is still there after the save, equal to what was saved.
    QCOMPARE(readBytes(fixture.game.workingPath()), withShiftFJump());
    // The hidden and system attributes belong to the working copy and must not pass to default.kmp
    // along with its contents.
    QCOMPARE(dosAttributes(fixture.game.keymapPath()), 0);
    QCOMPARE(readBytes(fixture.game.backupPath()), sampleKeymap());
    QCOMPARE(fixture.services.messages, QStringList{savedMessage});
    // The fake records the request and the test goes on, which is why the files and services can
    // still be checked.
    QCOMPARE(fixture.services.terminateRequests, 1);
    QVERIFY(fixture.services.errors.isEmpty());
}

void TestKeymapEditor::failedSaveKeepsTheWindowAndTheWorkingCopy() {
    EditorFixture fixture;
    fixture.script = chooseShiftFJump;
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
    QVERIFY(QFile::remove(fixture.game.keymapPath()));
    // With a folder in the place of default.kmp the write fails whatever rights the user has,
    // which a read-only file would not ensure.
    QVERIFY(QDir().mkdir(fixture.game.keymapPath()));
    const QString error = "Unable to write to " + fixture.game.keymapPath() + ".";
    // Another program took default.kmp's place: asked, the player replaces it.
    fixture.services.confirmAnswers.push_back(Answer::Yes);
    QTest::mouseClick(fixture.form->ToolbarButton971, Qt::LeftButton);

    QCOMPARE(fixture.services.confirmations.size(), 1);
    QCOMPARE(fixture.services.errors.size(), 1);
    QCOMPARE(fixture.services.errors[0].title, QStringLiteral("GRVBinder"));
    QCOMPARE(fixture.services.errors[0].text, error);
    QVERIFY(fixture.services.messages.isEmpty());
    // Ending after a failed save would take the window away with the changes unsaved, so no end
    // may be requested.
    QCOMPARE(fixture.services.terminateRequests, 0);
    QVERIFY(fixture.form->isVisible());
    QCOMPARE(readBytes(fixture.game.workingPath()), withShiftFJump());

    // Yes to saving on close fails the same way, and the window stays.
    fixture.services.confirmAnswers = {Answer::Yes, Answer::Yes};
    // The first Yes answers whether to save the changes, the second whether to replace what took
    // the place of default.kmp.
    fixture.form->close();
    QCOMPARE(fixture.services.errors.size(), 2);
    QCOMPARE(fixture.services.errors[1].text, error);
    QVERIFY(fixture.form->isVisible());
    QCOMPARE(fixture.services.terminateRequests, 0);
}

// The list must follow the file: when a write fails, neither an added row nor a changed action may
// show.
void TestKeymapEditor::failedWritesLeaveTheListAsItWas() {
    EditorFixture fixture;
    // After this the game path is a plain file, as the last check reads back, so no path below it
    // can be written.
    fixture.game.makeUnwritable();
    const QString error = "Unable to write to " + fixture.game.workingPath() + ".";

    fixture.script = chooseShiftFJump;
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
    QCOMPARE(fixture.rows().size(), 3);
    QCOMPARE(fixture.services.errors.size(), 1);
    QCOMPARE(fixture.services.errors[0].text, error);

    fixture.script = [](binder::Form2& dialog) {
        clickRowNamed(dialog.lstHotkeys, " climb");
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    };
    clickRowNamed(fixture.form->lstHotkeys, "w");
    QTest::mouseClick(fixture.form->ToolbarButton973, Qt::LeftButton);
    // The dialog was accepted with climb, yet row w still says forward. Changing the row before
    // the write had succeeded would fail here.
    QCOMPARE(fixture.rows(), (QStringList{"w|forward", "space|jump ", "shift+a|sidestep_left"}));
    QCOMPARE(fixture.services.errors.size(), 2);
    QCOMPARE(fixture.services.errors[1].text, error);
    QCOMPARE(readBytes(fixture.game.path), QByteArray("not a folder"));
}

void TestKeymapEditor::headerBoundaryMovesTheColumns() {
    // The hotkey is long enough to overrun the column at both widths tried, so its text has to be
    // cut at the boundary.
    EditorFixture fixture("[Long]\r\nshift+ctrl+alt+keypadpageup=mouse_left\r\n");
    binder::Form1& form = *fixture.form;
    RichListBox* list = form.lstHotkeys;
    const QRect row = list->visualItemRect(list->item(0));

    // The header starts at 100, so the first pass checks the window as opened and the second
    // checks it after a drag to 150.
    for (int split : {100, 150}) {
        if (split != 100)
            dragBoundary(form.Header1, split);
        QCOMPARE(form.Header1->sectionSize(0), split);
        const QImage image = list->viewport()->grab().toImage();
        QVERIFY2(inkColumns(image, row, 1, 4) > 0, "hotkey text not at the left");
        QVERIFY2(inkColumns(image, row, split - 10, split) > 0,
                 "long hotkey not drawn to the edge");
        // A gap of 4 pixels parts the columns. At a split of 100 the hotkey reaches into columns
        // 90 to 99, 100 to 103 stay blank and the action begins within 104 to 111; at 150 all of
        // these move by 50.
        QCOMPARE(inkColumns(image, row, split, split + 4), 0);
        QVERIFY2(inkColumns(image, row, split + 4, split + 12) > 0, "action not at its column");
    }
}

// The same letters in both columns are drawn on the same lines of the row.
void TestKeymapEditor::hotkeyAndActionShareALine() {
    // Equal letters have equal heights, so any difference between the two ranges comes from where
    // the columns are drawn.
    EditorFixture fixture("[S]\r\nxmx=xmx\r\n");
    RichListBox* list = fixture.form->lstHotkeys;
    const QRect row = list->visualItemRect(list->item(0));
    const int split = fixture.form->Header1->sectionSize(0);
    const QImage image = list->viewport()->grab().toImage();
    const QPair<int, int> hotkey = inkLines(image, row, 0, split);
    // Without this check two blank columns would both give {-1, -1} and pass as equal.
    QVERIFY(hotkey.first >= row.top());
    QCOMPARE(inkLines(image, row, split + 1, row.right()), hotkey);
}

// "Add new" starts on an action of the group the shown section's bindings
// are in, never on one of another group.
void TestKeymapEditor::addNewStartsInTheSectionsGroup_data() {
    QTest::addColumn<QByteArray>("keymap");
    QTest::addColumn<QString>("current"); // the action row chosen
    QTest::addColumn<QString>("top");     // the first row shown
    QTest::newRow("movement") << sampleKeymap() << " toggle_movement_speed"
                              << ">MOVEMENT";
    // The bindings outweigh the section's name. The name speaks of the interface, but the start is
    // in INTERACTION, and the single combat action does not pull it to COMBAT.
    QTest::newRow("an interface section holding interaction's actions")
        << QByteArray("[Interface]\r\ne=activate_hand\r\ntab=toggle_mainUI\r\n"
                      "i=activate_inventory ; bag\r\nc=enter_combat\r\n")
        << " activate_hand"
        << ">INTERACTION";
    // The keymap's Enter_Combat must be found as the catalogue's enter_combat, or this section
    // would seem to fit no group.
    QTest::newRow("actions in letters of any case")
        << QByteArray("[Keys]\r\nc=Enter_Combat\r\n") << " enter_combat"
        << ">COMBAT";
    // One of each: the section's name decides.
    QTest::newRow("a tie, decided by the name")
        << QByteArray("[Camera]\r\nf12=take_screenshot\r\nkeypad+=zoom_in\r\n") << " camera_mode"
        << ">CAMERA CONTROL";
    QTest::newRow("no binding yet: the name")
        << QByteArray("[Cheating]\r\n") << " toggle_avatar_fly"
        << ">CHEATING";
    // No group fits: no action is taken by a hasty OK.
    QTest::newRow("nothing fits") << QByteArray("[Misc]\r\nq=**no action set/error**\r\n")
                                  << ">MOVEMENT"
                                  << ">MOVEMENT";
}

void TestKeymapEditor::addNewStartsInTheSectionsGroup() {
    QFETCH(QByteArray, keymap);
    QFETCH(QString, current);
    QFETCH(QString, top);
    EditorFixture fixture(keymap);
    QString shownTop;
    fixture.script = [&](binder::Form2& dialog) {
        QCOMPARE(dialog.lstHotkeys->currentItem()->text(), current);
        QVERIFY(dialog.lstHotkeys->currentItem()->isSelected());
        // The point just inside the top left corner belongs to the first visible row. It is noted
        // here and compared after the dialog has ended.
        shownTop = dialog.lstHotkeys->itemAt(2, 2)->text();
        // The hotkey part starts as it always does.
        QCOMPARE(dialog.StaticText1->text(), QStringLiteral("a"));
        // OK is pressed without choosing anything, so what the dialog proposes is what gets bound.
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    };
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);

    QCOMPARE(fixture.dialogRuns, 1);
    QCOMPARE(shownTop, top);
    // A current row that is a heading is no action: OK brings a message and the keymap stays as it
    // was. Otherwise the proposed hotkey and action form the new row, such as "a|activate_hand",
    // without the blank that action rows begin with.
    if (current.startsWith('>')) {
        QCOMPARE(fixture.services.messages, QStringList{"Select an action."});
        QCOMPARE(readBytes(fixture.game.workingPath()), keymap);
    } else {
        QCOMPARE(fixture.rows().last(), "a|" + current.trimmed());
    }
}

// A double-click on a binding opens "Modify action" for it.
void TestKeymapEditor::doubleClickModifiesTheAction() {
    EditorFixture fixture;
    RichListBox* list = fixture.form->lstHotkeys;
    fixture.script = [](binder::Form2& dialog) {
        QCOMPARE(dialog.mode(), int(binder::Form2::ModifyMode));
        QCOMPARE(dialog.lblHotkey->text(), QStringLiteral("Hotkey : shift+a"));
        QCOMPARE(dialog.chosenAction(), QStringLiteral("sidestep_left"));
        clickRowNamed(dialog.lstHotkeys, " sidestep_right");
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    };
    // A double-click as the window system delivers one: a click, then the
    // second press as a double-click.
    const auto doubleClick = [list](const QPoint& at) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };
    // Row 2 is shift+a. The script checks that the dialog opened for that hotkey, so a dialog for
    // another row would be noticed.
    const QPoint at = list->visualItemRect(list->item(2)).center();
    doubleClick(at);

    QCOMPARE(fixture.dialogRuns, 1);
    QCOMPARE(fixture.rows(), (QStringList{"w|forward", "space|jump ", "shift+a|sidestep_right"}));
    QVERIFY(readBytes(fixture.game.workingPath()).contains("\r\nshift+a=sidestep_right\r\n"));
    // Below the rows there is no binding to change.
    doubleClick(QPoint(at.x(), list->viewport()->height() - 2));
    // The count is still the one from the first double-click, so the second opened no dialog.
    QCOMPARE(fixture.dialogRuns, 1);
}

void TestKeymapEditor::keymapWithoutSections_data() {
    QTest::addColumn<QByteArray>("keymap");
    QTest::addColumn<QString>("problem");
    // A null byte array stands for a keymap file that is not there, while QByteArray("") below is
    // a file of no bytes. Qt keeps the two apart with isNull, and the expected messages differ.
    QTest::newRow("missing") << QByteArray() << "The keymap {keymap} does not exist.";
    QTest::newRow("empty") << QByteArray("") << "The keymap has no sections.";
    // The binding stands before any section header, so it belongs to no section and does not
    // count.
    QTest::newRow("only comments and junk")
        << QByteArray("; nothing\r\nw=forward\r\n") << "The keymap has no sections.";
}

void TestKeymapEditor::keymapWithoutSections() {
    QFETCH(QByteArray, keymap);
    QFETCH(QString, problem);
    EditorFixture fixture(keymap);
    // Taken after the window's start, so the comparison at the end covers the clicks, the closing
    // and the destruction of the window.
    const QMap<QString, QByteArray> before = fixture.game.snapshot();
    binder::Form1& form = *fixture.form;
    QCOMPARE(form.cmbSections->count(), 0);
    QCOMPARE(form.lstHotkeys->count(), 0);
    QVERIFY(form.lblProblem->isVisible());
    // The path is known once the fixture exists, so the placeholder from the data row is filled in
    // here.
    QCOMPARE(form.lblProblem->text(), problem.replace("{keymap}", fixture.game.keymapPath()));
    QVERIFY(!form.ToolbarButton972->isEnabled());
    QVERIFY(!form.ToolbarButton973->isEnabled());
    // Saving a keymap that does not exist is not offered either.
    QCOMPARE(form.ToolbarButton971->isEnabled(), !keymap.isNull());
    // The button is disabled, so the click must have no effect, not even an error.
    QTest::mouseClick(form.ToolbarButton972, Qt::LeftButton);
    QCOMPARE(fixture.dialogRuns, 0);
    QVERIFY(fixture.services.errors.isEmpty());
    form.close();
    // Destroys the window before the last comparison, so that a write made while it is torn down
    // would show as well.
    fixture.form.reset();
    QCOMPARE(fixture.game.snapshot(), before);
}

// What stops the editor at start is said in the window, over the empty list,
// and nothing that would edit or save can be pressed.
void TestKeymapEditor::startProblemsAreShown_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no game folder set")
        << "no Install Path"
        << "No game folder is set. Put the line \"Install Path=<game folder>\" in the section "
           "[Software\\Talvenor\\Gravenmoor] of {registry}, or install the game in a Wine prefix "
           "(see Help). GRVTuner --find-game lists the places looked at.";
    QTest::newRow("game folder the player cannot write")
        << "read-only folder"
        << "The game folder {folder} cannot be written, so the keymap cannot be edited.";
    QTest::newRow("default.kmp the player cannot read")
        << "unreadable default.kmp"
        << "The keymap {folder}/default.kmp cannot be read.";
}

void TestKeymapEditor::startProblemsAreShown() {
    QFETCH(QString, start);
    QFETCH(QString, problem);
#ifdef Q_OS_WIN
    // Windows ignores a folder's read-only flag, and no mode keeps a file from its owner.
    if (start != "no Install Path")
        QSKIP("a Linux permission: Windows has no such file or folder");
#endif
    // Stands for a working copy left by an earlier run. It differs from the sample, so a start
    // that refreshed the copy in spite of the problem would change the snapshot.
    const QByteArray earlier("[Earlier]\r\nq=jump\r\n");
    QMap<QString, QByteArray> before;
    EditorFixture fixture(
        sampleKeymap(),
        [&](const GameFolder& game) {
            // This has to come before the permissions are changed: a read-only folder would refuse
            // the new file.
            writeBytes(game.workingPath(), earlier);
            if (start == "no Install Path")
                TestEnvironment::current()->setInstallPath(QString());
            else if (start == "read-only folder")
                QVERIFY(QFile::setPermissions(game.path, QFile::ReadOwner | QFile::ExeOwner));
            else
                QVERIFY(QFile::setPermissions(game.keymapPath(), QFileDevice::Permissions()));
            // Taken last, after the problem has been set up, so that the comparison at the end
            // shows just what the editor did.
            before = game.snapshot();
        },
        EditorFixture::Run::AsPlayer);
    binder::Form1& form = *fixture.form;
    problem.replace("{folder}", fixture.game.path)
        .replace("{registry}", folderJoin(fixture.env.settingsRoot(), "registry.ini"));
    QVERIFY(form.lblProblem->isVisible());
    QCOMPARE(form.lblProblem->text(), problem);
    // The list also carries the problem as its description, so a screen reader on the empty list
    // can tell why it is empty.
    QCOMPARE(form.lstHotkeys->accessibleDescription(), problem);
    QCOMPARE(form.cmbSections->count(), 0);
    QCOMPARE(form.lstHotkeys->count(), 0);
    // Each editing button is tried in two ways: a mouse click must do nothing, and no press action
    // may be offered to a screen reader.
    for (ToolbarButton* button : editingButtons(form)) {
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!screenReader::accessible(button)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    QCOMPARE(fixture.dialogRuns, 0);
    QVERIFY(fixture.services.messages.isEmpty());
    QVERIFY(fixture.services.errors.isEmpty());
    form.close();
    QVERIFY(!form.isVisible());
    // Nothing was edited, so closing must not ask about saving, although a working copy that
    // differs from default.kmp lies in the folder.
    QVERIFY(fixture.services.confirmations.isEmpty());
    QCOMPARE(fixture.game.snapshot(), before);
}

void TestKeymapEditor::secondEditorEditsNothing() {
    EditorFixture fixture;
    fixture.script = chooseShiftFJump;
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
    const QMap<QString, QByteArray> before = fixture.game.snapshot();
    // Makes sure that the working copy differs from default.kmp at this point. If they were equal,
    // a refresh by the second editor would go unnoticed.
    QCOMPARE(before.value("~keymaptmp.kmp"), withShiftFJump());

    // The second window has its own records, so its message and its request to end are not mixed
    // with those of the first.
    FakeServices services;
    // Stands in for the dialog and rejects it at once, so no dialog can hold up the test.
    binder::Form1 second(services, [](binder::Form2&) { return int(QDialog::Rejected); });
    runGuarded(services, [&second] { second.FormCreate(); });
    QCOMPARE(services.messages, QStringList{"The keymap " + fixture.game.keymapPath() +
                                            " is already open in another window."});
    QCOMPARE(services.terminateRequests, 1);
    QVERIFY(services.errors.isEmpty());
    // The second window loads no sections, so there is nothing in it to edit.
    QCOMPARE(second.cmbSections->count(), 0);
    QCOMPARE(fixture.game.snapshot(), before);

    // The first window's save keeps what it added.
    QTest::mouseClick(fixture.form->ToolbarButton971, Qt::LeftButton);
    QCOMPARE(readBytes(fixture.game.keymapPath()), withShiftFJump());
}

void TestKeymapEditor::sectionChooserShowsTheChosenNameWhole() {
    EditorFixture fixture("[Movement]\r\nw=forward\r\n"
                          "[Keymap shortcuts for the mouse and the camera]\r\nv=camera_mode\r\n");
    binder::Form1& form = *fixture.form;
    QComboBox* combo = form.cmbSections;
    QTest::qWait(100); // nothing resizes it later
    for (int index = 0; index < combo->count(); ++index) {
        combo->setCurrentIndex(index);
        // The style works out the text field from this option, leaving out the frame and the
        // arrow. The name has to fit that field, not the full width of the box.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        option.frame = true;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        QVERIFY2(field.width() >= combo->fontMetrics().horizontalAdvance(combo->currentText()),
                 qPrintable(combo->currentText()));
    }
    QVERIFY(form.rect().contains(combo->geometry()));
    // Short names give the chooser a width of 200, as opensOnTheFirstSection checks, so a long one
    // must have widened it.
    QVERIFY(combo->width() > 200);
    // The wider chooser must not cover its neighbours. Direct children are enough, since their
    // geometries share the form's coordinates with the chooser's.
    for (QWidget* other : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != combo && other->isVisible())
            QVERIFY2(!other->geometry().intersects(combo->geometry()),
                     qPrintable(other->objectName()));
}

void TestKeymapEditor::sectionChangeByKeyboard() {
    EditorFixture fixture;
    binder::Form1& form = *fixture.form;
    // A widget gets the keyboard focus once its window is active, and a window system may grant
    // that late, so the focus is waited for.
    form.activateWindow();
    form.cmbSections->setFocus();
    QTRY_VERIFY(form.cmbSections->hasFocus());
    QTest::keyClick(form.cmbSections, Qt::Key_Down);
    QCOMPARE(form.cmbSections->currentText(), QStringLiteral("Camera"));
    // 0xA3 is the pound sign, a key outside ASCII that must arrive in the row as one character.
    QCOMPARE(fixture.rows(),
             (QStringList{QString(QChar(0xA3)) + "|take_screenshot", "keypad+|zoom_in"}));
    // After a change of section the focus goes on to the list, so the next arrow key moves among
    // the bindings.
    QTRY_VERIFY(form.lstHotkeys->hasFocus());
}

// A row a screen reader selects is the row "Modify action" and the delete
// button act on; the buttons are pressed the screen reader's way too.
void TestKeymapEditor::commandsActOnTheRowAScreenReaderSelected() {
    EditorFixture fixture;
    binder::Form1& form = *fixture.form;
    fixture.script = [](binder::Form2& dialog) {
        QCOMPARE(dialog.lblHotkey->text(), QStringLiteral("Hotkey : space"));
        QCOMPARE(dialog.chosenAction(), QStringLiteral("jump"));
        screenReader::toggleRow(dialog.lstHotkeys, rowOf(dialog.lstHotkeys, " climb"));
        screenReader::press(dialog.Button1);
    };
    // Row 1 is the binding for space. No mouse is used from here on, so the commands depend on the
    // selection made through the accessibility interface.
    screenReader::toggleRow(form.lstHotkeys, 1);
    screenReader::press(form.ToolbarButton973);
    QCOMPARE(fixture.dialogRuns, 1);
    QCOMPARE(fixture.rows(), (QStringList{"w|forward", "space|climb", "shift+a|sidestep_left"}));

    fixture.services.confirmAnswers.push_back(Answer::Ok);
    // Row 2 is shift+a. The earlier command worked on row 1, so the question below shows whether
    // the delete follows the new selection.
    screenReader::selectRow(form.lstHotkeys, 2);
    screenReader::press(form.ToolbarButton974);
    QCOMPARE(fixture.services.confirmations.size(), 1);
    QCOMPARE(fixture.services.confirmations[0].text,
             QStringLiteral(
                 "Do you really want to delete this keystroke?\r\n\r\nshift+a\r\nsidestep_left"));
    QCOMPARE(fixture.rows(), (QStringList{"w|forward", "space|climb"}));
    QByteArray expected = sampleKeymap();
    // The two lines are neighbours in the sample. The first lost its comment when its action
    // changed and the second was deleted, which leaves a single line.
    expected.replace("space=jump ; hold to jump further\r\nshift+a=sidestep_left\r\n",
                     "space=climb\r\n");
    QCOMPARE(readBytes(fixture.game.workingPath()), expected);
    QVERIFY(fixture.services.errors.isEmpty());
}

// Closing by the window's close button, by the window system's close request
// (Alt+F4) or by the end of the desktop session, after a change: Yes saves as
// "Save & exit" does, No closes as before, Cancel keeps the window as it is.
void TestKeymapEditor::closingAsksToSaveChanges_data() {
    QTest::addColumn<QString>("edit");    // "add", "add and delete", "" (none)
    QTest::addColumn<QString>("closing"); // "widget", "window", "session", "session, no asking"
    QTest::addColumn<int>("answer");      // -1: no question expected
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("closed");
    // Held as int so that -1, which is no answer, can mean that no question may come.
    const int yes = int(Answer::Yes), no = int(Answer::No), cancel = int(Answer::Cancel);
    QTest::newRow("no change") << ""
                               << "widget" << -1 << false << true;
    // Adding a binding and deleting it again brings the contents back to those of default.kmp, so
    // no question is due. Noting just that an edit took place would fail this row.
    QTest::newRow("change undone by hand") << "add and delete"
                                           << "window" << -1 << false << true;
    QTest::newRow("close button, yes") << "add"
                                       << "widget" << yes << true << true;
    QTest::newRow("close button, no") << "add"
                                      << "widget" << no << false << true;
    QTest::newRow("close button, cancel") << "add"
                                          << "widget" << cancel << false << false;
    QTest::newRow("window system close, yes") << "add"
                                              << "window" << yes << true << true;
    QTest::newRow("window system close, cancel") << "add"
                                                 << "window" << cancel << false << false;
    QTest::newRow("session end, yes") << "add"
                                      << "session" << yes << true << true;
    QTest::newRow("session end, no") << "add"
                                     << "session" << no << false << true;
    QTest::newRow("session end, cancel") << "add"
                                         << "session" << cancel << false << false;
    // When the session gives no leave to ask, the end is not held up: default.kmp stays as it was
    // and the edit remains in the working copy.
    QTest::newRow("session end, no leave to ask") << "add"
                                                  << "session, no asking" << -1 << false << true;
}

void TestKeymapEditor::closingAsksToSaveChanges() {
    QFETCH(QString, edit);
    QFETCH(QString, closing);
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, closed);
    EditorFixture fixture;
    binder::Form1& form = *fixture.form;
    if (!edit.isEmpty()) {
        fixture.script = chooseShiftFJump;
        QTest::mouseClick(form.ToolbarButton972, Qt::LeftButton);
    }
    if (edit == "add and delete") {
        // The delete asks its own question. Its answer is queued here, and its record is cleared
        // below so that later checks count just the question asked on closing.
        fixture.services.confirmAnswers.push_back(Answer::Ok);
        clickRowNamed(form.lstHotkeys, "shift+f");
        QTest::mouseClick(form.ToolbarButton974, Qt::LeftButton);
        fixture.services.confirmations.clear();
    }
    // Read before closing, since the working copy must come out the same whether the answer is
    // Yes, No or Cancel.
    const QByteArray working = readBytes(fixture.game.workingPath());
    if (answer >= 0)
        fixture.services.confirmAnswers.push_back(Answer(answer));

    // Takes the result of sessionMayEnd, so true means that the end of the session may go ahead.
    bool sessionGoesOn = true;
    // Three ways in with one expected behaviour: closing the widget, closing its native window as
    // the window system does, and the session's question, whose callback says whether the player
    // may be asked.
    if (closing == "widget")
        form.close();
    else if (closing == "window")
        form.windowHandle()->close();
    else
        sessionGoesOn = form.sessionMayEnd([&closing] { return closing == "session"; });

    if (answer < 0) {
        QVERIFY(fixture.services.confirmations.isEmpty());
    } else {
        QCOMPARE(fixture.services.confirmations.size(), 1);
        QCOMPARE(fixture.services.confirmations[0].text,
                 QStringLiteral("Save the changes to default.kmp?"));
        QVERIFY(fixture.services.confirmations[0].buttons == ConfirmButtons::YesNoCancel);
    }
    QVERIFY(fixture.services.errors.isEmpty());
    QCOMPARE(readBytes(fixture.game.keymapPath()), saved ? withShiftFJump() : sampleKeymap());
    QCOMPARE(readBytes(fixture.game.workingPath()), working);
    QCOMPARE(readBytes(fixture.game.backupPath()), sampleKeymap());
    QCOMPARE(fixture.services.messages, saved ? QStringList{savedMessage} : QStringList{});
    // A save on closing ends the program as "Save & exit" does. Closing without a save just closes
    // the window and makes no such request.
    QCOMPARE(fixture.services.terminateRequests, saved ? 1 : 0);
    // At the end of a session the returned permission is what counts; in the other cases it is
    // whether the window went away.
    if (closing.startsWith("session"))
        QCOMPARE(sessionGoesOn, closed);
    else
        QCOMPARE(form.isVisible(), !closed);
}

void TestKeymapEditor::closingLeavesTheKeymapAsItWas() {
    EditorFixture fixture;
    fixture.script = chooseShiftFJump;
    QTest::mouseClick(fixture.form->ToolbarButton972, Qt::LeftButton);
    // One Ok for each of the two deletes that follow; adding a binding asks nothing.
    fixture.services.confirmAnswers = {Answer::Ok, Answer::Ok};
    clickRowNamed(fixture.form->lstHotkeys, "w");
    QTest::mouseClick(fixture.form->ToolbarButton974, Qt::LeftButton);
    fixture.form->cmbSections->setCurrentIndex(2);
    // Choosing an entry from code does not send the signal Qt keeps for the user's own choice, so
    // the handler is called directly to load section 2, Cheats.
    fixture.form->cmbSectionsChange();
    clickRowNamed(fixture.form->lstHotkeys, "ctrl+alt+f");
    QTest::mouseClick(fixture.form->ToolbarButton974, Qt::LeftButton);
    // The section's single binding is gone, which sets up the check below on a section left empty.
    QCOMPARE(fixture.form->lstHotkeys->count(), 0);

    // Replaces the used-up answers with a single No, the answer to the question about saving.
    fixture.services.confirmAnswers = {Answer::No};
    fixture.form->close();
    QVERIFY(!fixture.form->isVisible());
    // Destroying the window comes before the files are read, so a write made at that point would
    // be caught.
    fixture.form.reset();
    QCOMPARE(readBytes(fixture.game.keymapPath()), sampleKeymap());
    QCOMPARE(readBytes(fixture.game.backupPath()), sampleKeymap());
    const QByteArray working = readBytes(fixture.game.workingPath());
    QVERIFY(working.contains("shift+f=jump"));
    QVERIFY(!working.contains("w=forward"));
    // Deleting the last binding of a section must leave its header in the file; otherwise the
    // section could no longer be chosen to add to.
    QVERIFY(working.contains("[Cheats]\r\n"));
    QCOMPARE(dosAttributes(fixture.game.workingPath()), hiddenSystem);
    QCOMPARE(fixture.services.terminateRequests, 0);
}

QTEST_MAIN(TestKeymapEditor)
#include "test_keymap_editor.moc"
