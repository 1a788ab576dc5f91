// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the options window after changes asks whether to save them; the
// files on disk are checked byte for byte after each answer.

#include "presets/graphics_presets.h"
#include "screen_reader.h"
#include "tuner_window.h"

#include "widgets/number_field.h"
#include "widgets/rich_list_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// Opens the options window on known options.ini bytes, edits it, closes it or ends the session,
// and then compares what was asked and what lies on disk. An answer has to be queued in
// services.confirmAnswers before the closing step, because the question is put and answered inside
// that call; services.confirmations then tells how often and with what text it was put. clickEax
// is the usual edit, and demoSavedWithEax gives the bytes a save must leave after exactly that
// edit on the demo file.
const QString question = QStringLiteral("Save the changes to options.ini?");

// The demo file as "Save and exit" leaves it with EAX switched on: that line
// changed, and the two keys a save writes that the game's file lacks added.
QByteArray demoSavedWithEax() {
    // The patterns carry the line ends on both sides, so they match whole lines and not the tail
    // of a longer key. The added keys go in at a fixed place, straight after Language and
    // TextureCacheSize, because the callers compare the whole file byte for byte.
    QByteArray bytes = demoOptions();
    bytes.replace("\r\nEnableAcoustics=0\r\n", "\r\nEnableAcoustics=1\r\n");
    bytes.replace("\r\nLanguage=english\r\n", "\r\nLanguage=english\r\nDisableWinKey=1\r\n");
    bytes.replace("\r\nTextureCacheSize=8192\r\n",
                  "\r\nTextureCacheSize=8192\r\nPoofOptimize=1\r\n");
    return bytes;
}

// Hidden files are listed too, so a leftover whose name starts with a dot would show up. Sorting
// by name lets callers compare with a fixed list.
QStringList filesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Any way other than "Exit" takes the second branch, "close box" in the rows here. windowHandle()
// is null until the native window exists, so the form has to be shown first.
void closeBy(TunerWindow& w, const QString& way) {
    if (way == QLatin1String("Exit"))
        w.clickButton("Button2");
    else
        w.form->windowHandle()->close(); // what the close box and Alt+F4 ask for
}

// Toggles the box, so a second call takes the change back. The sound page, row 3, has to be chosen
// first, since the click needs the box on screen.
void clickEax(TunerWindow& w) {
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 3);
    auto* eax = w.find<QCheckBox>("chkEAX");
    // A check box reacts only where its indicator and text are, not over its whole width, so the
    // click lands 4 pixels from the left edge, at half height, rather than at the centre.
    QTest::mouseClick(eax, Qt::LeftButton, {}, QPoint(4, eax->height() / 2));
}

} // namespace

// Qt Test runs the private slots as tests in the order declared; a slot ending in _data supplies
// the rows for the one of the same name.
class TestTunerUnsavedChanges : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("GRVTuner")); }

    void closingAfterAChangeAsks_data();
    void closingAfterAChangeAsks();
    void closingWithoutChangesDoesNotAsk_data();
    void closingWithoutChangesDoesNotAsk();
    void failedSaveKeepsTheWindowOpen();
    void backupIsTheFileBeforeTheSessionsFirstSave();
    void aLoadAfterTheStartIsTheNewBaseline();
    void presetLoadCountsWhenItChangesValues();
    void askedOnceWhileTheQuestionIsUp();
    void sessionEndAsksToo_data();
    void sessionEndAsksToo();
};

// Two ways times three answers give six rows. The answer travels as an int and the test turns it
// back with Answer(answer).
void TestTunerUnsavedChanges::closingAfterAChangeAsks_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    for (const char* way : {"Exit", "close box"}) {
        QTest::addRow("%s, yes", way) << way << int(Answer::Yes);
        QTest::addRow("%s, no", way) << way << int(Answer::No);
        QTest::addRow("%s, cancel", way) << way << int(Answer::Cancel);
    }
}

void TestTunerUnsavedChanges::closingAfterAChangeAsks() {
    QFETCH(QString, way);
    QFETCH(int, answer);
    const QByteArray demo = demoOptions();
    TunerWindow w(demo);
    clickEax(w);
    w.services.confirmAnswers.push_back(Answer(answer));
    closeBy(w, way);

    QCOMPARE(w.services.confirmations.size(), 1);
    QCOMPARE(w.services.confirmations[0].text, question);
    QCOMPARE(w.services.confirmations[0].buttons, ConfirmButtons::YesNoCancel);
    QVERIFY(w.services.errors.isEmpty());
    switch (Answer(answer)) {
    // The backup must hold the bytes from before the save, and the exact file list also shows that
    // no temporary file stays behind.
    case Answer::Yes:
        QVERIFY(!w.form->isVisible());
        QCOMPARE(readBytes(w.optionsPath()), demoSavedWithEax());
        QCOMPARE(readBytes(w.game + "/options_backup.bak"), demo);
        QCOMPARE(filesOf(w.game), (QStringList{"options.ini", "options_backup.bak"}));
        break;
    case Answer::No:
        QVERIFY(!w.form->isVisible());
        QCOMPARE(readBytes(w.optionsPath()), demo);
        QCOMPARE(filesOf(w.game), QStringList{"options.ini"});
        break;
    // Cancel leaves the edit in the window and the disk untouched, so the change still counts at
    // the next closing.
    default:
        QVERIFY(w.form->isVisible());
        QVERIFY(w.find<QCheckBox>("chkEAX")->isChecked());
        QCOMPARE(readBytes(w.optionsPath()), demo);
        QCOMPARE(filesOf(w.game), QStringList{"options.ini"});
        // Still asks next time, and No then closes.
        w.services.confirmAnswers.push_back(Answer::No);
        closeBy(w, way);
        QCOMPARE(w.services.confirmations.size(), 2);
        QVERIFY(!w.form->isVisible());
        QCOMPARE(readBytes(w.optionsPath()), demo);
        break;
    }
}

// The texts in this column pick a branch in the test. "none" matches no branch, which makes it the
// untouched case.
void TestTunerUnsavedChanges::closingWithoutChangesDoesNotAsk_data() {
    QTest::addColumn<QString>("edit");
    QTest::newRow("nothing touched") << "none";
    QTest::newRow("a box ticked and unticked") << "undone";
    QTest::newRow("a list changed and changed back") << "list back";
    QTest::newRow("a number typed as the same number") << "same number";
    QTest::newRow("the folder field changed") << "folder";
    QTest::newRow("a change saved with Save and exit") << "saved";
}

void TestTunerUnsavedChanges::closingWithoutChangesDoesNotAsk() {
    QFETCH(QString, edit);
    const QByteArray demo = demoOptions();
    TunerWindow w(demo);
    if (edit == "undone") {
        // Ticked and unticked again: what counts is whether the values differ, not whether a
        // control was touched.
        clickEax(w);
        clickEax(w);
    } else if (edit == "list back") {
        TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 2);
        auto* resolution = w.find<QComboBox>("cmbResolution");
        resolution->setFocus();
        // The check between the two keys proves that the list really moved, from 800x600 to
        // 1024x768, before Up takes it back.
        QTest::keyClick(resolution, Qt::Key_Down);
        QCOMPARE(resolution->currentText(), QStringLiteral("1024x768"));
        QTest::keyClick(resolution, Qt::Key_Up);
    } else if (edit == "same number") {
        auto* middle = w.find<NumberField>("speMiddle");
        // The demo file holds 2500, so the text differs while the number does not.
        middle->setText(QStringLiteral("+2500"));
    } else if (edit == "folder") {
        w.find<QLineEdit>("txtPath")->setText(w.env.root());
    } else if (edit == "saved") {
        clickEax(w);
        w.clickButton("Button1");
    }
    // Read after the edit and before Exit, so the last comparison shows that closing wrote
    // nothing, also in the "saved" case where the file had already changed.
    const QByteArray before = readBytes(w.optionsPath());
    w.clickButton("Button2");
    QVERIFY(w.services.confirmations.isEmpty());
    QVERIFY(!w.form->isVisible());
    QCOMPARE(readBytes(w.optionsPath()), edit == "saved" ? demoSavedWithEax() : demo);
    QCOMPARE(readBytes(w.optionsPath()), before);
}

void TestTunerUnsavedChanges::failedSaveKeepsTheWindowOpen() {
    const QByteArray demo = demoOptions();
    TunerWindow w(demo);
    clickEax(w);
    // A plain file stands where the folder should be, so options_tmp.bak cannot be made below it
    // and the save fails. A Yes whose save fails must leave the window open, or the edits would be
    // lost.
    const QString file = w.env.root() + "/a-file";
    writeBytes(file, "x");
    w.find<QLineEdit>("txtPath")->setText(file);
    w.services.confirmAnswers.push_back(Answer::Yes);
    w.clickButton("Button2");
    QCOMPARE(w.services.confirmations.size(), 1);
    QCOMPARE(w.services.errors.size(), 1);
    QCOMPARE(w.services.errors[0].text, "Unable to write to " + file + "/options_tmp.bak.");
    QVERIFY(w.form->isVisible());
    QCOMPARE(readBytes(file), QByteArray("x"));
    QCOMPARE(readBytes(w.optionsPath()), demo);
}

// Every later save of the session keeps the backup its first save made, in
// each folder saved into.
void TestTunerUnsavedChanges::backupIsTheFileBeforeTheSessionsFirstSave() {
    const QByteArray demo = demoOptions();
    TunerWindow w(demo);
    clickEax(w);
    w.clickButton("Button1");
    QCOMPARE(readBytes(w.optionsPath()), demoSavedWithEax());
    // The second save switches EAX off again. If it renewed the backup, the copy would hold
    // EnableAcoustics=1 and differ from the demo bytes.
    clickEax(w);
    w.clickButton("Button1");
    // Only this line is looked for, because the two keys added by the first save remain and the
    // file no longer equals the demo.
    QVERIFY(readBytes(w.optionsPath()).contains("\r\nEnableAcoustics=0\r\n"));
    QCOMPARE(readBytes(w.game + "/options_backup.bak"), demo);

    // Another folder typed in gets the backup of its own file.
    const QString copy = w.env.makeFolder("Copy");
    const QByteArray other("[Sound]\r\nMusicVolume=20\r\n");
    writeBytes(copy + "/options.ini", other);
    w.find<QLineEdit>("txtPath")->setText(copy);
    // The first save here backs up the bytes in "other"; the second, after an edit, must leave
    // that backup alone, and the game folder's backup as well.
    w.clickButton("Button1");
    clickEax(w);
    w.clickButton("Button1");
    QCOMPARE(readBytes(copy + "/options_backup.bak"), other);
    QCOMPARE(readBytes(w.game + "/options_backup.bak"), demo);
    QVERIFY(w.services.errors.isEmpty());
}

// Nothing to load at the start: choosing a folder with options.ini loads it,
// and then only changes since that load count; a folder without one keeps
// the edits made before as changes.
void TestTunerUnsavedChanges::aLoadAfterTheStartIsTheNewBaseline() {
    // Empty bytes stand for a game folder without options.ini, so the edit below is made on the
    // defaults.
    TunerWindow w(QByteArray{});
    const QString empty = w.env.makeFolder("Empty");
    const QString other = w.env.makeFolder("Other");
    writeBytes(other + "/options.ini", demoOptions());
    clickEax(w);
    w.services.directoryAnswers.push_back(empty);
    w.clickButton("SpeedButton1");
    // Cancel keeps the window open for the second half of the test.
    w.services.confirmAnswers.push_back(Answer::Cancel);
    w.clickButton("Button2");
    QCOMPARE(w.services.confirmations.size(), 1);
    QVERIFY(w.form->isVisible());

    w.services.directoryAnswers.push_back(other);
    w.clickButton("SpeedButton1");
    // The tick is gone because the load replaced the values on screen. With nothing changed since,
    // Exit adds no second question.
    QVERIFY(!w.find<QCheckBox>("chkEAX")->isChecked());
    w.clickButton("Button2");
    QCOMPARE(w.services.confirmations.size(), 1);
    QVERIFY(!w.form->isVisible());
    QCOMPARE(readBytes(other + "/options.ini"), demoOptions());
    QCOMPARE(filesOf(empty), QStringList());
}

void TestTunerUnsavedChanges::presetLoadCountsWhenItChangesValues() {
    const QByteArray demo = demoOptions();
    TunerWindow w(demo);
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), 2);
    auto* presets = w.find<QComboBox>("cmbPresets");
    // A preset of the values on screen loads without changing any of them.
    writeBytes(w.env.dataHome() + "/gravenmoor-tools/presets/same.vpre",
               "[Preset]\r\nName=Same\r\nPages=Other\r\n[Performance]\r\n"
               "MaximumPortalRange=700\r\nCameraZoom=0x258\r\n");
    // The preset file was written after the window was made, so the list is filled again;
    // otherwise findText would give -1 and nothing would be selected. CameraZoom=0x258 is 600 in
    // decimal.
    w.form->graphicsPresets().fill();
    presets->setCurrentIndex(presets->findText("Same"));
    w.clickButton("Button3");
    w.clickButton("Button2");
    QVERIFY(w.services.confirmations.isEmpty());
    QVERIFY(!w.form->isVisible());

    // The counterpart: "Fastest" does change values, so the same two buttons now lead to the
    // question, while the file stays as it was because loading a preset saves nothing.
    TunerWindow changed(demo);
    TunerWindow::clickRow(changed.find<RichListBox>("lstOptions"), 2);
    auto* list = changed.find<QComboBox>("cmbPresets");
    list->setCurrentIndex(list->findText("Fastest"));
    changed.clickButton("Button3");
    changed.services.confirmAnswers.push_back(Answer::Cancel);
    changed.clickButton("Button2");
    QCOMPARE(changed.services.confirmations.size(), 1);
    QVERIFY(changed.form->isVisible());
    QCOMPARE(readBytes(changed.optionsPath()), demo);
}

// The session ending, or a screen reader pressing Exit, while the question is
// up must not ask again or close under it.
void TestTunerUnsavedChanges::askedOnceWhileTheQuestionIsUp() {
    const QByteArray demo = demoOptions();
    TunerWindow w(demo);
    clickEax(w);
    bool closedUnder = false;
    // Runs while the question is up. The result goes into a flag, since a failing QVERIFY would
    // return from the lambda only and the test would go on.
    w.services.whileModal = [&](const QString&) {
        screenReader::press(w.find<QPushButton>("Button2"));
        w.form->close();
        closedUnder = !w.form->isVisible();
    };
    w.services.confirmAnswers.push_back(Answer::Cancel);
    w.clickButton("Button2");
    QCOMPARE(w.services.confirmations.size(), 1);
    QVERIFY(!closedUnder);
    QVERIFY(w.form->isVisible());
    QCOMPARE(readBytes(w.optionsPath()), demo);
}

// mayEnd is the result expected from sessionMayEnd, and saved tells which bytes must be on disk.
// In the last row a Yes is queued but must not be used, hence no save.
void TestTunerUnsavedChanges::sessionEndAsksToo_data() {
    QTest::addColumn<bool>("mayAsk");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("mayEnd");
    QTest::addColumn<bool>("saved");
    QTest::newRow("yes") << true << int(Answer::Yes) << true << true;
    QTest::newRow("no") << true << int(Answer::No) << true << false;
    QTest::newRow("cancel") << true << int(Answer::Cancel) << false << false;
    // A session that lets nothing ask ends as any close without asking does.
    QTest::newRow("no leave to ask") << false << int(Answer::Yes) << true << false;
}

void TestTunerUnsavedChanges::sessionEndAsksToo() {
    QFETCH(bool, mayAsk);
    QFETCH(int, answer);
    QFETCH(bool, mayEnd);
    QFETCH(bool, saved);
    const QByteArray demo = demoOptions();
    TunerWindow w(demo);
    clickEax(w);
    w.services.confirmAnswers.push_back(Answer(answer));
    // The callback tells the window whether it may ask at this moment. The result is false only in
    // the Cancel row, where the session has to wait.
    QCOMPARE(w.form->sessionMayEnd([mayAsk] { return mayAsk; }), mayEnd);
    QCOMPARE(w.services.confirmations.size(), mayAsk ? 1 : 0);
    QCOMPARE(readBytes(w.optionsPath()), saved ? demoSavedWithEax() : demo);

    // Without changes the session ends at once.
    TunerWindow untouched(demo);
    QVERIFY(untouched.form->sessionMayEnd([] { return true; }));
    QVERIFY(untouched.services.confirmations.isEmpty());
}

// The class with Q_OBJECT is declared in this source file, so its moc output is included right
// below.
QTEST_MAIN(TestTunerUnsavedChanges)
#include "test_tuner_unsaved_changes.moc"
