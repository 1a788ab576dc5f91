// SPDX-License-Identifier: GPL-3.0-or-later
// What the options window tells beyond the values: the marks of what differs
// from the game's defaults, Reset to defaults, the changes a save would make
// and the search, driven in the real window with mouse and keys.

#include "catalogue/option_help.h"
#include "catalogue/options_catalogue.h"
#include "pages/default_marks.h"
#include "screen_reader.h"
#include "tuner_window.h"

#include "profile/profile_file.h"
#include "widgets/button_tabs.h"
#include "widgets/number_field.h"
#include "widgets/rich_list_box.h"
#include "widgets/screen_reader_support.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <tuple>

namespace {

// Values away from the game's defaults on every page that has options; every
// other key is missing and so loads as its default.
const QByteArray fixture = "[Game]\r\n"
                           "GameScreenWidth=1024\r\n"
                           "GameScreenHeight=768\r\n"
                           "[Performance]\r\n"
                           "HiResSky=1\r\n"
                           "MiddleClippingPlaneDistance=3000\r\n"
                           "FarClippingPlaneDistance=3500\r\n"
                           "DeadPoolSize=10\r\n"
                           "CameraDistance=800\r\n"
                           "[Lighting]\r\n"
                           "MaxCount=50\r\n"
                           "[Sound]\r\n"
                           "SpeakerGeometry=30\r\n"
                           "UseSFXCache=0\r\n"
                           "[Interface]\r\n"
                           "Current_Keymap=mine.kmp\r\n"
                           "QuickSpellTargeting=0\r\n";

// Shows a page of the navigation list and, when given, one of its tabs.
void showPlace(TunerWindow& w, int page, int tab) {
    TunerWindow::clickRow(w.find<RichListBox>("lstOptions"), page);
    if (tab < 0)
        return;
    for (ButtonTabs* tabs : w.form->findChildren<ButtonTabs*>()) {
        if (tabs->isVisible())
            QTest::mouseClick(tabs->tabButton(tab), Qt::LeftButton);
    }
}

// What a key press on a control does, written as the test table names it.
void press(QWidget* control, const QString& key) {
    if (key.size() == 1)
        QTest::keyClicks(control, key);
    else
        QTest::keyClick(control, key == "Up"          ? Qt::Key_Up
                                 : key == "Down"      ? Qt::Key_Down
                                 : key == "Left"      ? Qt::Key_Left
                                 : key == "Right"     ? Qt::Key_Right
                                 : key == "Backspace" ? Qt::Key_Backspace
                                                      : Qt::Key_Space);
}

bool marked(TunerWindow& w, const QString& control) {
    return DefaultMarks::isMarked(*w.find<QWidget>(control));
}

// The caption of a control as drawn: a check box is its own.
QImage captionImage(TunerWindow& w, const QString& control) {
    QWidget* widget = w.find<QWidget>(control);
    if (!qobject_cast<QCheckBox*>(widget)) {
        for (QLabel* label : w.form->findChildren<QLabel*>()) {
            if (label->buddy() == widget)
                widget = label;
        }
    }
    return widget->grab().toImage();
}

QPushButton* shownResetButton(TunerWindow& w) {
    QPushButton* shown = nullptr;
    for (QPushButton* button : w.form->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("Reset to defaults") && button->isVisible()) {
            if (shown)
                return nullptr; // one only may show at a time
            shown = button;
        }
    }
    return shown;
}

// Layouts run on posted requests, and one may post the next.
void settleLayouts() {
    for (int round = 0; round < 4; ++round)
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// A tooltip as the player reads it, paragraphs one a line.
QString tipText(const QWidget* widget) {
    return QTextDocumentFragment::fromHtml(widget->toolTip()).toPlainText();
}

QStringList itemTexts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

} // namespace

class TestTunerOptionAids : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("GRVTuner"));
        installScreenReaderSupport();
    }

    void markFollowsTheValue_data();
    void markFollowsTheValue();
    void markOfAPageNotShownIsRightWhenShown();
    void resetTakesTheDefaultsOfItsPlaceOnly_data();
    void resetTakesTheDefaultsOfItsPlaceOnly();
    void resetNamesAFewThenCounts_data();
    void resetNamesAFewThenCounts();
    void valuesOfTheirOwnAreShownToldAndKept();
    void changesListAgainstTheFileOnDisk();
    void changesUndoOneLineByKeys_data();
    void changesUndoOneLineByKeys();
    void changesReachAPageNotMadeYet();
    void searchListsMatches_data();
    void searchListsMatches();
    void matchesAreSetApart();
    void choosingAMatchShowsItsControl_data();
    void choosingAMatchShowsItsControl();
};

void TestTunerOptionAids::markFollowsTheValue_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("defaultShown");
    QTest::newRow("flag") << "chkWaterShading" << 2 << 2 << "Space"
                          << "Space"
                          << "on";
    QTest::newRow("index") << "cmbMipMapping" << 2 << 0 << "Down"
                           << "Up"
                           << "Medium detal level";
    QTest::newRow("number with its unit") << "speDPframes" << 2 << 3 << "Up"
                                          << "Down"
                                          << "70 frames";
    QTest::newRow("slider") << "tbMusic" << 3 << 0 << "Right"
                            << "Left"
                            << "75";
    QTest::newRow("text") << "txtKeymap" << 4 << -1 << "x"
                          << "Backspace"
                          << "default.kmp";
}

// Each starts at its default, goes away from it and comes back.
void TestTunerOptionAids::markFollowsTheValue() {
    QFETCH(QString, control);
    QFETCH(int, page);
    QFETCH(int, tab);
    QFETCH(QString, away);
    QFETCH(QString, back);
    QFETCH(QString, defaultShown);
    TunerWindow w("[Interface]\r\nCurrent_Keymap=default.kmp\r\n");
    showPlace(w, page, tab);
    auto* widget = w.find<QWidget>(control);
    QVERIFY(widget && widget->isVisible());
    const QString help = optionHelp(control);
    QVERIFY(!help.isEmpty());
    QAccessibleInterface* spoken = screenReader::accessible(widget);

    QVERIFY(!marked(w, control));
    const QImage plain = captionImage(w, control);
    QCOMPARE(tipText(widget), help);
    QCOMPARE(spoken->text(QAccessible::Description), help);
    // The player's own change: the focus is on the control.
    w.form->activateWindow();
    QTRY_VERIFY(w.form->isActiveWindow());
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());

    press(widget, away);
    const QString changed =
        help + QStringLiteral("\n\u2022 Differs from the game's default: ") + defaultShown;
    QVERIFY(marked(w, control));
    // Seen, not only told: the caption is drawn otherwise.
    QVERIFY(captionImage(w, control) != plain);
    QCOMPARE(tipText(widget), changed);
    QCOMPARE(spoken->text(QAccessible::Description), changed);
    // Heard as it comes, not only on arrival.
    QCOMPARE(screenReader::announced(widget),
             QStringLiteral("Differs from the game's default: %1.").arg(defaultShown));
    // The caption tells it too, where a pointer rests on it, and to a screen
    // reader in plain words, not the tooltip's markup.
    if (!qobject_cast<QCheckBox*>(widget)) {
        for (QLabel* label : w.form->findChildren<QLabel*>()) {
            if (label->buddy() != widget)
                continue;
            QCOMPARE(tipText(label), changed);
            QCOMPARE(screenReader::accessible(label)->text(QAccessible::Description), changed);
        }
    }

    press(widget, back);
    QVERIFY(!marked(w, control));
    QCOMPARE(captionImage(w, control), plain);
    QCOMPARE(tipText(widget), help);
    QCOMPARE(spoken->text(QAccessible::Description), help);
    QCOMPARE(screenReader::announced(widget), QStringLiteral("The game's default."));
}

// Loading sets every control while its page is hidden; the marks are right
// the moment a page shows, and marks coming and going move no control.
void TestTunerOptionAids::markOfAPageNotShownIsRightWhenShown() {
    TunerWindow w(fixture);
    showPlace(w, 2, 0);
    auto* resolution = w.find<QComboBox>("cmbResolution");
    QVERIFY(marked(w, "cmbResolution"));
    QCOMPARE(tipText(resolution),
             optionHelp("cmbResolution") +
                 QStringLiteral("\n\u2022 Differs from the game's default: 640x480"));
    QVERIFY(marked(w, "chkHiresSky"));
    QVERIFY(!marked(w, "cmbRasterizer"));
    QVERIFY(!marked(w, "cmbDepth"));

    settleLayouts();
    const QRect before = resolution->geometry();
    const QRect boxBefore = w.find<QCheckBox>("chkHiresSky")->geometry();
    resolution->setCurrentIndex(0); // "640x480"
    settleLayouts();
    QVERIFY(!marked(w, "cmbResolution"));
    // Not the player's change on the control they are on: nothing is said.
    QCOMPARE(screenReader::announced(resolution), QString());
    QCOMPARE(resolution->geometry(), before);
    QCOMPARE(w.find<QCheckBox>("chkHiresSky")->geometry(), boxBefore);
}

void TestTunerOptionAids::resetTakesTheDefaultsOfItsPlaceOnly_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("tab");
    // control=state after the reset (a list's position, a box's 1 or 0, a field's text)
    QTest::addColumn<QStringList>("reset");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("told"); // what a screen reader hears it did
    QTest::newRow("General")
        << 2 << 0 << QStringList{"cmbResolution=0", "chkHiresSky=0"}
        << QStringList{"speMiddle=3000"}
        << "Reset to defaults: Resolution to 640x480 and High-res sky (slows down game) to off.";
    QTest::newRow("Engine options")
        << 2 << 1 << QStringList{"speMiddle=2500"} << QStringList{"cmbResolution=2"}
        << "Reset to defaults: Object clipping distance (middle) to 2500.";
    QTest::newRow("Lighting") << 2 << 2 << QStringList{"speMaxLightNumber=100"}
                              << QStringList{"speDPSize=10"}
                              << "Reset to defaults: Maximum number of lights to 100.";
    QTest::newRow("Caches") << 2 << 3 << QStringList{"speDPSize=70"}
                            << QStringList{"speCameraDist=800"}
                            << "Reset to defaults: Surfaces pool size to 70.";
    QTest::newRow("Other") << 2 << 4 << QStringList{"speCameraDist=400"}
                           << QStringList{"speMaxLightNumber=50"}
                           << "Reset to defaults: Camera distance from Avatar to 400.";
    QTest::newRow("Sound configuration: every tab")
        << 3 << 0 << QStringList{"speAngle=20", "chkSoundCache=1"} << QStringList{"chkQuickSpell=0"}
        << "Reset to defaults: Angle of stereo speakers to 20 and Cache enabled to on.";
    QTest::newRow("Keyboard") << 4 << -1 << QStringList{"txtKeymap=default.kmp", "chkQuickSpell=1"}
                              << QStringList{"speAngle=30"}
                              << "Reset to defaults: Keymap file to default.kmp and Quick spell "
                                 "targeting to on.";
}

// Only the window changes: the file stays as it was until a save, and the
// close question counts the reset as a change.
void TestTunerOptionAids::resetTakesTheDefaultsOfItsPlaceOnly() {
    QFETCH(int, page);
    QFETCH(int, tab);
    QFETCH(QStringList, reset);
    QFETCH(QStringList, kept);
    QFETCH(QString, told);
    TunerWindow w(fixture);
    showPlace(w, page, tab);
    QPushButton* button = shownResetButton(w);
    QVERIFY(button);
    QCOMPARE(screenReader::name(button), QStringLiteral("Reset to defaults"));
    QVERIFY(!screenReader::accessible(button)->text(QAccessible::Description).isEmpty());
    // From the keyboard, as a player without a mouse presses it.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);

    const auto state = [&](const QString& control) {
        QWidget* widget = w.find<QWidget>(control);
        if (auto* list = qobject_cast<QComboBox*>(widget))
            return QString::number(list->currentIndex());
        if (auto* box = qobject_cast<QCheckBox*>(widget))
            return QString::number(box->isChecked());
        if (auto* field = qobject_cast<NumberField*>(widget))
            return field->text();
        return qobject_cast<QLineEdit*>(widget)->text();
    };
    for (const QStringList& pairs : {reset, kept}) {
        for (const QString& pair : pairs) {
            const QString control = pair.section(u'=', 0, 0);
            QCOMPARE(control + u'=' + state(control), pair);
        }
    }
    QCOMPARE(screenReader::announced(button), told);
    QCOMPARE(readBytes(w.optionsPath()), fixture);

    w.services.confirmAnswers.push_back(Answer::No);
    w.clickButton("Button2");
    QCOMPARE(w.services.confirmations.size(), 1);
    QCOMPARE(w.services.confirmations[0].text, QStringLiteral("Save the changes to options.ini?"));
    QCOMPARE(readBytes(w.optionsPath()), fixture);
}

// The list compares with options.ini as it is now, not as it was loaded:
// another program's edit shows, and a value the file now shares goes.
// What a control cannot show as it is (a widescreen resolution, values out of
// range or not numbers) it holds as a value of its own: shown, told in its
// tooltip, and written back by a save unless the player changes it.
void TestTunerOptionAids::resetNamesAFewThenCounts_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("told");
    QTest::newRow("five changed")
        << QByteArray("[Performance]\r\nMiddleClippingPlaneDistance=3000\r\n"
                      "FarClippingPlaneDistance=4000\r\nDungeonClippingPlaneDistance=4000\r\n"
                      "PoofFlames=0\r\nMaxObjCullSize=20\r\n")
        << "Reset to defaults: Object clipping distance (middle), Terrain clipping distance (far), "
           "Dungeon clipping distance and 2 more options.";
    QTest::newRow("four changed")
        << QByteArray("[Performance]\r\nMiddleClippingPlaneDistance=3000\r\n"
                      "FarClippingPlaneDistance=4000\r\nDungeonClippingPlaneDistance=4000\r\n"
                      "PoofFlames=0\r\n")
        << "Reset to defaults: Object clipping distance (middle), Terrain clipping distance (far), "
           "Dungeon clipping distance and 1 more option.";
    QTest::newRow("none to change")
        << QByteArray("[Performance]\r\nMiddleClippingPlaneDistance=2500\r\n")
        << "Reset to defaults: every option here has the game's default already.";
}

void TestTunerOptionAids::resetNamesAFewThenCounts() {
    QFETCH(QByteArray, file);
    QFETCH(QString, told);
    TunerWindow w(file);
    showPlace(w, 2, 1);
    QPushButton* button = shownResetButton(w);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(screenReader::announced(button), told);
}

void TestTunerOptionAids::valuesOfTheirOwnAreShownToldAndKept() {
    const QByteArray odd = "[Game]\r\nGameScreenWidth=1920\r\nGameScreenHeight=1080\r\n"
                           "[Lighting]\r\nLightquality=7\r\nMaxCount=abc\r\n"
                           "[Sound]\r\nSpeakerConfig=12\r\nEnableAcoustics=0\r\n"
                           "MasterVolume=150\r\nUseSFXCache=yes\r\n";
    TunerWindow w(odd);
    const auto told = [](const char* control, const QString& note, const QString& byDefault) {
        return optionHelp(QString::fromLatin1(control)) + QStringLiteral("\noptions.ini holds ") +
               note + QStringLiteral("; a save keeps it unless you change this option.") +
               QStringLiteral("\n\u2022 Differs from the game's default: ") + byDefault;
    };
    const auto check = [&](const char* control, const QString& tip) {
        auto* widget = w.find<QWidget>(control);
        QVERIFY2(marked(w, control), control);
        QCOMPARE(tipText(widget), tip);
        QCOMPARE(screenReader::accessible(widget)->text(QAccessible::Description), tip);
    };
    showPlace(w, 2, 0);
    auto* resolution = w.find<QComboBox>("cmbResolution");
    QCOMPARE(resolution->currentText(), QStringLiteral("1920x1080"));
    check(
        "cmbResolution",
        told("cmbResolution", "1920x1080, which is not one of the list's resolutions", "640x480"));
    showPlace(w, 2, 2);
    QCOMPARE(w.find<QComboBox>("cmbLightQuality")->currentText(), QStringLiteral("7"));
    check("cmbLightQuality",
          told("cmbLightQuality", "7, for which the list has no item", "Regular"));
    QCOMPARE(w.find<NumberField>("speMaxLightNumber")->text(), QStringLiteral("abc"));
    check("speMaxLightNumber",
          told("speMaxLightNumber", "abc, which is not a whole number", "100"));
    showPlace(w, 3, 0);
    QCOMPARE(w.find<QComboBox>("cmbSpeakers")->currentText(), QStringLiteral("12"));
    QCOMPARE(w.find<QSlider>("tbMaster")->value(), 100);
    QCOMPARE(w.find<QLabel>("lblMaster")->text(), QStringLiteral("150"));
    // At its end already, it differs from its default all the same.
    check("tbMaster", told("tbMaster", "150, beyond the slider's 0 to 100", "100"));
    showPlace(w, 3, 1);
    QCOMPARE(w.find<QCheckBox>("chkSoundCache")->checkState(), Qt::PartiallyChecked);
    check("chkSoundCache", told("chkSoundCache", "yes, which is neither 1 (on) nor 0 (off)", "on"));

    // Untouched, a save would change nothing, and writes nothing.
    auto* open = w.find<QPushButton>("btnChanges");
    QTest::mouseClick(open, Qt::LeftButton);
    auto* dialog = w.find<QDialog>("frmChanges");
    QTRY_VERIFY(dialog && dialog->isVisible());
    auto* list = dialog->findChild<QListWidget*>("lstChanges");
    QCOMPARE(itemTexts(list), QStringList{QStringLiteral("No changes.")});
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    w.clickButton("Button1");
    QCOMPARE(readBytes(w.optionsPath()), odd);
    QVERIFY(!QFileInfo::exists(w.game + "/options_backup.bak"));

    // Another resolution is a change; the one of its own, chosen again, is none.
    showPlace(w, 2, 0);
    resolution->setFocus();
    QTest::keyClick(resolution, Qt::Key_Up);
    QCOMPARE(resolution->currentText(), QStringLiteral("1280x1024"));
    QVERIFY(!DefaultMarks::describe(*catalogueEntry("cmbResolution"), {"1280", "1024"})
                 .contains("options.ini holds"));
    QTest::mouseClick(open, Qt::LeftButton);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(itemTexts(list),
             QStringList{QStringLiteral("Resolution: 1920x1080 \u2192 1280x1024")});
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QTest::keyClick(resolution, Qt::Key_Down);
    QCOMPARE(resolution->currentText(), QStringLiteral("1920x1080"));

    // One option changed: the list and the save hold that line alone.
    showPlace(w, 3, 0);
    auto* eax = w.find<QCheckBox>("chkEAX");
    QTest::mouseClick(eax, Qt::LeftButton, {}, QPoint(4, eax->height() / 2));
    QTest::mouseClick(open, Qt::LeftButton);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(itemTexts(list),
             QStringList{QStringLiteral("EAX enabled (not recommended): off \u2192 on")});
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    w.clickButton("Button1");
    QVERIFY(w.services.errors.isEmpty());
    ProfileFile saved(w.optionsPath());
    for (const auto& [section, key, text] :
         std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"Game", "GameScreenWidth", "1920"},
             {"Game", "GameScreenHeight", "1080"},
             {"Lighting", "LightQuality", "7"},
             {"Lighting", "MaxCount", "abc"},
             {"Sound", "SpeakerConfig", "12"},
             {"Sound", "MasterVolume", "150"},
             {"Sound", "UseSFXCache", "yes"},
             {"Sound", "EnableAcoustics", "1"}})
        QCOMPARE(saved.ReadString(section, key, "<missing>"), QString::fromLatin1(text));
    QCOMPARE(readBytes(w.game + "/options_backup.bak"), odd);
}

void TestTunerOptionAids::changesListAgainstTheFileOnDisk() {
    TunerWindow w(fixture);
    showPlace(w, 2, 1);
    QTest::keyClick(w.find<NumberField>("speMiddle"), Qt::Key_Up); // 3000 to 3050
    QByteArray edited = fixture;
    edited.replace("MiddleClippingPlaneDistance=3000", "MiddleClippingPlaneDistance=3050");
    edited.replace("FarClippingPlaneDistance=3500", "FarClippingPlaneDistance=$FA0");
    writeBytes(w.optionsPath(), edited);

    auto* open = w.find<QPushButton>("btnChanges");
    QCOMPARE(open->text(), QStringLiteral("Changes\u2026"));
    QTest::mouseClick(open, Qt::LeftButton);
    auto* dialog = w.find<QDialog>("frmChanges");
    QTRY_VERIFY(dialog && dialog->isVisible());
    auto* list = dialog->findChild<QListWidget*>("lstChanges");
    QCOMPARE(screenReader::name(list), QStringLiteral("Changes"));
    QCOMPARE(itemTexts(list),
             QStringList{QStringLiteral("Terrain clipping distance (far): $FA0 \u2192 3500")});
    // While the list is up no other handler of the window runs under it.
    w.clickButton("Button1");
    QVERIFY(w.services.confirmations.isEmpty());
    QCOMPARE(readBytes(w.optionsPath()), edited);

    QTest::mouseClick(dialog->findChild<QPushButton*>("btnUndo"), Qt::LeftButton);
    // The file's text, as the file holds it.
    QCOMPARE(w.find<NumberField>("speFar")->text(), QStringLiteral("$FA0"));
    QCOMPARE(itemTexts(list), QStringList{QStringLiteral("No changes.")});
    QVERIFY(!dialog->findChild<QPushButton*>("btnUndo")->isEnabled());
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());

    // Closed, the window's buttons work again: with no change left, as the
    // list promised, the save writes nothing and asks nothing.
    w.clickButton("Button1");
    QCOMPARE(w.services.confirmations.size(), 0);
    QCOMPARE(w.services.errors.size(), 0);
    QCOMPARE(readBytes(w.optionsPath()), edited);
    QVERIFY(!QFileInfo::exists(w.game + "/options_backup.bak"));
    QCOMPARE(w.find<QLabel>("lblStatus")->text(),
             QStringLiteral("Nothing to save: options.ini holds these options."));
}

void TestTunerOptionAids::changesUndoOneLineByKeys_data() {
    QTest::addColumn<int>("row"); // the line undone
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("told");
    QTest::newRow("the first line") << 0 << QStringLiteral("Music volume: 75 \u2192 79")
                                    << QStringLiteral("Undone: Resolution back to 1024x768. "
                                                      "Music volume: 75 \u2192 79");
    QTest::newRow("the last line") << 1 << QStringLiteral("Resolution: 1024x768 \u2192 640x480")
                                   << QStringLiteral("Undone: Music volume back to 75. "
                                                     "Resolution: 1024x768 \u2192 640x480");
}

// Delete undoes the chosen line; the row the focus is on stays, showing the
// line left, and the undo is told with it, once.
void TestTunerOptionAids::changesUndoOneLineByKeys() {
    QFETCH(int, row);
    QFETCH(QString, left);
    QFETCH(QString, told);
    TunerWindow w(fixture);
    QApplication::setActiveWindow(w.form.get());
    showPlace(w, 2, 0);
    w.find<QComboBox>("cmbResolution")->setCurrentIndex(0);
    showPlace(w, 3, 0);
    QTest::keyClick(w.find<QSlider>("tbMusic"), Qt::Key_Right); // 75 to 79
    auto* open = w.find<QPushButton>("btnChanges");
    open->setFocus();
    QTest::keyClick(open, Qt::Key_Space);
    auto* dialog = w.find<QDialog>("frmChanges");
    QTRY_VERIFY(dialog && dialog->isVisible());
    auto* list = dialog->findChild<QListWidget*>("lstChanges");
    QCOMPARE(itemTexts(list), (QStringList{QStringLiteral("Resolution: 1024x768 \u2192 640x480"),
                                           QStringLiteral("Music volume: 75 \u2192 79")}));
    if (row == 1)
        QTest::keyClick(list, Qt::Key_Down);
    const QListWidgetItem* focused = list->currentItem();
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(w.find<QSlider>("tbMusic")->value(), row == 1 ? 75 : 79);
    QCOMPARE(w.find<QLabel>("lblMusic")->text(), row == 1 ? QStringLiteral("75") : "79");
    QCOMPARE(w.find<QComboBox>("cmbResolution")->currentIndex(), row == 0 ? 2 : 0);
    QCOMPARE(itemTexts(list), QStringList{left});
    QCOMPARE(list->currentItem(), focused);
    QCOMPARE(screenReader::announced(list), told);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());

    // Opened again, it says nothing of the last opening.
    QTest::keyClick(open, Qt::Key_Space);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(itemTexts(list), QStringList{left});
    QCOMPARE(screenReader::announced(list), QString());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
}

// A page is made when first chosen: until then its options are held without
// controls, and the list, its undo and the close question reach them all the
// same; the page, once made, shows what they did.
void TestTunerOptionAids::changesReachAPageNotMadeYet() {
    TunerWindow w(fixture);
    QVERIFY(!w.form->findChild<QWidget*>("tbMaster"));
    QByteArray edited = fixture;
    edited.replace("[Sound]\r\n", "[Sound]\r\nMasterVolume=30\r\n");
    writeBytes(w.optionsPath(), edited);

    QTest::mouseClick(w.find<QPushButton>("btnChanges"), Qt::LeftButton);
    auto* dialog = w.find<QDialog>("frmChanges");
    QTRY_VERIFY(dialog && dialog->isVisible());
    auto* list = dialog->findChild<QListWidget*>("lstChanges");
    QCOMPARE(itemTexts(list), QStringList{QStringLiteral("Master volume: 30 \u2192 100")});
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnUndo"), Qt::LeftButton);
    QCOMPARE(itemTexts(list), QStringList{QStringLiteral("No changes.")});
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(!w.form->findChild<QWidget*>("tbMaster"));

    // The undo is a change since the load, so closing asks; kept open, the
    // Sound page shows the file's value.
    w.services.confirmAnswers.push_back(Answer::Cancel);
    w.clickButton("Button2");
    QCOMPARE(w.services.confirmations.size(), 1);
    QCOMPARE(w.services.confirmations[0].text, QStringLiteral("Save the changes to options.ini?"));
    QVERIFY(w.form->isVisible());
    showPlace(w, 3, 0);
    QCOMPARE(w.find<QSlider>("tbMaster")->value(), 30);
    QCOMPARE(w.find<QLabel>("lblMaster")->text(), QStringLiteral("30"));
}

void TestTunerOptionAids::searchListsMatches_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("part of captions")
        << "clipping"
        << QStringList{"Object clipping distance (middle)\nVideo configuration: Engine options",
                       "Terrain clipping distance (far)\nVideo configuration: Engine options",
                       "Dungeon clipping distance\nVideo configuration: Engine options"};
    QTest::newRow("only in the help texts")
        << "torches"
        << QStringList{"Maximum number of lights\nVideo configuration: Lighting",
                       "Allow flickering lights\nVideo configuration: Lighting"};
    QTest::newRow("caption and help, letter case ignored, each once")
        << "VOLUME"
        << QStringList{"Master volume\nSound configuration: Configuration",
                       "Music volume\nSound configuration: Configuration",
                       "Speech volume\nSound configuration: Configuration"};
    QTest::newRow("a page without tabs")
        << "quick spell" << QStringList{"Quick spell targeting\nKeyboard"};
    QTest::newRow("nothing") << "zzz" << QStringList{"No option matches."};
}

void TestTunerOptionAids::searchListsMatches() {
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    TunerWindow w(fixture);
    auto* field = w.find<QLineEdit>("txtFind");
    QCOMPARE(screenReader::name(field), QStringLiteral("Find an option"));
    // Above the page list, which keeps the rest of its place.
    auto* pages = w.find<RichListBox>("lstOptions");
    QCOMPARE(field->geometry().bottom() + 1, pages->geometry().top());
    QCOMPARE(pages->geometry().bottom(), w.form->height() - 1);
    QTest::keyClicks(field, typed);
    auto* found = w.find<QListWidget>("lstFound");
    QVERIFY(found && found->isVisible());
    QVERIFY(!pages->isVisible());
    QCOMPARE(itemTexts(found), listed);
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(field->text().isEmpty());
    QVERIFY(!found->isVisible());
    QVERIFY(pages->isVisible());
}

// Each match reads as its caption over where it is, the place smaller and
// dimmed, and a line parts it from the next match.
void TestTunerOptionAids::matchesAreSetApart() {
    TunerWindow w(fixture);
    QTest::keyClicks(w.find<QLineEdit>("txtFind"), QStringLiteral("clipping"));
    auto* found = w.find<QListWidget>("lstFound");
    QVERIFY(found && found->isVisible());
    // A list lays out its rows on a later turn of the event loop: now.
    found->doItemsLayout();
    const QImage image = found->viewport()->grab().toImage();
    const QColor base = found->palette().color(QPalette::Base);
    const auto darkness = [&](int x, int y) {
        return base.lightness() - QColor(image.pixel(x, y)).lightness();
    };
    for (int row = 0; row < found->count(); ++row) {
        const QRect item = found->visualItemRect(found->item(row));
        // The caption at the top in the text's colour, the place at the
        // bottom dimmed.
        const auto darkestIn = [&](int from, int to) {
            int darkest = 0;
            for (int y = from; y <= to; ++y)
                for (int x = item.left() + 1; x < item.right() - 1; ++x)
                    darkest = std::max(darkest, darkness(x, y));
            return darkest;
        };
        const int third = item.height() / 3;
        const int caption = darkestIn(item.top(), item.top() + third);
        const int place = darkestIn(item.bottom() - third, item.bottom() - 2);
        QVERIFY2(caption > 150 && place > 40 && place + 40 < caption,
                 qPrintable(QStringLiteral("%1: %2, %3")
                                .arg(found->item(row)->text())
                                .arg(caption)
                                .arg(place)));
        // The parting line: across the row, in one colour, not the base's.
        int ruled = 0;
        for (int x = item.left(); x <= item.right(); ++x)
            ruled +=
                image.pixel(x, item.bottom()) == image.pixel(item.center().x(), item.bottom()) &&
                darkness(x, item.bottom()) > 10;
        QVERIFY2(ruled > item.width() * 9 / 10, qPrintable(found->item(row)->text()));
    }
}

void TestTunerOptionAids::choosingAMatchShowsItsControl_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<int>("tab");
    QTest::newRow("Down and Return") << "trees"
                                     << "keys"
                                     << "chkTreesShadow" << 2 << "tabsVideo" << 2;
    QTest::newRow("Return in the field takes the first") << "unused surfaces"
                                                         << "return"
                                                         << "speDPframes" << 2 << "tabsVideo" << 3;
    QTest::newRow("a click") << "speech volume"
                             << "click"
                             << "tbSpeech" << 3 << "tabsSound" << 0;
    QTest::newRow("the sound cache tab") << "pre-allocated"
                                         << "keys"
                                         << "chkPreallocBlocks" << 3 << "tabsSound" << 1;
}

void TestTunerOptionAids::choosingAMatchShowsItsControl() {
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, control);
    QFETCH(int, page);
    QFETCH(QString, tabs);
    QFETCH(int, tab);
    TunerWindow w(fixture);
    QApplication::setActiveWindow(w.form.get());
    auto* field = w.find<QLineEdit>("txtFind");
    // Ctrl+F from anywhere in the window, here the page list.
    auto* pages = w.find<RichListBox>("lstOptions");
    pages->setFocus();
    QTRY_VERIFY(pages->hasFocus());
    QTest::keySequence(w.form.get(), QKeySequence::Find);
    QTRY_VERIFY(field->hasFocus());
    QVERIFY(screenReader::accessible(field)->text(QAccessible::Description).contains("Ctrl+F"));
    QTest::keyClicks(field, typed);
    auto* found = w.find<QListWidget>("lstFound");
    if (how == QLatin1String("keys")) {
        QTest::keyClick(field, Qt::Key_Down);
        QVERIFY(found->hasFocus());
        QTest::keyClick(found, Qt::Key_Return);
    } else if (how == QLatin1String("return")) {
        QTest::keyClick(field, Qt::Key_Return);
    } else {
        QTest::mouseClick(found->viewport(), Qt::LeftButton, {},
                          found->visualItemRect(found->item(0)).center());
    }
    QTRY_COMPARE(QApplication::focusWidget(), w.find<QWidget>(control));
    QCOMPARE(w.find<QStackedWidget>("Notebook1")->currentIndex(), page);
    QCOMPARE(w.find<RichListBox>("lstOptions")->currentRow(), page);
    QCOMPARE(w.form->findChild<ButtonTabs*>(tabs)->currentIndex(), tab);
    QVERIFY(field->text().isEmpty());
    QVERIFY(w.find<RichListBox>("lstOptions")->isVisible());
    // Where it is was read with the match: nothing says it again.
    QCOMPARE(screenReader::announced(w.form.get()), QString());
    // A number arrives chosen, as by Tab: what is typed takes its place.
    if (auto* number = qobject_cast<NumberField*>(QApplication::focusWidget())) {
        QTest::keyClicks(number, QStringLiteral("55"));
        QCOMPARE(number->text(), QStringLiteral("55"));
    }
}

QTEST_MAIN(TestTunerOptionAids)
#include "test_tuner_option_aids.moc"
