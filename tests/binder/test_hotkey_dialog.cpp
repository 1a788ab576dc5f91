#include "binder_fixture.h"
#include "editor_fixture.h"
#include "fake_services.h"
#include "GRVBinder2.h"
#include "hotkey_catalogue.h"
#include "keymap_working_copy.h"
#include "rich_list_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// An opened working copy of the sample keymap and a fresh dialog over it,
// prepared as the editor prepares it.
struct DialogFixture {
    TestEnvironment env;
    GameFolder game{env, sampleKeymap()};
    FakeServices services;
    KeymapWorkingCopy keymap{services};
    std::unique_ptr<Form2> dialog;

    explicit DialogFixture(const QString* modifyAction = nullptr) {
        keymap.Open();
        dialog = std::make_unique<Form2>(services, keymap);
        dialog->selectDefaults();
        if (modifyAction)
            dialog->enterModifyMode(*modifyAction);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qFatal("the dialog was not shown");
    }
};

// Plays a user's steps on the hotkey part: "Shift", "Ctrl", "Alt" click a
// toggle, "key:X" clicks key row X, "nokey" ctrl-clicks the selected key away.
void playHotkey(Form2& dialog, const QStringList& steps) {
    for (const QString& step : steps) {
        if (step == "Shift")
            QTest::mouseClick(dialog.btnShift, Qt::LeftButton);
        else if (step == "Ctrl")
            QTest::mouseClick(dialog.btnCtrl, Qt::LeftButton);
        else if (step == "Alt")
            QTest::mouseClick(dialog.btnAlt, Qt::LeftButton);
        else if (step == "nokey")
            clickRow(dialog.ListBox1, dialog.ListBox1->currentRow(), Qt::ControlModifier);
        else if (step.startsWith("key:"))
            clickRow(dialog.ListBox1, rowOf(dialog.ListBox1, step.mid(4)));
        else
            qFatal("unknown step %s", qPrintable(step));
    }
}

} // namespace

class TestHotkeyDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName("GRVBinder"); }
    void catalogues();
    void keyListShowsFiveColumns();
    void previewFollowsTheUser_data();
    void previewFollowsTheUser();
    void arrowKeysUpdateThePreviewAtEveryStep();
    void groupMenuJumpsToTheGroup_data();
    void groupMenuJumpsToTheGroup();
    void okRules_data();
    void okRules();
    void modifyWithoutMatchingActionWaitsForOne();
    void modifyPreselectsTheAction_data();
    void modifyPreselectsTheAction();
    void modifyModeShowsOnlyTheActionPanel();
    void headerRowsAreDrawnGrey();
    void closesOnlyThroughItsButtonsOrKeys();
    void usableWithTheKeyboardAlone();
};

void TestHotkeyDialog::catalogues() {
    const QStringList& keys = HotkeyCatalogue::keyNames();
    QCOMPARE(keys.size(), 85);
    QCOMPARE(keys.mid(24, 5), (QStringList{"Y", "Z", "Up", "Down", "Left"}));
    QCOMPARE(keys.mid(36, 4), (QStringList{"Tab", "0", "1", "2"}));
    QCOMPARE(keys.mid(46, 3), (QStringList{"9", "\\", "|"}));
    QCOMPARE(keys.mid(59, 5), (QStringList{"!", "\"", QString(QChar(0xA3)), "$", "%"}));
    QCOMPARE(keys.mid(68, 3), (QStringList{"=", "?", "KeyPad+"}));
    QCOMPARE(keys.mid(78, 3), (QStringList{"KeyPadUp", "KeyPad2", "KeyPadDown"}));
    QCOMPARE(keys.last(), QStringLiteral("KeyPadPageUp"));

    const QStringList& rows = HotkeyCatalogue::actionRows();
    QCOMPARE(rows.size(), 93);
    QStringList headers;
    for (const QString& row : rows) {
        if (HotkeyCatalogue::isHeaderRow(row))
            headers << row;
        else
            QVERIFY2(row.startsWith(' ') && !row.startsWith("  "), qPrintable(row));
    }
    QCOMPARE(headers,
             (QStringList{">MOVEMENT", ">INTERACTION", ">COMBAT", ">GENERAL", ">CAMERA CONTROL",
                          ">ENGINE", ">KEYMAP SHORTCUTS", ">BUG CORRECTIONS", ">CHEATING"}));
    QCOMPARE(rows.mid(8, 3), (QStringList{">INTERACTION", " activate_hand", " activate_hand"}));
    QCOMPARE(rows.mid(27, 9).first(), QStringLiteral(" spellbook_circle_0"));
    QCOMPARE(rows.mid(27, 9).last(), QStringLiteral(" spellbook_circle_8"));
    QCOMPARE(rows.mid(79, 3), (QStringList{" mouse_button1", " mouse_left", " mouse_right"}));
    QCOMPARE(rows.last(), QStringLiteral(" unpass_one_hour"));

    DialogFixture fixture;
    QCOMPARE(fixture.dialog->ListBox1->count(), 85);
    QCOMPARE(fixture.dialog->lstHotkeys->count(), 93);
    QCOMPARE(fixture.dialog->StaticText1->text(), QStringLiteral("a"));
    QCOMPARE(fixture.dialog->lstHotkeys->currentRow(), 1);
}

void TestHotkeyDialog::keyListShowsFiveColumns() {
    DialogFixture fixture;
    QListWidget* list = fixture.dialog->ListBox1;
    const int viewportWidth = list->viewport()->width();
    const int perColumn = list->viewport()->height() / 13;
    QVERIFY(perColumn >= 2);
    QCOMPARE(list->visualItemRect(list->item(1)).top() - list->visualItemRect(list->item(0)).top(),
             13);
    QList<int> lefts;
    for (int column = 0; column < 6; ++column)
        lefts << list->visualItemRect(list->item(column * perColumn)).left();
    for (int column = 1; column < 6; ++column)
        QVERIFY(lefts[column] > lefts[column - 1]);
    QVERIFY(list->visualItemRect(list->item(4 * perColumn)).right() < viewportWidth);
    QVERIFY(lefts[5] >= viewportWidth - 2);
}

void TestHotkeyDialog::previewFollowsTheUser_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("preview");
    QTest::newRow("shift alt q") << QStringList{"Shift", "Alt", "key:Q"} << "shift+alt+q";
    QTest::newRow("shift released, q again")
        << QStringList{"Shift", "Alt", "key:Q", "Shift", "key:Q"} << "alt+q";
    QTest::newRow("prefix order is fixed")
        << QStringList{"Alt", "Ctrl", "Shift", "key:KeyPad+"} << "shift+ctrl+alt+keypad+";
    QTest::newRow("toggle after key") << QStringList{"key:PageUp", "Ctrl"} << "ctrl+pageup";
    QTest::newRow("pound key") << QStringList{"key:" + QString(QChar(0xA3))}
                               << QString(QChar(0xA3));
    QTest::newRow("keypad 2 without blank") << QStringList{"key:KeyPad2"} << "keypad2";
    QTest::newRow("no key selected") << QStringList{"Shift", "nokey"} << "";
}

void TestHotkeyDialog::previewFollowsTheUser() {
    QFETCH(QStringList, steps);
    QFETCH(QString, preview);
    DialogFixture fixture;
    playHotkey(*fixture.dialog, steps);
    QCOMPARE(fixture.dialog->StaticText1->text(), preview);
    QCOMPARE(fixture.dialog->GetShortcut(), preview);
}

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
    QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(fixture.dialog->StaticText1->text(),
             "ctrl+" + HotkeyCatalogue::lowerAscii(HotkeyCatalogue::keyNames()[2 + perColumn]));
}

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
    Form2& dialog = *fixture.dialog;
    dialog.activateWindow();
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    QTRY_VERIFY(dialog.PopupMenu1->isVisible());
    QCOMPARE(dialog.PopupMenu1->pos(),
             dialog.BitBtn1->mapToGlobal(QPoint(0, dialog.BitBtn1->height())));

    QAction* item = nullptr;
    for (QAction* action : dialog.PopupMenu1->actions()) {
        if (action->text() == caption)
            item = action;
    }
    QVERIFY(item);
    QTest::mouseClick(dialog.PopupMenu1, Qt::LeftButton, {},
                      dialog.PopupMenu1->actionGeometry(item).center());
    QTRY_VERIFY(!dialog.PopupMenu1->isVisible());

    RichListBox* list = dialog.lstHotkeys;
    QCOMPARE(list->currentItem()->text(), selected);
    QVERIFY(list->currentItem()->isSelected());
    QCOMPARE(list->itemAt(QPoint(5, 2))->text(), header);
    QTRY_VERIFY(list->hasFocus());
}

void TestHotkeyDialog::okRules_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("hotkey");
    QTest::addColumn<QString>("action"); // row to click; empty keeps the preselection
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("accepted");
    const QString inUse = Form2::inUseMessage;
    const QString unstorable = Form2::unstorableMessage;
    const QString selectAction = Form2::selectActionMessage;
    const QStringList shiftF{"Shift", "key:F"};

    QTest::newRow("add, free") << 0 << shiftF << " jump"
                               << "" << true;
    QTest::newRow("add, bound in the first section")
        << 0 << QStringList{"key:W"} << "" << inUse << false;
    QTest::newRow("add, bound in the last section")
        << 0 << QStringList{"Ctrl", "Alt", "key:F"} << "" << inUse << false;
    QTest::newRow("add, pound key bound")
        << 0 << QStringList{"key:" + QString(QChar(0xA3))} << "" << inUse << false;
    QTest::newRow("add, header row") << 0 << shiftF << ">COMBAT" << selectAction << false;
    QTest::newRow("modify, header row") << 1 << QStringList{} << ">COMBAT" << selectAction << false;
    QTest::newRow("modify, bound hotkey is not checked") << 1 << QStringList{"shift"} << " climb"
                                                         << "" << true;
    QTest::newRow("add, = key") << 0 << QStringList{"key:="} << "" << unstorable << false;
    QTest::newRow("add, shift+=") << 0 << QStringList{"Shift", "key:="} << "" << unstorable
                                  << false;
    QTest::newRow("add, ; key") << 0 << QStringList{"key:;"} << "" << unstorable << false;
    QTest::newRow("add, shift+;") << 0 << QStringList{"Shift", "key:;"} << ""
                                  << "" << true;
    QTest::newRow("add, no key") << 0 << QStringList{"Shift", "nokey"} << "" << unstorable << false;
}

void TestHotkeyDialog::okRules() {
    QFETCH(int, mode);
    QFETCH(QStringList, hotkey);
    QFETCH(QString, action);
    QFETCH(QString, message);
    QFETCH(bool, accepted);
    const QString current = QStringLiteral("jump");
    DialogFixture fixture(mode == Form2::ModifyMode ? &current : nullptr);
    Form2& dialog = *fixture.dialog;
    QCOMPARE(dialog.mode(), mode);
    if (mode == Form2::ModifyMode && hotkey == QStringList{"shift"})
        dialog.btnShift->setChecked(true); // shift+a is bound; covered by the panel
    else
        playHotkey(dialog, hotkey);
    if (!action.isEmpty())
        clickRow(dialog.lstHotkeys, rowOf(dialog.lstHotkeys, action));

    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(fixture.services.messages, message.isEmpty() ? QStringList{} : QStringList{message});
    QVERIFY(fixture.services.errors.isEmpty());
    QCOMPARE(readBytes(fixture.game.workingPath()), sampleKeymap());
}

void TestHotkeyDialog::modifyWithoutMatchingActionWaitsForOne() {
    const QString current = KeymapWorkingCopy::noActionDefault;
    DialogFixture fixture(&current);
    Form2& dialog = *fixture.dialog;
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
    QCOMPARE(fixture.services.errors.size(), 1);
}

void TestHotkeyDialog::modifyPreselectsTheAction_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("row");
    QTest::newRow("other letter case") << "Jump" << 2;
    QTest::newRow("blanks around") << "  camera_in " << 56;
    QTest::newRow("first of two rows") << "activate_hand" << 9;
    QTest::newRow("repeated in its group") << "mouse_left" << 74;
    QTest::newRow("not in the catalogue") << KeymapWorkingCopy::noActionDefault << -1;
    QTest::newRow("a header is no action") << ">COMBAT" << -1;
}

void TestHotkeyDialog::modifyPreselectsTheAction() {
    QFETCH(QString, current);
    QFETCH(int, row);
    DialogFixture fixture(&current);
    RichListBox* list = fixture.dialog->lstHotkeys;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    QCOMPARE(selected.isEmpty() ? -1 : list->row(selected.first()), row);
    QCOMPARE(selected.size(), row < 0 ? 0 : 1);
}

void TestHotkeyDialog::modifyModeShowsOnlyTheActionPanel() {
    const QString current = QStringLiteral("jump");
    DialogFixture fixture(&current);
    Form2& dialog = *fixture.dialog;
    QCOMPARE(dialog.mode(), int(Form2::ModifyMode));
    QCOMPARE(dialog.Panel1->pos(), QPoint(0, 0));
    QCOMPARE(dialog.frameGeometry().height(), 200);
    const QWidget* onTop = dialog.childAt(dialog.ListBox1->geometry().center());
    QVERIFY(onTop == dialog.Panel1 || dialog.Panel1->isAncestorOf(onTop));
    QVERIFY(!dialog.ListBox1->isVisible());
    QVERIFY(!dialog.btnShift->isVisible());
    QVERIFY(dialog.Panel1->geometry().bottom() < dialog.height());

    DialogFixture addFixture;
    QCOMPARE(addFixture.dialog->size(), QSize(369, 345));
    QCOMPARE(addFixture.dialog->Panel1->geometry(), QRect(0, 176, 369, 169));

    // Both modes are centred at the height they are shown with (give or take
    // the frame, unknown until the window is shown).
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (const Form2* shown : {&dialog, addFixture.dialog.get()}) {
        const QPoint off = shown->frameGeometry().center() - centre;
        const QSize frame = shown->frameGeometry().size() - shown->size();
        QVERIFY(qAbs(off.x()) <= frame.width() && qAbs(off.y()) <= frame.height());
    }
}

void TestHotkeyDialog::headerRowsAreDrawnGrey() {
    DialogFixture fixture;
    RichListBox* list = fixture.dialog->lstHotkeys;
    clickRow(list, 0); // a selected header keeps its look
    clickRow(list, 1);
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
        for (int x = header.left(); x < header.left() + 4; ++x)
            QCOMPARE(image.pixelColor(x, y), grey);
        for (int x = header.left() + 4; x < header.left() + 60; ++x)
            white += image.pixelColor(x, y) == QColor(Qt::white);
    }
    QVERIFY2(white > 20, "no white caption in the header row");
    QCOMPARE(image.pixelColor(selected.right() - 2, selected.center().y()), QColor(0, 0, 128));
    const QColor base = list->palette().color(QPalette::Base);
    QCOMPARE(image.pixelColor(plain.right() - 2, plain.center().y()), base);

    clickRow(list, 0);
    const QImage selectedHeader = list->viewport()->grab().toImage();
    QCOMPARE(selectedHeader.pixelColor(header.right() - 1, header.center().y()), grey);
}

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
    DialogFixture fixture;
    QTest::keyClick(fixture.dialog.get(), Qt::Key_Escape);
    QVERIFY(!fixture.dialog->isVisible());
    QCOMPARE(fixture.dialog->result(), int(QDialog::Rejected));
}

void TestHotkeyDialog::usableWithTheKeyboardAlone() {
    DialogFixture fixture;
    Form2& dialog = *fixture.dialog;
    dialog.activateWindow();
    dialog.btnShift->setFocus();
    QTRY_VERIFY(dialog.btnShift->hasFocus());
    QTest::keyClick(dialog.btnShift, Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Ctrl
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Alt
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.ListBox1);
    QTest::keyClick(dialog.ListBox1, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Groups
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.lstHotkeys);
    QTest::keyClick(dialog.lstHotkeys, Qt::Key_Down);
    QTest::keyClick(dialog.lstHotkeys, Qt::Key_Return);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetShortcut(), QStringLiteral("shift+b"));
    QCOMPARE(dialog.chosenAction(), QStringLiteral("jump"));
    QCOMPARE(dialog.ListBox1->accessibleName(), QStringLiteral("Choose hotkey : "));
    QCOMPARE(dialog.lstHotkeys->accessibleName(), QStringLiteral("Choose action : "));
}

QTEST_MAIN(TestHotkeyDialog)
#include "test_hotkey_dialog.moc"
