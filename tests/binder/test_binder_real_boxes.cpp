// SPDX-License-Identifier: GPL-3.0-or-later
// GRVBinder's save and close flows on a real X server, through the real
// hotkey dialog and the real message boxes, answered at the keyboard.

#include "binder_fixture.h"
#include "GRVBinder1.h"
#include "keyboard_player.h"
#include "screen_reader.h"

#include "services/error_handler.h"
#include "widgets/toolbar_button.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace {

// Adds a hotkey through the real dialog, ends the program by Save & exit or by closing the window,
// and compares the boxes that came up and the files left behind with the data row. KeyboardPlayer
// is given the keys beforehand and records the boxes it meets. The button presses run from a timer
// inside the event loop, because each may open a modal window that holds up the caller until a key
// answers it. The files are compared after the program has ended.
const QString dialogTitle = QStringLiteral("Add / modify hotkey");
const QString question = QStringLiteral("Save the changes to default.kmp?");
const QString saved = QStringLiteral("GRV Keymap settings saved ok on file : default.kmp");

// What "Add new" with the dialog's defaults and OK leaves: "a" bound to
// toggle_movement_speed in the section shown first.
QByteArray keymapWithNewBinding() {
    // replace() changes nothing when the text is not found, so sampleKeymap() must keep its
    // shift+a line; otherwise a saved keymap would look the same as an unsaved one.
    QByteArray bytes = sampleKeymap();
    bytes.replace("shift+a=sidestep_left\r\n",
                  "shift+a=sidestep_left\r\na=toggle_movement_speed\r\n");
    return bytes;
}

enum class Finish { SaveAndExit, Close, CloseCancelThenClose };

} // namespace

class TestBinderRealBoxes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("GRVBinder")); }
    void addThenFinish_data();
    void addThenFinish();
};

void TestBinderRealBoxes::addThenFinish_data() {
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("expectedBoxes");
    QTest::addColumn<bool>("keymapSaved");
    // Each first Return is the hotkey dialog's OK.
    QTest::newRow("Save & exit") << Finish::SaveAndExit
                                 << QList<int>{Qt::Key_Return, Qt::Key_Return}
                                 << QStringList{dialogTitle, saved} << true;
    // Keys and boxes pair up one to one: Return for the dialog, Y for the question, Return for the
    // saved message.
    QTest::newRow("close, yes") << Finish::Close
                                << QList<int>{Qt::Key_Return, Qt::Key_Y, Qt::Key_Return}
                                << QStringList{dialogTitle, question, saved} << true;
    QTest::newRow("close, no") << Finish::Close << QList<int>{Qt::Key_Return, Qt::Key_N}
                               << QStringList{dialogTitle, question} << false;
    // Escape cancels the first question and leaves the window open, so the second close asks again
    // and N ends without saving.
    QTest::newRow("close, cancel, close, no")
        << Finish::CloseCancelThenClose << QList<int>{Qt::Key_Return, Qt::Key_Escape, Qt::Key_N}
        << QStringList{dialogTitle, question, question} << false;
}

void TestBinderRealBoxes::addThenFinish() {
    QFETCH(Finish, finish);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, expectedBoxes);
    QFETCH(bool, keymapSaved);
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    RealBoxServices services;
    binder::Form1 form(services, binder::runHotkeyDialogModally);
    runGuarded(services, [&form] { form.FormCreate(); });
    form.show();
    // The keys need an active window, and windowHandle() used below exists once the form has been
    // shown.
    QVERIFY(QTest::qWaitForWindowActive(&form));

    KeyboardPlayer player({keys.begin(), keys.end()});
    // Starts true so that rows without a cancel pass the check at the end.
    bool cancelKeptTheWindow = true;
    QTimer::singleShot(0, &form, [&] {
        screenReader::press(form.ToolbarButton972);
        if (finish == Finish::SaveAndExit) {
            screenReader::press(form.ToolbarButton971);
            return;
        }
        form.windowHandle()->close();
        if (finish == Finish::CloseCancelThenClose) {
            // Kept in a flag instead of a QVERIFY, which on failure would leave the lambda before
            // the second close and so keep the program from ending. The new binding is already in
            // the working copy while default.kmp still has the old bytes.
            cancelKeptTheWindow = form.isVisible() &&
                                  readBytes(game.keymapPath()) == sampleKeymap() &&
                                  readBytes(game.workingPath()) == keymapWithNewBinding();
            form.windowHandle()->close();
        }
    });
    QVERIFY2(runUntilTheProgramEnds(), qPrintable(player.seen().join(" | ")));

    QCOMPARE(player.seen(), expectedBoxes);
    // A key left over means that an expected box did not come.
    QVERIFY(player.keysLeft().empty());
    QVERIFY(cancelKeptTheWindow);
    QVERIFY(!form.isVisible());
    QCOMPARE(readBytes(game.keymapPath()), keymapSaved ? keymapWithNewBinding() : sampleKeymap());
    // The backup holds the keymap as it was at the start, whether or not the changes were saved.
    QCOMPARE(readBytes(game.backupPath()), sampleKeymap());
}

QTEST_MAIN(TestBinderRealBoxes)
#include "test_binder_real_boxes.moc"
