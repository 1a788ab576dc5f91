// SPDX-License-Identifier: GPL-3.0-or-later
#include "binder_fixture.h"
#include "editor_fixture.h"
#include "fake_services.h"
#include "GRVBinder2.h"
#include "hotkey_catalogue.h"
#include "keymap_working_copy.h"
#include "screen_reader.h"

#include "widgets/rich_list_box.h"

#include <cmath>
#include <optional>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

namespace {

// The key list, the action list and the groups as the game's keymap files
// know them. KeyPad2 is stored without the trailing blank of the original.
const QStringList keyNames{"A",
                           "B",
                           "C",
                           "D",
                           "E",
                           "F",
                           "G",
                           "H",
                           "I",
                           "J",
                           "K",
                           "L",
                           "M",
                           "N",
                           "O",
                           "P",
                           "Q",
                           "R",
                           "S",
                           "T",
                           "U",
                           "V",
                           "W",
                           "X",
                           "Y",
                           "Z",
                           "Up",
                           "Down",
                           "Left",
                           "Right",
                           "End",
                           "PageUp",
                           "PageDown",
                           "CapsLock",
                           "Space",
                           "Pause",
                           "Tab",
                           "0",
                           "1",
                           "2",
                           "3",
                           "4",
                           "5",
                           "6",
                           "7",
                           "8",
                           "9",
                           "\\",
                           "|",
                           "<",
                           ",",
                           ".",
                           "-",
                           "'",
                           ";",
                           ":",
                           "_",
                           "*",
                           "^",
                           "!",
                           "\"",
                           "\u00A3",
                           "$",
                           "%",
                           "&",
                           "/",
                           "(",
                           ")",
                           "=",
                           "?",
                           "KeyPad+",
                           "KeyPad0",
                           "KeyPadInsert",
                           "KeyPad4",
                           "KeyPadLeft",
                           "KeyPad6",
                           "KeyPadRight",
                           "KeyPad8",
                           "KeyPadUp",
                           "KeyPad2",
                           "KeyPadDown",
                           "KeyPad7",
                           "KeyPadHome",
                           "KeyPad9",
                           "KeyPadPageUp"};

// Rows starting with > are group headers, rows starting with a blank are actions. The blank is
// part of the row text, so tests look rows up as " jump", while chosenAction() gives "jump".
// Position matters: modifyPreselectsTheAction names rows by index, so an inserted row shifts its
// numbers. activate_hand stands at rows 9 and 10, mouse_left at 74 and 80, mouse_right at 75 and
// 81; a search by text has to settle on one of them.
const QStringList actionRows{">MOVEMENT",
                             " toggle_movement_speed",
                             " jump",
                             " climb",
                             " forward",
                             " backward",
                             " sidestep_left",
                             " sidestep_right",
                             ">INTERACTION",
                             " activate_hand",
                             " activate_hand",
                             " toggle_mainUI",
                             " toggle_equipmentUI",
                             " activate_inventory",
                             " examine",
                             " pause",
                             " open_journal",
                             " open_spellbook",
                             " open_world_map",
                             " journal_save",
                             " journal_load",
                             " journal_options",
                             " journal_diary_last_page",
                             " journal_diary_first_page",
                             " journal_bestiary",
                             " journal_history",
                             " journal_stats",
                             " spellbook_circle_0",
                             " spellbook_circle_1",
                             " spellbook_circle_2",
                             " spellbook_circle_3",
                             " spellbook_circle_4",
                             " spellbook_circle_5",
                             " spellbook_circle_6",
                             " spellbook_circle_7",
                             " spellbook_circle_8",
                             " spellbook_rituals",
                             " spellbook_reagents",
                             " spellbook_glossary",
                             " book_next_page",
                             " book_previous_page",
                             " exit_game",
                             ">COMBAT",
                             " enter_combat",
                             " defend",
                             " target_lock",
                             " get_target_lock",
                             " abort_targeting",
                             ">GENERAL",
                             " invert_mouse",
                             " mouseSensitivity_increase",
                             " mouseSensitivity_decrease",
                             " take_screenshot",
                             " momentary_first_person",
                             ">CAMERA CONTROL",
                             " camera_mode",
                             " camera_in",
                             " camera_out",
                             " zoom_in",
                             " zoom_out",
                             " camera_way_out",
                             " zoom_reset",
                             " yaw_left",
                             " yaw_right",
                             " pitch_up",
                             " pitch_down",
                             ">ENGINE",
                             " clipping_plane_in",
                             " clipping_plane_out",
                             " clipping_plane_reset",
                             " middle_plane_in",
                             " middle_plane_out",
                             " middle_plane_reset",
                             ">KEYMAP SHORTCUTS",
                             " mouse_left",
                             " mouse_right",
                             " mouse_up",
                             " mouse_down",
                             " mouse_button2",
                             " mouse_button1",
                             " mouse_left",
                             " mouse_right",
                             ">BUG CORRECTIONS",
                             " flush_music",
                             " flush_spells",
                             ">CHEATING",
                             " toggle_avatar_fly",
                             " toggle_avatar_fast",
                             " toggle_avatar_invulnerable",
                             " pass_one_minute",
                             " pass_one_hour",
                             " unpass_one_minute",
                             " unpass_one_hour"};

// In the order of the > rows in actionRows. A caption in capitals must equal its header without
// the >, so "Camera control" belongs to ">CAMERA CONTROL"; catalogues() checks this pair by pair.
const QStringList groupCaptions{"Movement",         "Interaction",     "Combat",
                                "General",          "Camera control",  "Engine",
                                "Keymap shortcuts", "Bug corrections", "Cheating"};

// The binding handed to enterModifyMode: the hotkey as the keymap writes it and its present
// action. The action need not be in the catalogue; tests pass texts without a matching row to get
// a dialog with nothing preselected.
struct Modify {
    QString hotkey;
    QString action;
};

// An opened working copy and a fresh dialog over it, prepared as the editor
// prepares it.
struct DialogFixture {
    // Members are built in this order and destroyed in reverse. game needs env, keymap needs
    // services, and the dialog is built on both services and keymap, so it stands last and goes
    // first. Moving it up would let it outlive the objects it was given.
    TestEnvironment env;
    GameFolder game;
    FakeServices services;
    KeymapWorkingCopy keymap{services};
    std::unique_ptr<binder::Form2> dialog;

    // Without a Modify the dialog stays in add mode. The second argument replaces the sample
    // keymap where a test needs bindings of its own.
    explicit DialogFixture(const std::optional<Modify>& modify = {},
                           const QByteArray& keymapBytes = sampleKeymap())
        : game(env, keymapBytes) {
        keymap.Open();
        dialog = std::make_unique<binder::Form2>(services, keymap);
        // The defaults come first, as on a real opening: key A and action row 1. enterModifyMode
        // then puts its own action choice over them, or clears the action selection if nothing
        // matches. In the other order the defaults would overwrite the preselection.
        dialog->selectDefaults();
        if (modify)
            dialog->enterModifyMode(modify->hotkey, modify->action);
        dialog->show();
        // QVERIFY would merely return from this constructor and let the test go on with a window
        // that is not on screen, where clicks and grabs mean little. qFatal ends the run instead.
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qFatal("the dialog was not shown");
    }
};

// Plays a user's steps on the hotkey part: "Shift", "Ctrl", "Alt" click a
// toggle, "key:X" clicks key row X, "nokey" ctrl-clicks the selected key
// away, "Down" presses the arrow key in the key list; "reader:" before a
// toggle or a key does the same through the accessibility interface.
void playHotkey(binder::Form2& dialog, const QStringList& steps) {
    // Gives null for any other word, which sends the step on to the branches below. The match is
    // case-sensitive, so "shift" is no toggle here.
    const auto toggleNamed = [&dialog](const QString& name) -> QPushButton* {
        return name == "Shift"  ? dialog.btnShift
               : name == "Ctrl" ? dialog.btnCtrl
               : name == "Alt"  ? dialog.btnAlt
                                : nullptr;
    };
    for (const QString& step : steps) {
        const bool reader = step.startsWith("reader:");
        // "reader:" has 7 characters, so "reader:key:M" becomes "key:M" and then takes the same
        // branch as the mouse step; only the way of acting differs.
        const QString what = reader ? step.mid(7) : step;
        if (QPushButton* toggle = toggleNamed(what)) {
            if (reader)
                screenReader::toggle(toggle);
            else
                QTest::mouseClick(toggle, Qt::LeftButton);
        } else if (what == "nokey") {
            // Ctrl and a click on a selected row take its selection away without choosing another,
            // which is how a user ends up with no key at all.
            clickRow(dialog.ListBox1, dialog.ListBox1->currentRow(), Qt::ControlModifier);
        } else if (what == "Down") {
            // The arrow moves on from the list's current row, not from the last mouse click.
            // "reader:key:M" followed by "Down" therefore reaches N only if the screen reader's
            // choice moved the current row too.
            dialog.ListBox1->setFocus();
            QTest::keyClick(dialog.ListBox1, Qt::Key_Down);
        } else if (what.startsWith("key:")) {
            // What follows the 4 characters of "key:" is taken whole, so keys that are punctuation
            // work as well: "key:;" looks for ";" and "key:KeyPad+" for "KeyPad+".
            const int row = rowOf(dialog.ListBox1, what.mid(4));
            if (reader)
                screenReader::toggleRow(dialog.ListBox1, row);
            else
                clickRow(dialog.ListBox1, row);
        } else {
            // A misspelt step stops the run; skipped silently, it would leave a test checking some
            // other hotkey than its row says.
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

// The rows as stored, with > and leading blank, so that a whole list can be compared with the
// constants above in one go.
QStringList texts(const QListWidget* list) {
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    return rows;
}

// Contrast ratio as the web's accessibility guidelines define it.
double contrast(const QColor& a, const QColor& b) {
    // Relative luminance, from 0 for black to 1 for white. Each channel is first turned from its
    // stored value into linear light, then weighted, green most and blue least. Grey 128 is about
    // 0.502 as stored and 0.216 as light.
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // is at least 1. Black and white give 1.05 / 0.05 = 21, two equal colours give 1, white and
    // grey 128 about 3.9.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Mean colour of a patch, which evens out gradients and single odd pixels. The area must lie
// inside the image and hold at least one pixel, since the sums are divided by the number of
// pixels.
QColor average(const QImage& image, const QRect& area) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=. A 6
    // by 6 patch gives n = 36.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++n) {
            const QColor c = image.pixelColor(x, y);
            r += c.redF();
            g += c.greenF();
            b += c.blueF();
        }
    return QColor::fromRgbF(float(r / n), float(g / n), float(b / n));
}

// A colour scheme: window, text, button, button text, selection and selected text.
QPalette scheme(QColor window, QColor text, QColor button, QColor buttonText, QColor highlight,
                QColor highlighted) {
    // The constructor takes window text, button, light, dark, mid, text, bright text, base and
    // window, in that order. So text serves for both text roles, and window colours the lists'
    // background as well as the dialog's.
    QPalette palette(text, button, button.lighter(), button.darker(), button.darker(130), text,
                     Qt::white, window, window);
    // These three roles are not among the constructor's arguments. setColor without a colour group
    // sets them for active, inactive and disabled alike, so the picture does not depend on whether
    // the window is active when it is grabbed.
    palette.setColor(QPalette::ButtonText, buttonText);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlighted);
    return palette;
}

} // namespace

Q_DECLARE_METATYPE(Modify)

class TestHotkeyDialog : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. modifyWithoutMatchingActionWaitsForOne
    // expects the same name as the title of the error it provokes.
    void initTestCase() { QApplication::setApplicationName("GRVBinder"); }
    void catalogues();
    void keyListShowsFiveColumns();
    // Qt Test pairs a slot with the slot of the same name plus _data: the latter fills a table,
    // and the test then runs once for each row, with QFETCH reading the columns by name and type.
    void previewFollowsTheUser_data();
    void previewFollowsTheUser();
    void arrowKeysUpdateThePreviewAtEveryStep();
    void conflictLineFollowsThePreview();
    void composedHotkeyIsReadWhereTheFocusIs();
    void groupMenuJumpsToTheGroup_data();
    void groupMenuJumpsToTheGroup();
    void okRules_data();
    void okRules();
    void okActsOnTheRowAScreenReaderSelected_data();
    void okActsOnTheRowAScreenReaderSelected();
    void modifyWithoutMatchingActionWaitsForOne();
    void modifyPreselectsTheAction_data();
    void modifyPreselectsTheAction();
    void modifyModeShowsOnlyTheActionPanel();
    void noTwoControlsOverlap_data();
    void noTwoControlsOverlap();
    void opensWithTheFocusInAList_data();
    void opensWithTheFocusInAList();
    void pressedTogglesStandOut_data();
    void pressedTogglesStandOut();
    void headerRowsAreDrawnGrey();
    void closesOnlyThroughItsButtonsOrKeys();
    void usableWithTheKeyboardAlone();
    void cutTextsShowWholeInTooltipAndName();
};

// Compares the constants above with HotkeyCatalogue first and with the lists and the menu of an
// open dialog afterwards, so a failure shows whether the catalogue or the dialog's filling of its
// widgets is at fault.
void TestHotkeyDialog::catalogues() {
    // The counts are fixed apart from the contents: a row lost from both the constant and the
    // catalogue in one edit would still pass the comparisons below.
    QCOMPARE(keyNames.size(), 85);
    QCOMPARE(actionRows.size(), 93);
    QCOMPARE(HotkeyCatalogue::keyNames(), keyNames);
    QCOMPARE(HotkeyCatalogue::actionRows(), actionRows);
    QCOMPARE(HotkeyCatalogue::groupCaptions(), groupCaptions);
    QStringList headers;
    for (const QString& row : actionRows)
        if (row.startsWith('>'))
            headers << row.mid(1);
    // Checked before the loop, which indexes both lists up to 8.
    QCOMPARE(headers.size(), 9);
    for (int group = 0; group < 9; ++group)
        QCOMPARE(headers[group], groupCaptions[group].toUpper());

    DialogFixture fixture;
    QCOMPARE(texts(fixture.dialog->ListBox1), keyNames);
    QCOMPARE(texts(fixture.dialog->lstHotkeys), actionRows);
    QStringList menu;
    for (const QAction* item : fixture.dialog->PopupMenu1->actions())
        menu << item->text();
    QCOMPARE(menu, groupCaptions);
    // The state a fresh add dialog starts from: key A without modifiers, and row 1, because row 0
    // is a header and cannot be chosen as an action. Other tests rely on both when they leave out
    // a key or an action.
    QCOMPARE(fixture.dialog->StaticText1->text(), QStringLiteral("a"));
    QCOMPARE(fixture.dialog->lstHotkeys->currentRow(), 1);
}

// The key list runs downwards and wraps into columns of rows 13 pixels high. The test finds the
// first item of each of the first six columns and checks that five columns fit the view and the
// sixth begins at its edge.
void TestHotkeyDialog::keyListShowsFiveColumns() {
    DialogFixture fixture;
    QListWidget* list = fixture.dialog->ListBox1;
    const int viewportWidth = list->viewport()->width();
    // Whole rows in one column; integer division drops a part row at the bottom. A viewport 100
    // pixels high would give 100 / 13 = 7.
    const int perColumn = list->viewport()->height() / 13;
    // With a single row per column, item 1 would stand beside item 0 and the spacing measured next
    // would say nothing about the row height.
    QVERIFY(perColumn >= 2);
    QCOMPARE(list->visualItemRect(list->item(1)).top() - list->visualItemRect(list->item(0)).top(),
             13);
    QList<int> lefts;
    // Item column * perColumn opens a column: with 7 rows these are items 0, 7, 14, 21, 28 and 35.
    // With 85 keys the sixth column exists as long as a column holds no more than 16 rows.
    for (int column = 0; column < 6; ++column)
        lefts << list->visualItemRect(list->item(column * perColumn)).left();
    for (int column = 1; column < 6; ++column)
        QVERIFY(lefts[column] > lefts[column - 1]);
    // The fifth column must end inside the view, and the sixth may show at most its first 2
    // pixels. Together they allow neither four columns nor a cut-off sixth.
    QVERIFY(list->visualItemRect(list->item(4 * perColumn)).right() < viewportWidth);
    QVERIFY(lefts[5] >= viewportWidth - 2);
}

// The preview is the pressed modifiers and the selected key in lower case, joined by plus signs.
// Steps that leave something out build on the opening state, so a row that only works the toggles
// still ends in "a".
void TestHotkeyDialog::previewFollowsTheUser_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("preview");
    QTest::newRow("shift alt q") << QStringList{"Shift", "Alt", "key:Q"} << "shift+alt+q";
    // The second "Shift" click releases the toggle. Clicking Q again must keep it selected and not
    // switch it off, so what remains is Alt and Q.
    QTest::newRow("shift released, q again")
        << QStringList{"Shift", "Alt", "key:Q", "Shift", "key:Q"} << "alt+q";
    // The toggles are pressed in reverse to show that the text follows shift, ctrl, alt and not
    // the order of clicks. The plus in KeyPad+ belongs to the key and comes after the joining one.
    QTest::newRow("prefix order is fixed")
        << QStringList{"Alt", "Ctrl", "Shift", "key:KeyPad+"} << "shift+ctrl+alt+keypad+";
    QTest::newRow("toggle after key") << QStringList{"key:PageUp", "Ctrl"} << "ctrl+pageup";
    QTest::newRow("pound key") << QStringList{"key:\u00A3"} << "\u00A3";
    QTest::newRow("keypad 2 without blank") << QStringList{"key:KeyPad2"} << "keypad2";
    // Without a key there is no hotkey: the preview is empty, not "shift+", even though Shift is
    // still down.
    QTest::newRow("no key selected") << QStringList{"Shift", "nokey"} << "";
    QTest::newRow("screen reader: toggles")
        << QStringList{"reader:Shift", "reader:Ctrl", "reader:Shift"} << "ctrl+a";
    QTest::newRow("screen reader: a key") << QStringList{"Alt", "reader:key:Tab"} << "alt+tab";
    QTest::newRow("keys go on from a screen reader's row")
        << QStringList{"reader:key:M", "Down"} << "n";
}

// The label, GetShortcut() and the accessible name must agree after the last step, so that the
// user sees, hears and gets the same hotkey.
void TestHotkeyDialog::previewFollowsTheUser() {
    QFETCH(QStringList, steps);
    QFETCH(QString, preview);
    DialogFixture fixture;
    playHotkey(*fixture.dialog, steps);
    QCOMPARE(fixture.dialog->StaticText1->text(), preview);
    QCOMPARE(fixture.dialog->GetShortcut(), preview);
    // A screen reader hears the hotkey itself.
    QCOMPARE(screenReader::name(fixture.dialog->StaticText1), preview);
}

// The selection must be followed with the keyboard too, on each key press and not just at the end.
// Ctrl is pressed first to show that the modifiers survive moves in the list.
void TestHotkeyDialog::arrowKeysUpdateThePreviewAtEveryStep() {
    DialogFixture fixture;
    QListWidget* list = fixture.dialog->ListBox1;
    QTest::mouseClick(fixture.dialog->btnCtrl, Qt::LeftButton);
    list->setFocus();
    const int perColumn = list->viewport()->height() / 13;
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(fixture.dialog->StaticText1->text(), QStringLiteral("ctrl+b"));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(fixture.dialog->StaticText1->text(), QStringLiteral("ctrl+c"));
    // Right goes one column on and stays at the same height, which is perColumn rows further. From
    // C at row 2, with 7 rows to a column, that is row 9, J.
    QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(fixture.dialog->StaticText1->text(), "ctrl+" + keyNames[2 + perColumn].toLower());
}

// One composition, step by step by mouse, keys and screen reader, with the
// line under the preview after each step.
void TestHotkeyDialog::conflictLineFollowsThePreview() {
    // Binds q twice, once among the camera bindings and once at the end of the file. The table
    // expects [Camera] for Q, so of several bindings the line names the first in the file.
    QByteArray keymap = sampleKeymap();
    keymap.replace("keypad+=zoom_in\r\n", "keypad+=zoom_in\r\nq=camera_mode\r\n");
    keymap.append("q=toggle_avatar_fast\r\n");
    DialogFixture fixture({}, keymap);
    binder::Form2& dialog = *fixture.dialog;
    // The steps build on each other, so their order counts. The previews run a, w, shift+w,
    // shift+a, a, b, space, keypad+, q, ctrl+q, ctrl+alt+q, ctrl+alt+f, ctrl+alt+=, and at last
    // nothing. The text expected for space ends in a blank after jump; trimming the action would
    // fail that row.
    const struct {
        QString step;
        QString line;
    } steps[] = {
        {"", "Free"}, // "a" as the dialog opens
        {"key:W", "In use in [Movement]: forward"},
        {"Shift", "Free"},
        {"reader:key:A", "In use in [Movement]: sidestep_left"},
        {"reader:Shift", "Free"},
        {"Down", "Free"},
        {"key:Space", "In use in [Movement]: jump "},
        {"key:KeyPad+", "In use in [Camera]: zoom_in"},
        {"key:Q", "In use in [Camera]: camera_mode"},
        {"Ctrl", "Free"},
        {"reader:Alt", "Free"},
        {"key:F", "In use in [Cheats]: toggle_avatar_fly"},
        {"key:=", "Cannot be stored in a keymap file"},
        {"nokey", ""},
    };
    for (const auto& [step, line] : steps) {
        // The empty first step checks the dialog as it opens, before any signal from a click could
        // have filled the line.
        if (!step.isEmpty())
            playHotkey(dialog, {step});
        // All steps share one test, so the message names the step, the preview and the line found;
        // the bare condition would not tell which step failed.
        QVERIFY2(dialog.lblConflict->text() == line,
                 qPrintable(step + ": " + dialog.StaticText1->text() + " -> " +
                            dialog.lblConflict->text()));
        QCOMPARE(screenReader::name(dialog.lblConflict), line);
        // Holds for the last step too: with no key chosen the line is empty but stays shown.
        QVERIFY(dialog.lblConflict->isVisible());
    }
    // Looking up conflicts only reads: after all the steps the working file still has the bytes it
    // was opened with.
    QCOMPARE(readBytes(fixture.game.workingPath()), keymap);
}

// The labels' changes go unheard: the current key reads the hotkey and its
// line, and each modifier toggle describes them.
void TestHotkeyDialog::composedHotkeyIsReadWhereTheFocusIs() {
    DialogFixture fixture;
    binder::Form2& dialog = *fixture.dialog;
    // Asks the list's accessibility table for the name of the cell in a row, which is the text a
    // screen reader speaks when that key becomes current.
    const auto keyRead = [&dialog](int row) {
        QAccessibleInterface* cell =
            screenReader::accessible(dialog.ListBox1)->tableInterface()->cellAt(row, 0);
        return cell->text(QAccessible::Name);
    };
    // Without modifiers the key's name already tells the hotkey, so the cell adds just the state:
    // "W, Free". With a modifier down it puts the hotkey between: "W, shift+w: Free". The toggles
    // do not name the key themselves, so their description begins with the hotkey in both cases.
    const struct {
        QString step;
        QString key;
        QString toggles;
    } steps[] = {
        {"", "A, Free", "a: Free"},
        {"key:W", "W, In use in [Movement]: forward", "w: In use in [Movement]: forward"},
        {"Shift", "W, shift+w: Free", "shift+w: Free"},
        {"reader:Alt", "W, shift+alt+w: Free", "shift+alt+w: Free"},
    };
    // Declared outside the loop because the last checks need the row of W after its selection is
    // gone.
    int row = 0;
    for (const auto& [step, key, toggles] : steps) {
        if (!step.isEmpty())
            playHotkey(dialog, {step});
        row = dialog.ListBox1->currentRow();
        QCOMPARE(keyRead(row), key);
        // All three toggles are checked, pressed or not, since the focus may be on any of them
        // when the hotkey changes.
        for (QPushButton* toggle : {dialog.btnShift, dialog.btnCtrl, dialog.btnAlt})
            QCOMPARE(screenReader::accessible(toggle)->text(QAccessible::Description), toggles);
    }
    // The key left behind reads as itself again.
    QCOMPARE(keyRead(0), QStringLiteral("A"));
    // Taking the key away must clear both places: the row goes back to its plain name and the
    // toggles lose their description, or a screen reader would go on announcing a hotkey that no
    // longer exists.
    playHotkey(dialog, {"nokey"});
    QCOMPARE(keyRead(row), QStringLiteral("W"));
    QCOMPARE(screenReader::accessible(dialog.btnShift)->text(QAccessible::Description), QString());
}

// The selected row is the first action below the header, as the header itself is no valid choice.
// The groups lie at the start, the middle and near the end of the list: ">BUG CORRECTIONS" is row
// 82 of 93, with ten rows after it.
void TestHotkeyDialog::groupMenuJumpsToTheGroup_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("selected");
    QTest::newRow("first group") << "Movement"
                                 << ">MOVEMENT"
                                 << " toggle_movement_speed";
    QTest::newRow("camera control") << "Camera control"
                                    << ">CAMERA CONTROL"
                                    << " camera_mode";
    QTest::newRow("bug corrections") << "Bug corrections"
                                     << ">BUG CORRECTIONS"
                                     << " flush_music";
}

void TestHotkeyDialog::groupMenuJumpsToTheGroup() {
    QFETCH(QString, caption);
    QFETCH(QString, header);
    QFETCH(QString, selected);
    DialogFixture fixture;
    binder::Form2& dialog = *fixture.dialog;
    // The focus check at the end needs an active window; hasFocus() stays false in an inactive
    // one.
    dialog.activateWindow();
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    QTRY_VERIFY(dialog.PopupMenu1->isVisible());
    // The menu's top left corner belongs exactly below the button's bottom left corner. The menu
    // is a window of its own, so the point is converted to screen coordinates.
    QCOMPARE(dialog.PopupMenu1->pos(),
             dialog.BitBtn1->mapToGlobal(QPoint(0, dialog.BitBtn1->height())));

    QAction* item = nullptr;
    for (QAction* action : dialog.PopupMenu1->actions()) {
        if (action->text() == caption)
            item = action;
    }
    // Without a match item is null, and the click below would have no place to go.
    QVERIFY(item);
    // actionGeometry gives the entry's rectangle in the menu's own coordinates, which is what
    // mouseClick on the menu expects. A real click also closes the menu; triggering the action
    // directly would not test that.
    QTest::mouseClick(dialog.PopupMenu1, Qt::LeftButton, {},
                      dialog.PopupMenu1->actionGeometry(item).center());
    QTRY_VERIFY(!dialog.PopupMenu1->isVisible());

    RichListBox* list = dialog.lstHotkeys;
    // Current and selected are separate states in a QListWidget, and a jump could set one without
    // the other. Both are checked.
    QCOMPARE(list->currentItem()->text(), selected);
    QVERIFY(list->currentItem()->isSelected());
    // The point is in the viewport, 2 pixels below its top, so it hits the topmost visible row.
    // The list must scroll until the header is there, not merely until the selected action comes
    // into view.
    QCOMPARE(list->itemAt(QPoint(5, 2))->text(), header);
    // The focus comes back after the popup has closed, which may take a few turns of the event
    // loop, hence the waiting form.
    QTRY_VERIFY(list->hasFocus());
}

// One row for each outcome of the OK button. An empty message means that none may appear; whether
// the dialog closes is a column of its own.
void TestHotkeyDialog::okRules_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("hotkey");
    QTest::addColumn<QString>("action"); // row to click; empty keeps the preselection
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("accepted");
    const QString inUse = "Hotkey already in use. Choose another one or delete the previous";
    const QString unstorable = "This hotkey cannot be stored in a keymap file. Choose another one";
    const QString selectAction = "Select an action.";
    // Free in the sample keymap, so in rows that use it a refusal can come only from the chosen
    // action row.
    const QStringList shiftF{"Shift", "key:F"};

    QTest::newRow("add, free") << 0 << shiftF << " jump"
                               << "" << true;
    // With no action given, row 1 stays selected, so the action is valid and the hotkey alone
    // decides. This row and the next bind in the first and the last section, to show that the
    // search covers the file from end to end.
    QTest::newRow("add, bound in the first section")
        << 0 << QStringList{"key:W"} << "" << inUse << false;
    QTest::newRow("add, bound in the last section")
        << 0 << QStringList{"Ctrl", "Alt", "key:F"} << "" << inUse << false;
    QTest::newRow("add, pound key bound") << 0 << QStringList{"key:\u00A3"} << "" << inUse << false;
    QTest::newRow("add, header row") << 0 << shiftF << ">COMBAT" << selectAction << false;
    QTest::newRow("modify, header row") << 1 << QStringList{} << ">COMBAT" << selectAction << false;
    QTest::newRow("modify, bound hotkey is not checked") << 1 << QStringList{"shift"} << " climb"
                                                         << "" << true;
    // A keymap line reads hotkey=action, as in "q=camera_mode", so a hotkey containing = is
    // refused with or without modifiers. A semicolon is refused just where it would open the line:
    // ";" fails, "shift+;" passes.
    QTest::newRow("add, = key") << 0 << QStringList{"key:="} << "" << unstorable << false;
    QTest::newRow("add, shift+=") << 0 << QStringList{"Shift", "key:="} << "" << unstorable
                                  << false;
    QTest::newRow("add, ; key") << 0 << QStringList{"key:;"} << "" << unstorable << false;
    QTest::newRow("add, shift+;") << 0 << QStringList{"Shift", "key:;"} << ""
                                  << "" << true;
    // An empty hotkey gets the same message as one that cannot be written, although the action row
    // is valid.
    QTest::newRow("add, no key") << 0 << QStringList{"Shift", "nokey"} << "" << unstorable << false;
}

void TestHotkeyDialog::okRules() {
    QFETCH(int, mode);
    QFETCH(QStringList, hotkey);
    QFETCH(QString, action);
    QFETCH(QString, message);
    QFETCH(bool, accepted);
    // The table gives the mode as a number, 0 for add and 1 for modify. Modify rows start from the
    // same binding, space on jump.
    DialogFixture fixture(mode == binder::Form2::ModifyMode
                              ? std::optional<Modify>({"space", "jump"})
                              : std::nullopt);
    binder::Form2& dialog = *fixture.dialog;
    QCOMPARE(dialog.mode(), mode);
    // Lower-case "shift" is a marker for this test, not a step; playHotkey would stop the run at
    // it. The toggle is hidden in modify mode and cannot be clicked, so its state is set directly
    // to put a bound hotkey under the panel.
    if (mode == binder::Form2::ModifyMode && hotkey == QStringList{"shift"})
        dialog.btnShift->setChecked(true); // shift+a is bound; covered by the panel
    else
        playHotkey(dialog, hotkey);
    if (!action.isEmpty())
        clickRow(dialog.lstHotkeys, rowOf(dialog.lstHotkeys, action));

    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    // A refused dialog must stay open with its choices, ready to be corrected, so visibility is
    // the opposite of acceptance. result() alone would not show this, because it reads Rejected
    // before the dialog has been closed at all.
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.isVisible(), !accepted);
    // Exactly one message or none, so a press of OK that breaks two rules may not report twice.
    QCOMPARE(fixture.services.messages, message.isEmpty() ? QStringList{} : QStringList{message});
    QVERIFY(fixture.services.errors.isEmpty());
    // Holds for accepted rows as well: OK ends the dialog with the choice held in it and leaves
    // the working file as it was.
    QCOMPARE(readBytes(fixture.game.workingPath()), sampleKeymap());
}

void TestHotkeyDialog::okActsOnTheRowAScreenReaderSelected_data() {
    QTest::addColumn<bool>("modify");
    QTest::addColumn<bool>("byToggle"); // the row's toggle action, else the list's selection
    QTest::newRow("add, row toggled") << false << true;
    QTest::newRow("add, row selected") << false << false;
    QTest::newRow("modify, nothing preselected, row toggled") << true << true;
    QTest::newRow("modify, nothing preselected, row selected") << true << false;
}

// A screen reader can pick a row without mouse or key events. OK must act on that row and not on
// the preselected one, or, with nothing preselected, not report that the selection is missing.
void TestHotkeyDialog::okActsOnTheRowAScreenReaderSelected() {
    QFETCH(bool, modify);
    QFETCH(bool, byToggle);
    // No row has this text, so modify mode opens without a selection and the screen reader's
    // choice is the first one made.
    DialogFixture fixture(modify ? std::optional<Modify>({"w", "**no action set/error**"})
                                 : std::nullopt);
    binder::Form2& dialog = *fixture.dialog;
    const int defend = rowOf(dialog.lstHotkeys, " defend");
    if (byToggle)
        screenReader::toggleRow(dialog.lstHotkeys, defend);
    else
        screenReader::selectRow(dialog.lstHotkeys, defend);
    // The key is chosen the same way, but only in add mode, where the key list is on screen. F
    // alone is free in the sample keymap, so OK has no reason to refuse.
    if (!modify)
        screenReader::toggleRow(dialog.ListBox1, rowOf(dialog.ListBox1, "F"));
    screenReader::press(dialog.Button1);

    // value(0) gives an empty entry if there was no error, so the text can be built whether or not
    // the check fails.
    QVERIFY2(fixture.services.errors.isEmpty(), qPrintable(fixture.services.errors.value(0).text));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosenAction(), QStringLiteral("defend"));
    if (!modify)
        QCOMPARE(dialog.GetShortcut(), QStringLiteral("f"));
}

// OK without a chosen action reports an error, stays open and works normally once an action is
// picked. The report goes to the services' errors, which are kept apart from the messages that
// okRules looks at.
void TestHotkeyDialog::modifyWithoutMatchingActionWaitsForOne() {
    DialogFixture fixture(Modify{"w", "**no action set/error**"});
    binder::Form2& dialog = *fixture.dialog;
    QCOMPARE(dialog.lstHotkeys->selectedItems().size(), 0);

    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    QCOMPARE(fixture.services.errors.size(), 1);
    QCOMPARE(fixture.services.errors[0].title, QStringLiteral("GRVBinder"));
    QCOMPARE(fixture.services.errors[0].text, QStringLiteral("List index out of bounds (-1)"));
    QVERIFY(dialog.isVisible());

    clickRow(dialog.lstHotkeys, rowOf(dialog.lstHotkeys, " defend"));
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosenAction(), QStringLiteral("defend"));
    // Still the one error from the first press; the second must not add another.
    QCOMPARE(fixture.services.errors.size(), 1);
}

// The action is compared without regard to letter case and outer blanks, and the first matching
// row wins: activate_hand gives 9, not 10, and mouse_left 74, not 80. Row -1 stands for no
// selection. A header's own text selects nothing, even though it is a row of the list.
void TestHotkeyDialog::modifyPreselectsTheAction_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("row");
    QTest::newRow("other letter case") << "Jump" << 2;
    QTest::newRow("blanks around") << "  camera_in " << 56;
    QTest::newRow("first of two rows") << "activate_hand" << 9;
    QTest::newRow("repeated in its group") << "mouse_left" << 74;
    QTest::newRow("not in the catalogue") << "**no action set/error**" << -1;
    QTest::newRow("a header is no action") << ">COMBAT" << -1;
}

void TestHotkeyDialog::modifyPreselectsTheAction() {
    QFETCH(QString, current);
    QFETCH(int, row);
    DialogFixture fixture(Modify{"w", current});
    RichListBox* list = fixture.dialog->lstHotkeys;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    QCOMPARE(selected.isEmpty() ? -1 : list->row(selected.first()), row);
    // An action with two rows must not leave both selected.
    QCOMPARE(selected.size(), row < 0 ? 0 : 1);
    // Checks the table's row number against the catalogue as well: row 56 is " camera_in", which
    // without its blank equals "  camera_in " trimmed.
    if (row >= 0)
        QCOMPARE(actionRows[row].trimmed(), current.trimmed().toLower());
}

// Modify mode changes the action alone, so the panel with the action list moves to the top and
// covers the hotkey part. The binding has all three modifiers and one of the longest key names, to
// give the label its widest text.
void TestHotkeyDialog::modifyModeShowsOnlyTheActionPanel() {
    DialogFixture fixture(Modify{"shift+ctrl+alt+keypadpageup", "jump"});
    binder::Form2& dialog = *fixture.dialog;
    QCOMPARE(dialog.mode(), int(binder::Form2::ModifyMode));
    QCOMPARE(dialog.Panel1->pos(), QPoint(0, 0));
    // childAt returns the topmost visible widget at a point, here at the middle of the place where
    // add mode shows the key list. It must be the panel or something inside it.
    const QWidget* onTop = dialog.childAt(dialog.ListBox1->geometry().center());
    QVERIFY(onTop == dialog.Panel1 || dialog.Panel1->isAncestorOf(onTop));
    QVERIFY(!dialog.ListBox1->isVisible());
    QVERIFY(!dialog.btnShift->isVisible());
    QVERIFY(!dialog.lblConflict->isVisible());
    // The player sees which binding is being changed, and so does a screen reader.
    QVERIFY(dialog.lblHotkey->isVisible());
    QCOMPARE(dialog.lblHotkey->text(), QStringLiteral("Hotkey : shift+ctrl+alt+keypadpageup"));
    // The space the text takes when wrapped at the label's width. 1000 is just a height with room
    // to spare, so the result tells the height needed, and the label must offer at least that.
    const QRect needed = dialog.lblHotkey->fontMetrics().boundingRect(
        QRect(0, 0, dialog.lblHotkey->width(), 1000), Qt::TextWordWrap, dialog.lblHotkey->text());
    QVERIFY(needed.width() <= dialog.lblHotkey->width());
    QVERIFY(needed.height() <= dialog.lblHotkey->height());
    QCOMPARE(screenReader::name(dialog.lblHotkey), dialog.lblHotkey->text());

    // Outer height 200 by the frame the window manager gives, and centred at it.
    QTRY_COMPARE(dialog.frameGeometry().height(), 200);
    // The lower window must not cut off OK. With the panel at 0, 0, coordinates in the panel and
    // in the dialog are the same, so the two bottoms can be compared directly.
    QVERIFY(dialog.Panel1->geometry().bottom() >= dialog.Button1->geometry().bottom());
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Waits, because the window manager may place the window some time after it is shown. The 2
    // pixels allow for halves lost when odd sizes are centred.
    QTRY_VERIFY2((dialog.frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("frame at %1,%2")
                                .arg(dialog.frameGeometry().x())
                                .arg(dialog.frameGeometry().y())));
    // 200 is the height with frame and title bar, so the inside must be lower. Where the platform
    // draws no frame the two are equal and the check would fail without cause.
    if (framesAreReal())
        QVERIFY(dialog.height() < 200);

    // The add dialog for comparison: the panel starts at 176 and is 169 high, so it ends at 345,
    // the dialog's full height, and leaves the hotkey part free above it.
    DialogFixture addFixture;
    QCOMPARE(addFixture.dialog->size(), QSize(369, 345));
    QCOMPARE(addFixture.dialog->Panel1->geometry(), QRect(0, 176, 369, 169));
    QVERIFY(!addFixture.dialog->lblHotkey->isVisible());
    QTRY_VERIFY((addFixture.dialog->frameGeometry().center() - centre).manhattanLength() <= 2);
}

// Every form control visible lies inside its parent and clear of its
// siblings, in both modes (with real frames: the outer height of modify mode
// leaves less room).
void TestHotkeyDialog::noTwoControlsOverlap_data() {
    QTest::addColumn<bool>("modify");
    QTest::newRow("add") << false;
    QTest::newRow("modify") << true;
}

void TestHotkeyDialog::noTwoControlsOverlap() {
    QFETCH(bool, modify);
    DialogFixture fixture(modify ? std::optional<Modify>({"space", "jump"}) : std::nullopt);
    binder::Form2& dialog = *fixture.dialog;
    // The frame's size is known only once the window manager has answered, and the dialog may be
    // resized then; measuring earlier could check a layout that does not last.
    if (modify)
        QTRY_COMPARE(dialog.frameGeometry().height(), 200);
    // Controls can overlap only as siblings here, so the dialog's direct children and the panel's
    // are checked as two groups.
    for (QWidget* parent : {static_cast<QWidget*>(&dialog), dialog.Panel1}) {
        QList<QWidget*> controls;
        // Hidden controls may share a place with visible ones, as under the panel in modify mode.
        // Children that are windows, such as a popup menu, have positions of their own on the
        // screen and are left out.
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow())
                controls << child;
        // An empty list would let the loops below pass without checking anything.
        QVERIFY(!controls.isEmpty());
        for (int i = 0; i < controls.size(); ++i) {
            // Converted to the dialog's coordinates, so that the panel's children are held against
            // the dialog's visible area too and not against a panel that might reach beyond it.
            const QRect inDialog(controls[i]->mapTo(&dialog, QPoint(0, 0)), controls[i]->size());
            QVERIFY2(dialog.rect().contains(inDialog), qPrintable(controls[i]->objectName()));
            // Starting at i + 1 takes each pair once and keeps a control from being compared with
            // itself. Both geometries are relative to the same parent, so they need no conversion.
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + " / " + controls[j]->objectName()));
        }
    }
}

void TestHotkeyDialog::opensWithTheFocusInAList_data() {
    QTest::addColumn<bool>("modify");
    QTest::newRow("add: the key list") << false;
    QTest::newRow("modify: the action list") << true;
}

// The starting focus decides what an early key press does. It belongs to the key list when adding
// and to the action list when modifying, where the key list is hidden.
void TestHotkeyDialog::opensWithTheFocusInAList() {
    QFETCH(bool, modify);
    DialogFixture fixture(modify ? std::optional<Modify>({"space", "jump"}) : std::nullopt);
    binder::Form2& dialog = *fixture.dialog;
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QWidget* expected = modify ? static_cast<QWidget*>(dialog.lstHotkeys) : dialog.ListBox1;
    QTRY_COMPARE(QApplication::focusWidget(), expected);
    // An early Space picks a row; it does not press OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(dialog.isVisible());
    // Rejected is also the value before any closing, so this shows that OK was not pressed, and
    // the visibility check above that the dialog was not cancelled.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestHotkeyDialog::pressedTogglesStandOut_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("the style's own") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << scheme(QColor(45, 45, 48), QColor(230, 230, 230), QColor(62, 62, 66),
                                    QColor(230, 230, 230), QColor(38, 79, 120), Qt::white);
    // Button and window are both black here, and a darker shade of black is still black. A pressed
    // look made by shading the button colour would be invisible, so this row needs a really
    // different colour.
    QTest::newRow("high contrast, black")
        << scheme(Qt::black, Qt::white, Qt::black, Qt::white, QColor(26, 235, 255), Qt::black);
    QTest::newRow("high contrast, white")
        << scheme(Qt::white, Qt::black, Qt::white, Qt::black, QColor(55, 0, 110), Qt::white);
}

// Grabs the same toggle released and pressed, and measures how far the two faces differ and how
// well the caption can be read on the pressed one.
void TestHotkeyDialog::pressedTogglesStandOut() {
    QFETCH(QPalette, palette);
    DialogFixture fixture;
    QPushButton* toggle = fixture.dialog->btnShift;
    // Set on the dialog, not on the toggle, so the toggle has to pick up the colours from its
    // parent, as it does when the user's scheme changes.
    fixture.dialog->setPalette(palette);
    // The face left of the caption, away from the frame.
    const QRect face(4, toggle->height() / 2 - 3, 6, 6);
    const QImage up = toggle->grab().toImage();
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(toggle->isChecked());
    const QImage down = toggle->grab().toImage();
    const QColor upFace = average(up, face);
    const QColor downFace = average(down, face);
    // The caption on the down face: the pixel standing out most from it.
    QColor caption = downFace;
    // Starts from the face itself, with contrast 1, and keeps the pixel furthest from it. Smoothed
    // letter edges are mixtures of both colours, so the extreme comes closest to the true caption
    // colour. The outer 3 columns on both sides are left out so that the frame is not taken for
    // the caption.
    for (int y = 0; y < down.height(); ++y)
        for (int x = 3; x < down.width() - 3; ++x)
            if (contrast(down.pixelColor(x, y), downFace) > contrast(caption, downFace))
                caption = down.pixelColor(x, y);
    // 3 to 1 is the usual minimum for telling the states of a control apart, 4.5 to 1 the one for
    // normal text. A face in the black scheme's highlight colour would reach about 14 against
    // black.
    QVERIFY2(contrast(upFace, downFace) >= 3.0, qPrintable(QStringLiteral("up %1, down %2: %3")
                                                               .arg(upFace.name(), downFace.name())
                                                               .arg(contrast(upFace, downFace))));
    QVERIFY2(contrast(caption, downFace) >= 4.5,
             qPrintable(QStringLiteral("caption %1 on %2").arg(caption.name(), downFace.name())));
}

// Reads single pixels of the drawn list: headers are white on grey across the whole row, a
// selected action is dark blue, and a plain row has the palette's base colour.
void TestHotkeyDialog::headerRowsAreDrawnGrey() {
    DialogFixture fixture;
    RichListBox* list = fixture.dialog->lstHotkeys;
    clickRow(list, 0); // a selected header keeps its look
    clickRow(list, 1);
    // Rows 0 to 2 must be in view: their rectangles are relative to the viewport, and the grabbed
    // picture holds just what the viewport shows.
    list->scrollToTop();
    const QImage image = list->viewport()->grab().toImage();
    const QRect header = list->visualItemRect(list->item(0));
    const QRect selected = list->visualItemRect(list->item(1));
    const QRect plain = list->visualItemRect(list->item(2));
    QCOMPARE(header.height(), 18);

    const QColor grey(128, 128, 128);
    int white = 0;
    for (int y = header.top(); y <= header.bottom(); ++y) {
        QCOMPARE(image.pixelColor(header.left() + 1, y), grey);
        QCOMPARE(image.pixelColor(header.right() - 1, y), grey);
        // The first 4 pixels are margin; caption pixels may begin after them.
        for (int x = header.left(); x < header.left() + 4; ++x)
            QCOMPARE(image.pixelColor(x, y), grey);
        // Counts pure white pixels in 56 columns of the caption; the comparison adds 1 or 0.
        // Smoothing turns many letter pixels into mixtures, so the limit of 20, out of 56 * 18 =
        // 1008, asks only that a caption is there.
        for (int x = header.left() + 4; x < header.left() + 60; ++x)
            white += image.pixelColor(x, y) == QColor(Qt::white);
    }
    QVERIFY2(white > 20, "no white caption in the header row");
    // Taken near the right end, clear of the row's text.
    QCOMPARE(image.pixelColor(selected.right() - 2, selected.center().y()), QColor(0, 0, 128));
    const QColor base = list->palette().color(QPalette::Base);
    QCOMPARE(image.pixelColor(plain.right() - 2, plain.center().y()), base);

    // Now the header itself is the selected row, and the blue of a selected action must not
    // replace its grey.
    clickRow(list, 0);
    const QImage selectedHeader = list->viewport()->grab().toImage();
    QCOMPARE(selectedHeader.pixelColor(header.right() - 1, header.center().y()), grey);
}

// The title bar offers no close, minimise, maximise or help button. What remains is Button2 and
// Escape, and both must end in Rejected so that the caller changes nothing.
void TestHotkeyDialog::closesOnlyThroughItsButtonsOrKeys() {
    {
        DialogFixture fixture;
        const Qt::WindowFlags flags = fixture.dialog->windowFlags();
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QCOMPARE(fixture.dialog->windowTitle(), QStringLiteral("Add / modify hotkey"));
        QTest::mouseClick(fixture.dialog->Button2, Qt::LeftButton);
        QVERIFY(!fixture.dialog->isVisible());
        QCOMPARE(fixture.dialog->result(), int(QDialog::Rejected));
    }
    // The block above has already destroyed the first dialog, so Escape is tried on a fresh one
    // whose result does not come from the earlier click.
    DialogFixture fixture;
    QTest::keyClick(fixture.dialog.get(), Qt::Key_Escape);
    QVERIFY(!fixture.dialog->isVisible());
    QCOMPARE(fixture.dialog->result(), int(QDialog::Rejected));
}

// Goes through the whole dialog by keyboard and thereby fixes the tab order: Shift, Ctrl, Alt, key
// list, free keys box, group button, action list. A control added in between shifts the Tabs
// counted here.
void TestHotkeyDialog::usableWithTheKeyboardAlone() {
    DialogFixture fixture;
    binder::Form2& dialog = *fixture.dialog;
    dialog.activateWindow();
    dialog.btnShift->setFocus();
    QTRY_VERIFY(dialog.btnShift->hasFocus());
    QTest::keyClick(dialog.btnShift, Qt::Key_Space);
    // The key is sent to whatever has the focus at that moment, so each Tab goes on from where the
    // last one arrived.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Ctrl
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Alt
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.ListBox1);
    QTest::keyClick(dialog.ListBox1, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Free keys only
    QCOMPARE(QApplication::focusWidget(), dialog.chkFreeKeys);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Groups
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.lstHotkeys);
    // From the preselected row 1 to row 2, jump. Return inside the list must then work as OK
    // without moving to the button.
    QTest::keyClick(dialog.lstHotkeys, Qt::Key_Down);
    QTest::keyClick(dialog.lstHotkeys, Qt::Key_Return);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetShortcut(), QStringLiteral("shift+b"));
    QCOMPARE(dialog.chosenAction(), QStringLiteral("jump"));
    // The lists carry no text of their own to introduce them, so a screen reader needs these names
    // to say what is being chosen.
    QCOMPARE(dialog.ListBox1->accessibleName(), QStringLiteral("Choose hotkey : "));
    QCOMPARE(dialog.lstHotkeys->accessibleName(), QStringLiteral("Choose action : "));
}

// A long section name and long key names are cut on screen; the tooltip and
// the name a screen reader reads hold them whole.
void TestHotkeyDialog::cutTextsShowWholeInTooltipAndName() {
    const QByteArray section = "Movement keys of the living room couch controller, second player";
    // The keymap has this one section, so w is certain to be found in it and q is certain to be
    // free.
    DialogFixture fixture({}, "[" + section + "]\r\nw=forward\r\n");
    binder::Form2& dialog = *fixture.dialog;
    playHotkey(dialog, {"key:W"});
    const QString whole = "In use in [" + QString::fromLatin1(section) + "]: forward";
    QLabel* line = dialog.lblConflict;
    // The cut text ends in a single ellipsis character. Without it, the rest must be the beginning
    // of the whole text, and the cut text including it must fit the label.
    QVERIFY2(line->text().endsWith(u'\u2026'), qPrintable(line->text()));
    QVERIFY(whole.startsWith(line->text().chopped(1)));
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width());
    QCOMPARE(line->toolTip(), whole);
    QCOMPARE(screenReader::name(line), whole);
    // A short line needs no tooltip. The one from the long line must be cleared, or it would show
    // a conflict that no longer applies.
    playHotkey(dialog, {"key:Q"});
    QCOMPARE(line->text(), QStringLiteral("Free"));
    QCOMPARE(line->toolTip(), QString());

    QListWidget* keys = dialog.ListBox1;
    for (int row = 0; row < keys->count(); ++row) {
        QListWidgetItem* item = keys->item(row);
        // Works out independently whether a key's name fits its cell, with 4 pixels taken off for
        // margins, and expects a tooltip exactly on those that do not fit.
        const bool cut = keys->fontMetrics().horizontalAdvance(item->text()) >
                         keys->visualItemRect(item).width() - 4;
        if (cut)
            QCOMPARE(item->toolTip(), item->text());
        else
            QVERIFY2(item->toolTip().isEmpty(), qPrintable(item->text()));
    }
    // Fixes one name that must be cut and one that must not, since the loop alone would also pass
    // if no key were cut. value(0) gives null when nothing is found, which the next check catches.
    QListWidgetItem* longest = keys->findItems("KeyPadPageUp", Qt::MatchExactly).value(0);
    QVERIFY(longest);
    QCOMPARE(longest->toolTip(), QStringLiteral("KeyPadPageUp"));
    QVERIFY(keys->findItems("A", Qt::MatchExactly).value(0)->toolTip().isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestHotkeyDialog)
#include "test_hotkey_dialog.moc"
