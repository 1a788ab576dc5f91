// SPDX-License-Identifier: GPL-3.0-or-later
// "Find key…": every binding of a hotkey or of an action, in every section,
// and the one chosen shown in the editor.
#include "editor_fixture.h"
#include "layout_checks.h"
#include "screen_reader.h"

#include "widgets/toolbar_button.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// One hotkey bound in several sections, in several spellings; a section
// without bindings; an action in two sections.
QByteArray manySections() {
    // The order of these sections is the order in which the tests expect matches. Each spelling
    // has a job: ctrl+j stands in three sections, once as Ctrl+J, while alt+j and plain j share an
    // action and must not be taken for ctrl+j. A new binding that contains one of the searched
    // words, or uses J, changes the expected rows and counts below.
    return QByteArray("[Movement]\r\n"
                      "w=forward\r\n"
                      "ctrl+j=jump ; the long jump\r\n"
                      "[Camera]\r\n"
                      "Ctrl+J=zoom_in\r\n"
                      "keypad+=zoom_out\r\n"
                      "[Spare]\r\n"
                      "[Combat]\r\n"
                      "x=defend\r\n"
                      "[Cheats]\r\n"
                      "ctrl+j=toggle_avatar_fly\r\n"
                      "[Menus]\r\n"
                      "alt+j=open_journal\r\n"
                      "j=open_journal\r\n");
}

// Gives the rows from top to bottom as plain text, so comparing the result checks order and number
// as well as wording.
QStringList found(const binder::Form3& finder) {
    QStringList rows;
    for (int row = 0; row < finder.lstFound->count(); ++row)
        rows << finder.lstFound->item(row)->text();
    return rows;
}

} // namespace

// Each test opens an EditorFixture on manySections(), stores its steps in findScript and then
// presses ToolbarButton977. The script runs while the finder is open and has to close it, so it
// must be set before the press. A failed check inside the script returns from the lambda and not
// from the test function, and a script that did not run would check nothing, which is why several
// tests also compare finderRuns with 1.
class TestKeyFinder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName("GRVBinder"); }
    void listsEveryMatchInEverySection_data();
    void listsEveryMatchInEverySection();
    void choosingShowsTheBindingInTheEditor_data();
    void choosingShowsTheBindingInTheEditor();
    void closingChangesNothing();
    void drivenByAScreenReader();
    void layout();
};

void TestKeyFinder::listsEveryMatchInEverySection_data() {
    // An empty key means that no row of the hotkey list is clicked. The typed text may hold \b,
    // which the test turns into a press of Backspace.
    QTest::addColumn<QStringList>("toggles");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("said");
    // Rows keep the spelling of the keymap, here Ctrl+J in [Camera], while the line above them
    // writes the hotkey in small letters. The space after jump belongs to the value: the comment
    // is cut from the semicolon on, and the space before it stays.
    QTest::newRow("hotkey in three sections, any letter case")
        << QStringList{"Ctrl"} << "J"
        << ""
        << QStringList{"[Movement] ctrl+j = jump ", "[Camera] Ctrl+J = zoom_in",
                       "[Cheats] ctrl+j = toggle_avatar_fly"}
        << "What ctrl+j does: 3 bindings";
    // J without a toggle matches the plain j in [Menus] and leaves out alt+j in the same section
    // and ctrl+j in the others.
    QTest::newRow("no modifier is a hotkey of its own")
        << QStringList{} << "J"
        << "" << QStringList{"[Menus] j = open_journal"} << "What j does: 1 binding";
    QTest::newRow("hotkey bound nowhere")
        << QStringList{"Shift", "Alt"} << "J"
        << "" << QStringList{} << "What shift+alt+j does: nothing";
    // The text is looked for inside the action, so zoom finds both zoom_in and zoom_out.
    QTest::newRow("part of an action, in two sections")
        << QStringList{} << ""
        << "zoom" << QStringList{"[Camera] Ctrl+J = zoom_in", "[Camera] keypad+ = zoom_out"}
        << "Actions holding \"zoom\": 2 bindings";
    // Letter case is ignored in the search, yet the result line repeats the text as it was typed.
    QTest::newRow("action typed in capitals")
        << QStringList{} << ""
        << "JOURNAL" << QStringList{"[Menus] alt+j = open_journal", "[Menus] j = open_journal"}
        << "Actions holding \"JOURNAL\": 2 bindings";
    // Ctrl and J alone would list three bindings. Once text is typed they no longer count, and the
    // one row left is the binding of defend, whose hotkey is x.
    QTest::newRow("typed text wins over the hotkey")
        << QStringList{"Ctrl"} << "J"
        << "defend" << QStringList{"[Combat] x = defend"}
        << "Actions holding \"defend\": 1 binding";
    // The six backspaces take away the six letters of defend. With the field empty again, the
    // alt+j chosen before the typing decides the list.
    QTest::newRow("text cleared: back to the hotkey")
        << QStringList{"Alt"} << "J"
        << "defend\b\b\b\b\b\b" << QStringList{"[Menus] alt+j = open_journal"}
        << "What alt+j does: 1 binding";
}

void TestKeyFinder::listsEveryMatchInEverySection() {
    QFETCH(QStringList, toggles);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    QFETCH(QString, said);
    EditorFixture fixture(manySections());
    fixture.findScript = [&](binder::Form3& finder) {
        QCOMPARE(finder.lblFound->text(),
                 QStringLiteral("Choose a hotkey, or type part of an action."));
        // A name other than Shift or Ctrl falls through to the Alt button, so a misspelt toggle in
        // the data would press Alt.
        for (const QString& toggle : toggles)
            QTest::mouseClick(toggle == "Shift"  ? finder.btnShift
                              : toggle == "Ctrl" ? finder.btnCtrl
                                                 : finder.btnAlt,
                              Qt::LeftButton);
        if (!key.isEmpty())
            clickRowNamed(finder.ListBox1, key);
        // Keys are sent one at a time, so the finder goes through each state in between, as it
        // would with a user typing.
        for (const QChar c : typed) {
            if (c == '\b')
                QTest::keyClick(finder.txtAction, Qt::Key_Backspace);
            else
                QTest::keyClick(finder.txtAction, c.toLatin1());
        }
        QCOMPARE(found(finder), rows);
        QCOMPARE(finder.lblFound->text(), said);
        // Filling the list chooses no row, and without a chosen row there is nothing to show, so
        // the button stays disabled even when bindings were found.
        QVERIFY(!finder.Button1->isEnabled());
        QTest::mouseClick(finder.Button2, Qt::LeftButton);
    };
    QTest::mouseClick(fixture.form->ToolbarButton977, Qt::LeftButton);
    QCOMPARE(fixture.finderRuns, 1);
}

void TestKeyFinder::choosingShowsTheBindingInTheEditor_data() {
    // The number in pick is a row of the found list and not of the editor's list. For zoom, row 1
    // is keypad+ in [Camera], after Ctrl+J in row 0.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("pick");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("row");
    QTest::newRow("another section, Show") << "fly" << 0 << false << "Cheats"
                                           << "ctrl+j|toggle_avatar_fly";
    QTest::newRow("another section, Enter") << "zoom" << 1 << true << "Camera"
                                            << "keypad+|zoom_out";
    QTest::newRow("the section shown") << "forward" << 0 << false << "Movement"
                                       << "w|forward";
}

void TestKeyFinder::choosingShowsTheBindingInTheEditor() {
    QFETCH(QString, typed);
    QFETCH(int, pick);
    QFETCH(bool, byEnter);
    QFETCH(QString, section);
    QFETCH(QString, row);
    EditorFixture fixture(manySections());
    binder::Form1& form = *fixture.form;
    // Row 1 of [Movement] is selected first, so even the case that stays in this section has to
    // move the selection, from ctrl+j in row 1 to w in row 0.
    clickRowNamed(form.lstHotkeys, "ctrl+j");
    const QByteArray working = readBytes(fixture.game.workingPath());
    fixture.findScript = [&](binder::Form3& finder) {
        QTest::keyClicks(finder.txtAction, typed);
        clickRow(finder.lstFound, pick);
        QVERIFY(finder.Button1->isEnabled());
        if (byEnter)
            QTest::keyClick(finder.lstFound, Qt::Key_Return);
        else
            QTest::mouseClick(finder.Button1, Qt::LeftButton);
        QVERIFY(!finder.isVisible());
    };
    QTest::mouseClick(form.ToolbarButton977, Qt::LeftButton);
    QCOMPARE(form.cmbSections->currentText(), section);
    // currentRow() is -1 when there is no current row, so this is checked before the number is
    // used as an index.
    const int current = form.lstHotkeys->currentRow();
    QVERIFY(current >= 0);
    // Current and selected are separate states in a Qt list, and setting one need not set the
    // other.
    QVERIFY(form.lstHotkeys->item(current)->isSelected());
    QCOMPARE(fixture.rows().at(current), row);
    // focusWidget() tells which child of the form holds the focus within it, even while the window
    // is not the active one.
    QCOMPARE(form.focusWidget(), form.lstHotkeys);
    QCOMPARE(readBytes(fixture.game.workingPath()), working);
}

void TestKeyFinder::closingChangesNothing() {
    EditorFixture fixture(manySections());
    binder::Form1& form = *fixture.form;
    clickRowNamed(form.lstHotkeys, "ctrl+j");
    fixture.findScript = [](binder::Form3& finder) {
        QTest::keyClicks(finder.txtAction, "fly");
        // A found row is chosen and then left with Escape, which must drop the choice: the editor
        // stays in [Movement] on row 1, although the row chosen lies in [Cheats].
        clickRow(finder.lstFound, 0);
        QTest::keyClick(&finder, Qt::Key_Escape);
    };
    QTest::mouseClick(form.ToolbarButton977, Qt::LeftButton);
    QCOMPARE(fixture.finderRuns, 1);
    QCOMPARE(form.cmbSections->currentText(), QStringLiteral("Movement"));
    QCOMPARE(form.lstHotkeys->currentRow(), 1);
}

// The editor and the finder through the accessibility interface alone: every
// control is named, and pressing, toggling and selecting find and show.
void TestKeyFinder::drivenByAScreenReader() {
    EditorFixture fixture(manySections());
    binder::Form1& form = *fixture.form;
    QCOMPARE(screenReader::name(form.ToolbarButton977), QStringLiteral("Find key…"));
    fixture.findScript = [&](binder::Form3& finder) {
        QCOMPARE(finder.windowTitle(), QStringLiteral("Find key"));
        QCOMPARE(screenReader::name(finder.btnShift), QStringLiteral("Shift"));
        QCOMPARE(screenReader::name(finder.btnCtrl), QStringLiteral("Ctrl"));
        QCOMPARE(screenReader::name(finder.btnAlt), QStringLiteral("Alt"));
        QCOMPARE(screenReader::name(finder.ListBox1), QStringLiteral("Press a hotkey : "));
        QCOMPARE(screenReader::name(finder.txtAction),
                 QStringLiteral("Or type part of an action : "));
        QCOMPARE(screenReader::name(finder.lstFound), QStringLiteral("Bindings found"));
        QCOMPARE(screenReader::name(finder.lblFound),
                 QStringLiteral("Choose a hotkey, or type part of an action."));
        QCOMPARE(screenReader::name(finder.Button1), QStringLiteral("Show"));
        QCOMPARE(screenReader::name(finder.Button2), QStringLiteral("Close"));
        screenReader::toggle(finder.btnCtrl);
        screenReader::selectRow(finder.ListBox1, rowOf(finder.ListBox1, "J"));
        QCOMPARE(found(finder).size(), 3);
        QCOMPARE(screenReader::name(finder.lblFound),
                 QStringLiteral("What ctrl+j does: 3 bindings"));
        // Row 1 of the three matches is the one in [Camera]. There it is the first binding, hence
        // row 0 in the editor afterwards.
        screenReader::selectRow(finder.lstFound, 1);
        screenReader::press(finder.Button1);
    };
    screenReader::press(form.ToolbarButton977);
    QCOMPARE(fixture.finderRuns, 1);
    QCOMPARE(form.cmbSections->currentText(), QStringLiteral("Camera"));
    QCOMPARE(form.lstHotkeys->currentRow(), 0);
    QCOMPARE(fixture.rows().at(0), QStringLiteral("Ctrl+J|zoom_in"));
}

// Within the window's size, clear of one another, centred by the frame (real
// frames in the x11 run); the editor keeps its size.
void TestKeyFinder::layout() {
    EditorFixture fixture(manySections());
    binder::Form1& form = *fixture.form;
    QCOMPARE(form.size(), QSize(475, 290));
    checkControlsApart(form, form);
    // QRect::right() is the last column inside the rectangle, so a difference of 7 leaves six free
    // pixels between the chooser and the button.
    QCOMPARE(form.ToolbarButton977->geometry().left(), form.cmbSections->geometry().right() + 7);
    fixture.findScript = [&](binder::Form3& finder) {
        QCOMPARE(finder.size(), QSize(369, 330));
        QCOMPARE(finder.minimumSize(), finder.maximumSize());
        // The letter o occurs in six of the actions, which fills the list before the controls are
        // checked for overlap.
        QTest::keyClicks(finder.txtAction, "o");
        QVERIFY(finder.lstFound->count() > 3);
        checkControlsApart(finder, finder);
        const QPoint centre = finder.screen()->availableGeometry().center();
        // A window manager may place the window some time after it is shown, hence the retry. The
        // two pixels allow for rounding when sizes are halved.
        QTRY_VERIFY((finder.frameGeometry().center() - centre).manhattanLength() <= 2);
        if (framesAreReal())
            QVERIFY(finder.frameGeometry().height() > finder.height());
        QTest::mouseClick(finder.Button2, Qt::LeftButton);
    };
    QTest::mouseClick(form.ToolbarButton977, Qt::LeftButton);
    QCOMPARE(fixture.finderRuns, 1);
}

QTEST_MAIN(TestKeyFinder)
#include "test_key_finder.moc"
