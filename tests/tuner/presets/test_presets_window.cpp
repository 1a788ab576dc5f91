// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics presets through the real options window and the preset window,
// driven by mouse, keys and the accessibility interface, with the recording
// services answering every box.

#include "catalogue/options_catalogue.h"
#include "catalogue_form.h"
#include "player_identity.h"
#include "presets/graphics_presets.h"
#include "screen_reader.h"
#include "tuner_window.h"

#include "profile/windows1252.h"
#include "services/command_line.h"
#include "widgets/button_tabs.h"
#include "widgets/number_field.h"
#include "widgets/rich_list_box.h"
#include "widgets/screen_reader_support.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QUrlQuery>
#include <sys/stat.h>
#include <utility>

namespace {

// The preset window shown as the program shows it, and counted.
struct PresetWindowRuns {
    // Tells an opening from a press that did nothing: after one opening, a press that is shut out
    // leaves this at 1.
    int count = 0;
    PresetWindowRunner runner() {
        // The runner keeps a pointer to this object, so it must outlive the window that holds the
        // runner. The tests declare their PresetWindowRuns before their Presets, which is then
        // destroyed first.
        return [this](frmSavePreset& window) {
            ++count;
            // Control comes back here while the window is still open. That is what lets a test
            // click Button4 and then go on to fill in the window on its next lines.
            showPresetWindowModally(window);
            if (!QTest::qWaitForWindowExposed(&window))
                qWarning("preset window was not exposed");
        };
    }
};

// Typed key by key; letters no key of the test keyboard has come as text.
void typeInto(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // A line break goes in as Return, which adds a line only in a multi-line field. Text for a
        // single-line edit should hold none.
        if (c == u'\n')
            QTest::keyClick(widget, Qt::Key_Return);
        else if (c.unicode() < 128)
            QTest::keyClicks(widget, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The states of every catalogue control, "control=state".
QStringList states(const QWidget& form) {
    // The entries follow the order of the catalogue, so two lists taken from one form can be
    // compared position by position.
    QStringList all;
    for (const CatalogueEntry& e : optionsCatalogue())
        all << e.control + "=" + controlState(form, e.control);
    return all;
}

// Compares by position, so both lists must come from states(). The answer holds the new state
// alone: "cmbDepth=0" before and "cmbDepth=1" after give "cmbDepth=1". An entry that before lacks
// counts as changed, since value() gives an empty string past the end.
QStringList changedStates(const QStringList& before, const QStringList& after) {
    QStringList changed;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (before.value(i) != after[i])
            changed << after[i];
    }
    return changed;
}

// The options window with what the preset tests need around it: files put in the presets folder,
// the list and memo read back, and the preset window opened and filled in. A test passes its own
// counter and, where the start matters, its own options.
struct Presets : TunerWindow {
    PresetWindowRuns* runs;

    explicit Presets(PresetWindowRuns& counted, const QByteArray& options = demoOptions())
        : TunerWindow(options, true, counted.runner())
        , runs(&counted) {
        // The states of every page's controls are compared.
        openEveryPage();
        // Clicked after every page has been opened, so that the page with the presets is the one
        // left on show.
        clickRow(find<RichListBox>("lstOptions"), 2);
    }

    // Just the path. The folder is not there when the window starts, and several tests rely on
    // that to prove that nothing was written.
    QString folder() const { return env.dataHome() + "/gravenmoor-tools/presets"; }
    // A preset file as the player put it there, listed as at the next start.
    void addPreset(const QString& fileName, const QByteArray& bytes) {
        // The file is written before the list is filled, since fill() is what picks it up. An
        // existing file of that name is overwritten, which the send test uses to make rnd.vpre
        // huge; a test chooses its preset again afterwards.
        writeBytes(folder() + "/" + fileName, bytes);
        form->graphicsPresets().fill();
    }

    QComboBox* list() const { return find<QComboBox>("cmbPresets"); }
    QString memo() const { return find<QPlainTextEdit>("memPreset")->toPlainText(); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    // Can be asked for before the window was ever opened, as the keyboard test does to look
    // through its controls.
    frmSavePreset& window() const { return form->graphicsPresets().presetWindow(); }
    // Gives null when no child has both this name and this type, so a renamed control shows up as
    // a null pointer in the caller.
    template <typename T> T* inWindow(const char* name) const {
        return window().findChild<T*>(QString::fromLatin1(name));
    }
    // The rows as displayed, top to bottom. A very long name is cut here, so compare its tooltip
    // instead.
    QStringList listed() const {
        QStringList rows;
        for (int i = 0; i < list()->count(); ++i)
            rows << list()->itemText(i);
        return rows;
    }

    // Typing a name's first letters chooses it, as in any closed list.
    void choose(const QString& display) {
        // An exact match that minds case, so "Same (a.vpre)" and "same (b.vpre)" are told apart.
        const int row = list()->findText(display);
        // Also guards the loop below: an unlisted name gives row -1, which Up can never reach from
        // row 0, and the loop would not end. A failed check leaves this helper only, while the
        // calling test runs on with the failure recorded.
        QVERIFY2(row >= 0, qPrintable(display));
        list()->setFocus();
        // From no choice, index -1, "Fastest" in row 1 takes two presses of Down. The rows passed
        // on the way are chosen for a moment too, so the handlers run for them as they would for a
        // player.
        while (list()->currentIndex() != row)
            QTest::keyClick(list(), list()->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
    }

    // "Save..." and the preset window filled in; pages left checked as given.
    void openSaveWindow(const QString& name, const QStringList& pages = {},
                        const QString& notes = QString()) {
        // Works on a window that has just been opened, because it counts on all the pages being
        // checked and both fields being empty. No pages given means that all stay checked. A word
        // that is no page, such as "none", unchecks all five.
        QTest::mouseClick(button("Button4"), Qt::LeftButton);
        QVERIFY(window().isVisible());
        for (const char* page : {"General", "Engine", "Lighting", "Caches", "Other"}) {
            auto* box = inWindow<QCheckBox>(qPrintable(QStringLiteral("chk") + page));
            QVERIFY(box);
            // A click toggles, so only the pages to leave out are clicked. It lands 4 pixels from
            // the left edge, on the check mark itself, because a check box does not react to the
            // empty space beyond its label.
            if (!pages.isEmpty() && !pages.contains(QString::fromLatin1(page)))
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        }
        typeInto(inWindow<QLineEdit>("txtPresetName"), name);
        typeInto(inWindow<QPlainTextEdit>("memNotes"), notes);
    }
    // Whether the save went through shows in the window: it closes after a save and stays open
    // after a refusal or an error.
    void clickSave() { QTest::mouseClick(inWindow<QPushButton>("SaveButton"), Qt::LeftButton); }
};

// The parent of the presets folder. Checking that this is absent is stricter than looking for a
// file, as it also catches a folder made too early.
QString presetsRoot(const Presets& p) {
    return p.env.dataHome() + "/gravenmoor-tools";
}

} // namespace

// Each test starts its own window, acts on it through the Presets helpers, and then compares what
// a player would meet: the list, the memo, the boxes recorded by the services, and the exact bytes
// on disk. Choosing a preset changes nothing but the memo and the buttons, loading changes the
// form, and options.ini is written only on Save and exit, so many tests check these three stages
// apart.
class TestPresetsWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first window is built. The application name matters to the results:
    // the error box is expected to carry it as its title.
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("GRVTuner"));
        installScreenReaderSupport();
    }

    void roundTripOfTwoPages();
    // A slot whose name ends in _data fills the table for its namesake, which Qt Test then runs
    // once per row.
    void builtinPresetsLoad_data();
    void builtinPresetsLoad();
    void listHoldsBuiltinsAndThePlayersSorted();
    void presetWindowOpensFreshAndCentred();
    void saveRefusals_data();
    void saveRefusals();
    void replaceAsksFirst_data();
    void replaceAsksFirst();
    void cancelWritesNothing();
    void badPresetsLoadOnlyWhatTheRulesTake_data();
    void badPresetsLoadOnlyWhatTheRulesTake();
    void unwritablePresetsFolder_data();
    void unwritablePresetsFolder();
    void sendOpensAMessageOfThePreset();
    void wholeFeatureFromTheKeyboard();
    void handlersDoNotRunTwiceUnderTheirBoxes();
    void memoListsEverythingLoadChanges_data();
    void memoListsEverythingLoadChanges();
    void mainWindowIsShutWhileThePresetWindowIsOpen();
    void presetsThatGiveNothingSaySo_data();
    void presetsThatGiveNothingSaySo();
    void namesInAnyLanguageAreKept_data();
    void namesInAnyLanguageAreKept();
    void shownNamesAreOneLineAndTellFilesApart();
    void aNameWhoseFileIsAFolder();
    void memoHasACaretThatShowsFocus();
    void memoShowsNoLineCut();
    void longNameIsCutToTheList();
    void detailsShowEverythingWithoutScrolling();
};

// Takes one preset through its whole life: saved from the form, compared with later edits, loaded
// back, and written to options.ini.
void TestPresetsWindow::roundTripOfTwoPages() {
    const QByteArray demo = demoOptions();
    PresetWindowRuns runs;
    Presets p(runs, demo);
    // Button3 loads the chosen preset, Button4 opens the preset window and Button5 sends the
    // preset. With nothing chosen there is nothing to load, but saving is already possible.
    QCOMPARE(p.list()->currentIndex(), -1);
    QVERIFY(!p.button("Button3")->isEnabled());
    QVERIFY(p.button("Button4")->isEnabled());

    p.openSaveWindow("Two pages", {"General", "Lighting"}, "by me");
    p.clickSave();
    QVERIFY(!p.window().isVisible());
    QVERIFY(p.services.messages.isEmpty());
    QVERIFY(p.services.errors.isEmpty());
    const QString file = p.folder() + "/Two pages.vpre";
    // The bytes are compared whole, so the order of keys and the CRLF endings count. Pages and
    // sections do not map one to one: [Performance] appears with just the two keys that belong to
    // the saved pages, since the Engine page was left out.
    QCOMPARE(readBytes(file), QByteArray("[Preset]\r\nName=Two pages\r\nPages=General,Lighting\r\n"
                                         "Notes1=by me\r\n[Game]\r\nGame Rasterizer=2\r\n"
                                         "GameScreenWidth=800\r\nGameScreenHeight=600\r\n"
                                         "GameScreenDepth=16\r\nGameMipMapLevel=2\r\n"
                                         "[Performance]\r\nUse16BitTextures=1\r\nHiResSky=0\r\n"
                                         "[Lighting]\r\nLightQuality=2\r\nMaxCount=100\r\n"
                                         "SkipFrames=2\r\nMoveDelta=10\r\nFlicker=1\r\n"
                                         "FlickerRange=500\r\nWaterShading=1\r\n"
                                         "TreeShadows=1\r\n"));
    // A save also chooses the new preset. As it was taken from the form a moment ago, its memo can
    // only say that it matches.
    QCOMPARE(p.list()->currentText(), QStringLiteral("Two pages"));
    QCOMPARE(p.memo(), QStringLiteral("by me\n\nMatches the current settings."));
    QVERIFY(p.button("Button3")->isEnabled());
    QVERIFY(p.button("Button5")->isEnabled());

    // Change one option of each saved page and one of a page left out.
    auto* resolution = p.find<QComboBox>("cmbResolution");
    // One step down takes the resolution from 800x600 to 1024x768.
    resolution->setFocus();
    QTest::keyClick(resolution, Qt::Key_Down);
    auto* tabs = p.find<ButtonTabs>("tabsVideo");
    // The tab is turned before the control is used, because a widget on a hidden tab cannot take
    // the focus.
    QTest::mouseClick(tabs->tabButton(2), Qt::LeftButton);
    auto* light = p.find<QComboBox>("cmbLightQuality");
    light->setFocus();
    QTest::keyClick(light, Qt::Key_Down);
    QTest::mouseClick(tabs->tabButton(1), Qt::LeftButton);
    // The Middle distance belongs to a page the preset does not hold. Its edit must therefore stay
    // out of the memo and survive the load.
    auto* middle = p.find<NumberField>("speMiddle");
    middle->setFocus();
    QTest::keyClick(middle, Qt::Key_Up);
    QTest::mouseClick(tabs->tabButton(0), Qt::LeftButton);

    // The memo follows the edits: exactly the preset's controls that differ.
    QCOMPARE(p.memo(), QString::fromUtf8("by me\n\nWould change:\nResolution: 1024x768 → 800x600\n"
                                         "Light quality: Highest → Regular"));
    // Going away and coming back makes the memo be worked out afresh for the same preset. The text
    // must come out the same as the one that followed the edits.
    p.choose("Fastest");
    p.choose("Two pages");
    QCOMPARE(p.memo(), QString::fromUtf8("by me\n\nWould change:\nResolution: 1024x768 → 800x600\n"
                                         "Light quality: Highest → Regular"));
    // Neither saving a preset, nor editing, nor choosing has touched options.ini.
    QCOMPARE(readBytes(p.optionsPath()), demo);

    QTest::mouseClick(p.button("Button3"), Qt::LeftButton);
    QCOMPARE(resolution->currentText(), QStringLiteral("800x600"));
    QCOMPARE(light->currentText(), QStringLiteral("Regular"));
    // Still the edited value: loading left the control of the unsaved page alone.
    QCOMPARE(middle->text(), QStringLiteral("2550"));
    QCOMPARE(p.memo(), QStringLiteral("by me\n\nMatches the current settings."));
    // A screen reader hears what the load did, as the notice appears.
    auto* notice = p.find<QWidget>("grvAnnouncement");
    QCOMPARE(screenReader::accessible(notice)->role(), QAccessible::Notification);
    // Two, although the file holds more keys than that: the count is of controls whose value
    // changed, and the width and height share the resolution list.
    QCOMPARE(screenReader::name(notice), QStringLiteral("Two pages loaded: 2 options changed."));
    QVERIFY(notice->isVisible());
    // Loading fills the form alone; the options file waits for the button below.
    QCOMPARE(readBytes(p.optionsPath()), demo);

    p.clickButton("Button1");
    const QByteArray saved = readBytes(p.optionsPath());
    QVERIFY(saved.contains("\r\nGameScreenWidth=800\r\nGameScreenHeight=600\r\n"));
    // options.ini spells this key Lightquality where the preset has LightQuality, so the save has
    // to keep to the spelling of the file it writes.
    QVERIFY(saved.contains("\r\nLightquality=2\r\n"));
    QVERIFY(saved.contains("\r\nMiddleClippingPlaneDistance=2550\r\n"));
    // The checks above look for single lines; this one sets the whole file against the one the
    // test started with.
    QCOMPARE(unexpectedChange(demo, saved), QString());
}

// The notes are the start of the memo. A resolution is one entry of two lines, so the height must
// directly follow the width. An entry need not be something the preset changed: CameraZoom=600 is
// what the form held from the start, and it shows that Fastest left the camera alone.
void TestPresetsWindow::builtinPresetsLoad_data() {
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QList<QByteArray>>("lines"); // in options.ini after Save and exit
    QTest::newRow("Game defaults")
        << "Game defaults"
        << "Every video option as the game sets it when options.ini does not name it."
        << QList<QByteArray>{"GameScreenWidth=640\r\nGameScreenHeight=480",
                             "GameMipMapLevel=2",
                             "PoofOptimize=0",
                             "MeshCacheMemorySize=15",
                             "CameraZoom=600",
                             "MasterVolume=90"};
    QTest::newRow("Fastest") << "Fastest"
                             << "For slow machines: every video option at its fastest."
                             << QList<QByteArray>{"GameScreenWidth=640\r\nGameScreenHeight=480",
                                                  "GameMipMapLevel=3",
                                                  "PoofFlames=0",
                                                  "PoofOptimize=3",
                                                  "Lightquality=0",
                                                  "TreeShadows=0",
                                                  "MaximumPortalRange=350",
                                                  "MeshCacheMemorySize=4096",
                                                  "CameraZoom=600"};
    QTest::newRow("Best looking") << "Best looking"
                                  << "For fast machines: every video option at its best looking."
                                  << QList<QByteArray>{
                                         "GameScreenWidth=1280\r\nGameScreenHeight=1024",
                                         "GameScreenDepth=32",
                                         "Use16BitTextures=0",
                                         "HiresSky=1",
                                         "FarClippingPlaneDistance=7000",
                                         "Lightquality=3",
                                         "MaxMeshesPerFrame=30",
                                         "MeshCacheMemorySize=4096"};
}

// Holds the memo, the notice and the saved file against each other: what the memo announces, the
// load must do and the file must show.
void TestPresetsWindow::builtinPresetsLoad() {
    QFETCH(QString, preset);
    QFETCH(QString, notes);
    QFETCH(QList<QByteArray>, lines);
    PresetWindowRuns runs;
    Presets p(runs);
    p.choose(preset);
    QVERIFY(p.memo().startsWith(notes));
    QVERIFY(p.memo().contains("\n\nWould change:\n"));
    // The memo gives one line per control, so the lines after the heading are the number of
    // changes: "Resolution: ..." and "Light quality: ..." would make 2.
    const qsizetype changes = p.memo().section("Would change:\n", 1).split(u'\n').size();
    QVERIFY(p.button("Button3")->isEnabled());
    // Sending is for the player's own presets; a built-in one can only be loaded.
    QVERIFY(!p.button("Button5")->isEnabled());
    QTest::mouseClick(p.button("Button3"), Qt::LeftButton);
    // As many changed as the memo said would.
    QCOMPARE(screenReader::name(p.find<QWidget>("grvAnnouncement")),
             QStringLiteral("%1 loaded: %2 options changed.").arg(preset).arg(changes));
    // After the load no difference may be left, including any that the rasterizer's own rule
    // brought about.
    QVERIFY(p.memo().endsWith("\n\nMatches the current settings."));
    // The rasterizer rule ran as on a load; the 16-bit box then took the preset's value.
    QVERIFY(!p.find<QCheckBox>("chkUse16bit")->isEnabled());
    QVERIFY(p.find<QCheckBox>("chkCompressed")->isEnabled());
    p.clickButton("Button1");
    const QByteArray saved = readBytes(p.optionsPath());
    // The line breaks on both sides make this a match of whole lines. PoofOptimize=3 would not be
    // satisfied by PoofOptimize=35, nor by a longer key with the same ending.
    for (const QByteArray& line : lines)
        QVERIFY2(saved.contains("\r\n" + line + "\r\n"), line.constData());
}

// Mixes real presets with things that merely look like them, then checks both the shown list and
// the hidden list of files behind it.
void TestPresetsWindow::listHoldsBuiltinsAndThePlayersSorted() {
    PresetWindowRuns runs;
    Presets p(runs);
    QCOMPARE(p.listed(), (QStringList{"Best looking", "Fastest", "Game defaults"}));
    // Just opening the program makes no folder.
    QVERIFY(!QFileInfo::exists(presetsRoot(p)));
    // The same name as a built-in preset: both stay listed, and the player's one is told apart by
    // "(mine)".
    writeBytes(p.folder() + "/Fastest.vpre", "[Preset]\r\nName=Fastest\r\nPages=Other\r\n"
                                             "[Performance]\r\nMaximumPortalRange=700\r\n");
    // The file would sort first and the name sorts last, which shows that the list is ordered by
    // the shown name.
    writeBytes(p.folder() + "/a.vpre", "[Preset]\r\nName=Zeppelin\r\n");
    // The length is given because the bytes include zeros: without it the array would end at the
    // first one and hold 3 bytes instead of 5. Such a file is listed under its file name, as it
    // has no readable one inside.
    writeBytes(p.folder() + "/junk.vpre", QByteArray("\x01\xfe[\0\0", 5));
    // A proper preset inside, but the ending is wrong, so it must not be listed.
    writeBytes(p.folder() + "/readme.txt", "[Preset]\r\nName=No preset\r\n");
    QDir().mkpath(p.folder() + "/x.vpre");
    // Special files, and links to them, are no presets.
    QVERIFY(QFile::link("/dev/zero", p.folder() + "/zero.vpre"));
    // Opening a pipe that has no writer blocks, and /dev/zero never comes to an end. A list that
    // tried to read either would hang the test, not just show a row too many.
    QCOMPARE(mkfifo(QFile::encodeName(p.folder() + "/pipe.vpre").constData(), 0644), 0);
    p.form->graphicsPresets().fill();
    // Sorted without regard to case: in plain byte order "Zeppelin" would come before "junk".
    QCOMPARE(p.listed(), (QStringList{"Best looking", "Fastest", "Fastest (mine)", "Game defaults",
                                      "junk", "Zeppelin"}));
    auto* files = p.find<QListWidget>("flPresets");
    // The files behind the list are kept in a second list that the player does not see. It leaves
    // out the folder, the link and the pipe as well.
    QVERIFY(!files->isVisible());
    QCOMPARE(files->property("mask").toString(), QStringLiteral("*.vpre"));
    QStringList names;
    for (int i = 0; i < files->count(); ++i)
        names << files->item(i)->text();
    QCOMPARE(names, (QStringList{"a.vpre", "Fastest.vpre", "junk.vpre"}));
    // Filling the list chooses nothing, so the memo is empty too.
    QCOMPARE(p.list()->currentIndex(), -1);
    QCOMPARE(p.memo(), QString());
    p.choose("Fastest (mine)");
    // The preset has no notes, so the memo is the result alone. Its one value, 700, is what the
    // demo options already hold.
    QCOMPARE(p.memo(), QStringLiteral("Matches the current settings."));
    QVERIFY(p.button("Button5")->isEnabled());
}

// First leaves traces in the window and cancels, then checks that the second opening shows none of
// them.
void TestPresetsWindow::presetWindowOpensFreshAndCentred() {
    PresetWindowRuns runs;
    Presets p(runs);
    p.openSaveWindow("Old name", {"Engine"}, "old notes");
    QTest::mouseClick(p.inWindow<QPushButton>("CancelButton"), Qt::LeftButton);
    QVERIFY(!p.window().isVisible());

    QTest::mouseClick(p.button("Button4"), Qt::LeftButton);
    // Cancel did not open anything itself: the two openings are the two presses of Button4.
    QCOMPARE(runs.count, 2);
    frmSavePreset& window = p.window();
    QVERIFY(window.isVisible());
    QVERIFY(window.isModal());
    QCOMPARE(window.windowTitle(), QStringLiteral("Save preset"));
    QCOMPARE(window.size(), QSize(226, 308));
    // The first opening left just Engine checked, so all five being checked again shows that the
    // pages were reset.
    QCOMPARE(window.checkedPages(),
             (QStringList{"General", "Engine", "Lighting", "Caches", "Other"}));
    QCOMPARE(p.inWindow<QLineEdit>("txtPresetName")->text(), QString());
    QCOMPARE(p.inWindow<QPlainTextEdit>("memNotes")->toPlainText(), QString());
    // The window manager activates the new window in its own time, so the focus is waited for.
    QTRY_COMPARE(QApplication::focusWidget(), p.inWindow<QLineEdit>("txtPresetName"));
    // The frame, not just the client area, is centred once the window manager has added it.
    const QRect screen = window.screen()->availableGeometry();
    // Two pixels in all are allowed, across and down together, for the rounding of odd sizes: 1
    // across and 1 down passes, 2 across and 1 down does not.
    QTRY_VERIFY2((window.frameGeometry().center() - screen.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
    // Without a window manager that draws frames, the frame is as high as the window, and there is
    // nothing to compare.
    if (framesAreReal())
        QVERIFY(window.frameGeometry().height() > window.height());
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

// One row for each reason to turn a save down.
void TestPresetsWindow::saveRefusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("message");
    // The empty list tells openSaveWindow to leave all the pages checked, so in the rows that use
    // it the name alone is at fault.
    const QStringList all;
    QTest::newRow("no name") << ""
                             << "" << all << "Enter a preset name.";
    QTest::newRow("only blanks") << "   "
                                 << "notes" << all << "Enter a preset name.";
    // Built-in names are matched without regard to case, and the message uses the built-in
    // spelling.
    QTest::newRow("a built-in name")
        << "fastest"
        << "" << all << "Fastest is a built-in preset: choose another name.";
    // The word is not the name of a page, so openSaveWindow unchecks all five.
    QTest::newRow("no page") << "Mine"
                             << "" << QStringList{"none"}
                             << "Check the pages whose options to save.";
}

void TestPresetsWindow::saveRefusals() {
    QFETCH(QString, name);
    QFETCH(QString, notes);
    QFETCH(QStringList, pages);
    QFETCH(QString, message);
    PresetWindowRuns runs;
    Presets p(runs);
    p.openSaveWindow(name, pages, notes);
    p.clickSave();
    // The list is compared whole, so a second message after the first would fail as well.
    QCOMPARE(p.services.messages, QStringList{message});
    // The window stays open, so that the player can put the entry right without typing it again.
    QVERIFY(p.window().isVisible());
    QVERIFY(!QFileInfo::exists(presetsRoot(p)));
    QCOMPARE(p.listed(), (QStringList{"Best looking", "Fastest", "Game defaults"}));
}

// The existing preset is given by its file and by the name inside it, because a clash can come
// from either.
void TestPresetsWindow::replaceAsksFirst_data() {
    QTest::addColumn<QString>("existingFile");
    QTest::addColumn<QString>("existingName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("yes");
    QTest::newRow("same name, yes") << "Mine.vpre"
                                    << "Mine"
                                    << "mine" << true;
    QTest::newRow("same name, no") << "Mine.vpre"
                                   << "Mine"
                                   << "Mine" << false;
    // The clash is found by the name inside, whatever the file is called. The replacement then
    // goes into renamed.vpre and no MINE.vpre appears beside it.
    QTest::newRow("a name in another file") << "renamed.vpre"
                                            << "Mine"
                                            << "MINE" << true;
    // A question mark becomes an underscore in the file name, so "a?b" would land in a_b.vpre. The
    // names differ, yet the question must come, and it asks about the preset that would be lost.
    QTest::newRow("another name, the same file name") << "a_b.vpre"
                                                      << "a_b"
                                                      << "a?b" << true;
}

void TestPresetsWindow::replaceAsksFirst() {
    QFETCH(QString, existingFile);
    QFETCH(QString, existingName);
    QFETCH(QString, name);
    QFETCH(bool, yes);
    PresetWindowRuns runs;
    Presets p(runs);
    const QByteArray old = "[Preset]\r\nName=" + existingName.toLatin1() +
                           "\r\nPages=Other\r\nNotes1=old\r\n[Performance]\r\n"
                           "MaximumPortalRange=900\r\n";
    p.addPreset(existingFile, old);
    p.openSaveWindow(name, {"Other"});
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    p.services.confirmAnswers.push_back(yes ? Answer::Yes : Answer::No);
    p.clickSave();
    QCOMPARE(p.services.confirmations.size(), 1);
    QCOMPARE(p.services.confirmations[0].text, "Replace the preset " + existingName + "?");
    QCOMPARE(p.services.confirmations[0].buttons, ConfirmButtons::YesNo);
    QCOMPARE(p.services.confirmations[0].byDefault, DefaultButton::Spares);
    const QString path = p.folder() + "/" + existingFile;
    // Hidden files are listed too, so a temporary file left over from the write would be noticed.
    QCOMPARE(QDir(p.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{existingFile});
    // After No everything is as before the click: the window is open for another name and the old
    // file is the same byte for byte.
    if (!yes) {
        QVERIFY(p.window().isVisible());
        QCOMPARE(readBytes(path), old);
        return;
    }
    QVERIFY(!p.window().isVisible());
    // Nothing of the old file is merged in: its note is gone, and 900 has given way to the 700 the
    // form holds. The name is spelled as just typed.
    QCOMPARE(readBytes(path), "[Preset]\r\nName=" + name.toLatin1() +
                                  "\r\nPages=Other\r\n[Performance]\r\nMaximumPortalRange=700\r\n"
                                  "CameraZoom=600\r\nCameraDistance=400\r\n");
    QCOMPARE(p.list()->currentText(), name);
    // Three built-in presets and one of the player's: it was replaced, not added.
    QCOMPARE(p.listed().size(), 4);
}

// The notes and the name are filled in first, so there is something that Cancel has to throw away.
void TestPresetsWindow::cancelWritesNothing() {
    PresetWindowRuns runs;
    Presets p(runs);
    p.openSaveWindow("Never", {}, "notes");
    QTest::mouseClick(p.inWindow<QPushButton>("CancelButton"), Qt::LeftButton);
    QVERIFY(!p.window().isVisible());
    QVERIFY(!QFileInfo::exists(presetsRoot(p)));
    QVERIFY(p.services.messages.isEmpty());
    QCOMPARE(p.listed(), (QStringList{"Best looking", "Fastest", "Game defaults"}));
    QCOMPARE(readBytes(p.optionsPath()), demoOptions());
}

// Each row gives a file, the name it is listed under, the memo it leads to, and the control states
// that loading may change.
void TestPresetsWindow::badPresetsLoadOnlyWhatTheRulesTake_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("changed"); // control=state after Load

    // A file without the header is still a preset. It takes its name from bad.vpre, and having no
    // list of pages it is not limited to any.
    QTest::newRow("without [Preset]")
        << QByteArray("[Game]\r\nGameScreenDepth=32\r\n") << "bad"
        << QString::fromUtf8("Would change:\nDepth: 16 → 32") << QStringList{"cmbDepth=1"};
    // Values are taken or dropped one by one. Rasterizer 7, the unknown resolution, the mipmap
    // level of -1, "yes", 2.5e3, 99 and "Highest" change nothing. $FA0 is read as hexadecimal,
    // 15*256 + 10*16 = 4000. The -3 lights are within what the rules take, so the control shows
    // -3.
    QTest::newRow("out of range and of the wrong type")
        << QByteArray("[Preset]\r\nName=Odd\r\nPages=General,Engine,Lighting\r\n[Game]\r\n"
                      "Game Rasterizer=7\r\nGameScreenWidth=1600\r\nGameScreenHeight=1200\r\n"
                      "GameMipMapLevel=-1\r\n[Performance]\r\nHiResSky=yes\r\n"
                      "PoofFlames=0\r\nMiddleClippingPlaneDistance=2.5e3\r\n"
                      "DungeonClippingPlaneDistance=$FA0\r\nPoofOptimize=99\r\n"
                      "[Lighting]\r\nLightQuality=Highest\r\nMaxCount=-3\r\n")
        << "Odd"
        << QString::fromUtf8("Would change:\nDungeon clipping distance: 3500 → 4000\n"
                             "Particle flames: on → off\nMaximum number of lights: 100 → -3")
        << QStringList{"speDungeon=4000", "chkParticleFlames=0", "speMaxLightNumber=-3"};
    // Over 30 MiB of comment lines, 1004 bytes each, stand before the one value that counts. A
    // reader that stopped early would miss the change from 70 to 90.
    QByteArray huge = "[Preset]\r\nName=Huge\r\nPages=Caches\r\nNotes1=big\r\n";
    const QByteArray padding = "; " + QByteArray(1000, '#') + "\r\n";
    while (huge.size() < 30 * 1024 * 1024)
        huge += padding;
    huge += "[Performance]\r\nDeadPoolSize=90\r\n";
    QTest::newRow("huge") << huge << "Huge"
                          << QString::fromUtf8("big\n\nWould change:\nSurfaces pool size: 70 → 90")
                          << QStringList{"speDPSize=90"};
}

void TestPresetsWindow::badPresetsLoadOnlyWhatTheRulesTake() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QString, memo);
    QFETCH(QStringList, changed);
    PresetWindowRuns runs;
    Presets p(runs);
    p.addPreset("bad.vpre", bytes);
    QVERIFY(p.listed().contains(shown));
    // Taken before the preset is chosen, so a change made by merely choosing it would show up in
    // the comparison as well.
    const QStringList before = states(*p.form);
    p.choose(shown);
    QCOMPARE(p.memo(), memo);
    QTest::mouseClick(p.button("Button3"), Qt::LeftButton);
    // Compared as a whole list: a bad value that slipped through would add an entry.
    QCOMPARE(changedStates(before, states(*p.form)), changed);
    QVERIFY(p.services.errors.isEmpty());
    // Loading must not tidy up or rewrite the player's file.
    QCOMPARE(readBytes(p.folder() + "/bad.vpre"), bytes);
}

// In the first row the data home itself is locked, so no folder can be made below it. In the
// second the folder exists but takes no new file. Both are to name the file that could not be
// written, with %1 standing for the data home.
void TestPresetsWindow::unwritablePresetsFolder_data() {
    QTest::addColumn<QString>("locked"); // below the data home, made read-only
    QTest::addColumn<QString>("error");  // below the data home
    QTest::newRow("the folder cannot be made")
        << ""
        << "Unable to write to %1/gravenmoor-tools/presets/New one.vpre.";
    QTest::newRow("the folder cannot be written")
        << "/gravenmoor-tools/presets"
        << "Unable to write to %1/gravenmoor-tools/presets/New one.vpre.";
}

void TestPresetsWindow::unwritablePresetsFolder() {
    QFETCH(QString, locked);
    QFETCH(QString, error);
    PresetWindowRuns runs;
    Presets p(runs);
    const QString data = p.env.dataHome();
    QDir().mkpath(data + locked);
    // Gives the locked folder something to hold, so that the comparison of its entries at the end
    // is not between two empty lists.
    if (!locked.isEmpty())
        writeBytes(data + locked + "/Other.vpre", "[Preset]\r\nName=Other\r\n");
    p.form->graphicsPresets().fill();
    // A list of the entries before the attempt. Compared again at the end, it shows a half-written
    // or temporary file.
    const auto before = QDir(data + locked).entryList(QDir::AllEntries | QDir::Hidden);

    // Root is not held back by mode bits, so the read-only folder means something only to an
    // ordinary user.
    AsPlayer player(p.env.root());
    QCOMPARE(chmod(QFile::encodeName(data + locked).constData(), 0555), 0);
    p.openSaveWindow("New one");
    p.clickSave();
    // Made writable again before the checks, because a failed check returns at once and would
    // leave a folder that could not be emptied when the test cleans up.
    chmod(QFile::encodeName(data + locked).constData(), 0755);

    QCOMPARE(p.services.errors.size(), 1);
    QCOMPARE(p.services.errors[0].title, QStringLiteral("GRVTuner"));
    QCOMPARE(p.services.errors[0].text, error.arg(data));
    // What was typed is still there, so the player can try again once the folder is writable.
    QVERIFY(p.window().isVisible());
    QCOMPARE(QDir(data + locked).entryList(QDir::AllEntries | QDir::Hidden), before);
}

// Goes through three outcomes of one button: a mail program is handed the preset, none can be
// started, and the preset is too large to be handed over.
void TestPresetsWindow::sendOpensAMessageOfThePreset() {
    PresetWindowRuns runs;
    Presets p(runs);
    // The name and notes are full of characters that mean something in a link: &, =, %, +, ? and
    // #. The byte e9 is an é in Windows-1252, so the text must also be decoded before it is put in
    // the mail.
    const QByteArray file = "[Preset]\r\nName=R&D = 100% + more\r\nPages=Other\r\n"
                            "Notes1=caf\xe9 ?subject=x&body=y #1\r\n[Performance]\r\n"
                            "MaximumPortalRange=900\r\n";
    p.addPreset("rnd.vpre", file);
    p.choose("Fastest");
    QVERIFY(!p.button("Button5")->isEnabled());
    p.choose("R&D = 100% + more");
    QVERIFY(p.button("Button5")->isEnabled());
    QTest::mouseClick(p.button("Button5"), Qt::LeftButton);

    QCOMPARE(p.services.commands.size(), 1);
    const QString command = p.services.commands[0].what;
    QVERIFY2(command.startsWith("start mailto:grvtools@example.org?subject="), qPrintable(command));
    // Skips the six characters of "start ". What follows must be free of blanks, or it would fall
    // apart into several arguments.
    QVERIFY(!command.mid(6).contains(u' '));
    // What the opener is handed, decoded as a mail program decodes it.
    const CommandStart start = commandStartFor(command);
    QCOMPARE(start.kind, CommandStart::Kind::Open);
    QCOMPARE(start.url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(start.url.path(), QStringLiteral("grvtools@example.org"));
    const QUrlQuery query(start.url);
    // Exactly a subject and a body. An ampersand left as it is in "R&D" or "&body=y" would split
    // off further items.
    QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 2);
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded),
             QStringLiteral("Gravenmoor preset: R&D = 100% + more"));
    // The mail carries the whole file as text, so whoever gets it can save it as a preset again.
    QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), decodeWindows1252(file));
    QVERIFY(p.services.programs.isEmpty());

    // No mail program: said in the window, with the file to attach.
    p.services.noOpeners = true;
    QTest::mouseClick(p.button("Button5"), Qt::LeftButton);
    // The attempt is recorded although it fails: the opener was asked first, and the error came
    // after.
    QCOMPARE(p.services.commands.size(), 2);
    QCOMPARE(p.services.errors.size(), 1);
    QCOMPARE(p.services.errors[0].text,
             "No mail program could be started to send the preset R&D = 100% + more. Its file "
             "is " +
                 p.folder() + "/rnd.vpre: attach it to a mail to grvtools@example.org.");
    p.services.noOpeners = false;

    // A file no command line can carry is not handed over at all.
    QByteArray huge = file;
    // Grown with comment lines to over 200 KiB, which is past the 128 KiB that Linux allows for a
    // single argument.
    while (huge.size() < 200 * 1024)
        huge += "; " + QByteArray(100, 'x') + "\r\n";
    p.addPreset("rnd.vpre", huge);
    p.choose("R&D = 100% + more");
    QTest::mouseClick(p.button("Button5"), Qt::LeftButton);
    // Still 2: the size was checked before anything was started. The player gets a plain message,
    // not an error.
    QCOMPARE(p.services.commands.size(), 2);
    QCOMPARE(p.services.messages.size(), 1);
    QVERIFY(p.services.messages[0].startsWith("The preset R&D = 100% + more is too large"));
}

// Chooses, loads and saves a preset without the mouse, after checking that what Tab can reach also
// has a name to be read out.
void TestPresetsWindow::wholeFeatureFromTheKeyboard() {
    PresetWindowRuns runs;
    Presets p(runs);
    for (QWidget* w : std::initializer_list<QWidget*>{p.list(), p.find<QPlainTextEdit>("memPreset"),
                                                      p.button("Button3"), p.button("Button4"),
                                                      p.button("Button5")}) {
        QVERIFY2(!screenReader::name(w).isEmpty(), qPrintable(w->objectName()));
        QVERIFY(w->focusPolicy() & Qt::TabFocus);
    }
    // Looks at the preset window before it has been opened, which works because the window exists
    // from the start. Children that Tab passes over are not asked for a name.
    for (QWidget* w : p.window().findChildren<QWidget*>()) {
        if (w->focusPolicy() & Qt::TabFocus)
            QVERIFY2(!screenReader::name(w).isEmpty(), qPrintable(w->objectName()));
    }

    // Tab from the list reaches its buttons; arrows choose, Space presses.
    p.list()->setFocus();
    QTest::keyClick(p.list(), Qt::Key_Down);
    QCOMPARE(p.list()->currentText(), QStringLiteral("Best looking"));
    QVERIFY(p.memo().contains("Would change:"));
    // Asks for the focused widget anew on each round, since each Tab moves it. Four presses are
    // the limit, so a target outside the tab order fails the comparison and does not loop.
    auto tabTo = [&](QWidget* target) {
        for (int i = 0; i < 4 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), target);
    };
    tabTo(p.button("Button3"));
    QTest::keyClick(p.button("Button3"), Qt::Key_Space);
    // The first value of "Best looking" that is easy to see: the load took effect from the
    // keyboard.
    QCOMPARE(p.find<QComboBox>("cmbResolution")->currentText(), QStringLiteral("1280x1024"));
    tabTo(p.button("Button4"));
    QTest::keyClick(p.button("Button4"), Qt::Key_Space);
    QVERIFY(p.window().isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), p.inWindow<QLineEdit>("txtPresetName"));
    QTest::keyClicks(QApplication::focusWidget(), "Keys");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.inWindow<QPlainTextEdit>("memNotes"));
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    // Tab has to leave the notes here. A plain text edit puts a tab character into its text unless
    // it is told to pass the focus on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.inWindow<QPushButton>("SaveButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!p.window().isVisible());
    QCOMPARE(p.list()->currentText(), QStringLiteral("Keys"));
    QVERIFY(readBytes(p.folder() + "/Keys.vpre").startsWith("[Preset]\r\nName=Keys\r\n"));
}

// A screen reader can press a button that lies under an open window or box, which the mouse
// cannot. This presses Save and Cancel at such moments and counts what happens.
void TestPresetsWindow::handlersDoNotRunTwiceUnderTheirBoxes() {
    PresetWindowRuns runs;
    Presets p(runs);
    p.addPreset("Mine.vpre", "[Preset]\r\nName=Mine\r\n");
    p.openSaveWindow("Mine", {"Other"});
    QCOMPARE(runs.count, 1);
    // The list's buttons stay pressable by a screen reader under the window.
    screenReader::press(p.button("Button4"));
    // A second opening would have raised the count, and it would also have cleared the name and
    // checked the pages again, which the next two checks rule out.
    QCOMPARE(runs.count, 1);
    QCOMPARE(p.inWindow<QLineEdit>("txtPresetName")->text(), QStringLiteral("Mine"));
    QCOMPARE(p.window().checkedPages(), QStringList{"Other"});

    bool pressed = false;
    bool visibleUnderBox = false;
    // Called while the question is on screen, so both presses reach the preset window from inside
    // its own save.
    p.services.whileModal = [&](const QString&) {
        // Lets the first call through and turns back later ones: exchange gives the old value,
        // false once and then true. If a press did bring up another question, this would otherwise
        // call itself again and again.
        if (std::exchange(pressed, true))
            return;
        screenReader::press(p.inWindow<QPushButton>("SaveButton"));
        screenReader::press(p.inWindow<QPushButton>("CancelButton"));
        // Noted here and checked further down, because a check that fails inside this function
        // would leave only the function.
        visibleUnderBox = p.window().isVisible();
    };
    p.services.confirmAnswers.push_back(Answer::Yes);
    screenReader::press(p.inWindow<QPushButton>("SaveButton"));
    // One question for three presses: the Save pressed under the box did not start a second save.
    QCOMPARE(p.services.confirmations.size(), 1);
    QVERIFY(visibleUnderBox);
    QVERIFY(!p.window().isVisible());
    // The file put there at the start had no Pages line, so finding one shows that the first save
    // was carried through.
    QVERIFY(readBytes(p.folder() + "/Mine.vpre").contains("\r\nPages=Other\r\n"));
}

// The rows start from options where a load sets off more than the preset names, because choosing a
// rasterizer also moves or locks the texture boxes.
void TestPresetsWindow::memoListsEverythingLoadChanges_data() {
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<QString>("preset");    // shown name; "Only DirectX 7" is the player's file
    QTest::addColumn<QStringList>("lines"); // the memo's changes; empty: not checked line by line

    // Demo options turned into those of a Glide player with 16-bit textures off.
    QByteArray glide = demoOptions();
    glide.replace("Game Rasterizer=2", "Game Rasterizer=3");
    glide.replace("Use16BitTextures=1", "Use16BitTextures=0");
    // replace() says nothing when it finds no match. Without this check a change in the demo
    // options would quietly turn the rows into different ones.
    QVERIFY(glide.contains("Game Rasterizer=3") && glide.contains("Use16BitTextures=0"));
    // The preset holds the rasterizer alone, yet two lines are expected: going to DirectX 7
    // switches 16-bit textures on, and the memo has to foresee that.
    QTest::newRow("rasterizer alone, over Glide with 16 bit off")
        << glide << "Only DirectX 7"
        << QStringList{
               QString::fromUtf8("Rasterizer: Glide (for 3dfx cards) → DirectX 7 (recommended)"),
               QString::fromUtf8("Use 16 bit textures (recommended): off → on")};
    QByteArray compressed = demoOptions();
    compressed.replace("UseCompressedTextures=0", "UseCompressedTextures=1");
    QVERIFY(compressed.contains("UseCompressedTextures=1"));
    // The same in the other direction: Glide switches compressed textures off.
    QTest::newRow("Glide over compressed textures")
        << compressed << "Only Glide"
        << QStringList{
               QString::fromUtf8("Rasterizer: DirectX 7 (recommended) → Glide (for 3dfx cards)"),
               QString::fromUtf8("Use compressed textures (for S3 cards): on → off")};
    // With no lines given, the test compares just the number of changes, which saves repeating the
    // long lists of the built-in presets.
    QTest::newRow("Fastest over Glide") << glide << "Fastest" << QStringList();
    QTest::newRow("Best looking over Glide") << glide << "Best looking" << QStringList();
    QTest::newRow("Game defaults") << demoOptions() << "Game defaults" << QStringList();
}

// Whatever Load changes, the memo listed before, one line per control.
void TestPresetsWindow::memoListsEverythingLoadChanges() {
    QFETCH(QByteArray, options);
    QFETCH(QString, preset);
    QFETCH(QStringList, lines);
    PresetWindowRuns runs;
    Presets p(runs, options);
    writeBytes(
        p.folder() + "/dx7.vpre",
        "[Preset]\r\nName=Only DirectX 7\r\nPages=General\r\n[Game]\r\nGame Rasterizer=2\r\n");
    // Both files go in by way of this one call: the first was only written, and addPreset fills
    // the list after writing the second.
    p.addPreset("glide.vpre",
                "[Preset]\r\nName=Only Glide\r\nPages=General\r\n[Game]\r\nGame Rasterizer=3\r\n");
    p.choose(preset);
    const QString memo = p.memo();
    const qsizetype from = memo.indexOf("Would change:\n");
    QVERIFY2(from >= 0, qPrintable(memo));
    // "Would change:" and its line break are 14 characters, so the list starts right behind them.
    const QStringList listed = memo.mid(from + 14).split(u'\n');
    if (!lines.isEmpty())
        QCOMPARE(listed, lines);
    const QStringList before = states(*p.form);
    QTest::mouseClick(p.button("Button3"), Qt::LeftButton);
    const QStringList changed = changedStates(before, states(*p.form));
    // Numbers are compared, not names, because the memo uses the captions on screen and the states
    // use the names of the controls.
    QCOMPARE(changed.size(), listed.size());
    QVERIFY(p.memo().endsWith("Matches the current settings."));
}

// While "Save preset" is open no button of the options window acts, whether
// clicked, keyed or pressed by a screen reader; once it closes, they do.
void TestPresetsWindow::mainWindowIsShutWhileThePresetWindowIsOpen() {
    PresetWindowRuns runs;
    Presets p(runs);
    p.addPreset("far.vpre", "[Preset]\r\nName=Far\r\nPages=Other\r\n[Performance]\r\n"
                            "MaximumPortalRange=900\r\n");
    p.choose("Far");
    // A change not yet saved, without which closing the window would have nothing to ask about and
    // the check for questions would prove little.
    p.find<QCheckBox>("chkEAX")->click(); // so that Exit would ask
    const QStringList before = states(*p.form);
    p.openSaveWindow("Mine");
    // Answers are kept ready, so a box or folder prompt that should not open would be answered and
    // leave its mark in the lists checked below.
    p.services.confirmAnswers.push_back(Answer::No);
    p.services.directoryAnswers.push_back(QString("/"));

    // Tries three ways in, mouse, key and screen reader, on buttons that would load, send, save or
    // leave. Closing the window is tried last.
    QTest::mouseClick(p.button("Button3"), Qt::LeftButton);
    QTest::keyClick(p.button("Button5"), Qt::Key_Space);
    for (const char* name : {"Button3", "Button4", "Button5", "Button1", "Button2", "SpeedButton1",
                             "SpeedButton2", "SpeedButton7", "SpeedButton12", "SpeedButton14"})
        screenReader::press(p.find<QAbstractButton>(name));
    p.form->close();

    // From here on, no trace may be found anywhere: not in the controls, the recorded services,
    // the windows or the file.
    QCOMPARE(states(*p.form), before);
    QVERIFY(p.services.commands.isEmpty());
    QVERIFY(p.services.programs.isEmpty());
    QVERIFY(p.services.documents.isEmpty());
    QVERIFY(p.services.confirmations.isEmpty());
    QVERIFY(p.services.directoryPrompts.isEmpty());
    QVERIFY(p.services.messages.isEmpty());
    QVERIFY(p.form->isVisible());
    QVERIFY(p.window().isVisible());
    QCOMPARE(runs.count, 1);
    QCOMPARE(readBytes(p.optionsPath()), demoOptions());

    QTest::keyClick(&p.window(), Qt::Key_Escape);
    QVERIFY(!p.window().isVisible());
    // The same press that did nothing before now loads the preset, so it was the open window that
    // held it back, not a button that never worked.
    screenReader::press(p.button("Button3"));
    QCOMPARE(p.find<NumberField>("speWindowRange")->text(), QStringLiteral("900"));
}

// The first three rows cannot be read at all and say why. The others can be read but have nothing
// that would be loaded, and share one memo.
void TestPresetsWindow::presetsThatGiveNothingSaySo_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("memo");
    // 256 KiB of noise that is the same on each run, as the seed is fixed. The 32-bit sum wraps
    // around by design, and the top 8 bits are used because the low bits of such a generator
    // repeat after a few steps.
    QByteArray junk(256 * 1024, '\0');
    quint32 seed = 7;
    for (char& byte : junk)
        byte = char((seed = seed * 1664525 + 1013904223) >> 24);
    // Makes sure that the noise has a zero byte, and also a line that begins like a section, so
    // that it could be mistaken for a preset.
    QVERIFY(junk.contains('\0') && junk.contains("\n["));
    const QString none = "This preset holds no options to load.";
    QTest::newRow("empty") << QByteArray() << 0644
                           << "This preset cannot be read: the file is empty.";
    QTest::newRow("binary junk") << junk << 0644
                                 << "This preset cannot be read: it is not a text file.";
    QTest::newRow("unreadable, as another owner's is")
        << QByteArray("[Preset]\r\nName=bad\r\n[Game]\r\nGameScreenDepth=32\r\n") << 0
        << "This preset cannot be read: permission denied.";
    QTest::newRow("no options") << QByteArray("[Preset]\r\nName=bad\r\n") << 0644 << none;
    // An empty list of pages is not the same as none: without a Pages line all sections count,
    // while with an empty one no page is chosen.
    QTest::newRow("Pages= empty") << QByteArray(
                                         "[Preset]\r\nPages=\r\n[Game]\r\nGameScreenDepth=32\r\n")
                                  << 0644 << none;
    QTest::newRow("Pages= unknown")
        << QByteArray("[Preset]\r\nPages=Sound, Misc\r\n[Game]\r\nGameScreenDepth=32\r\n") << 0644
        << none;
    // The page is right and the keys are known, but neither a depth of 24 nor a mipmap level of 9
    // is taken, so nothing remains to load.
    QTest::newRow("only values no rule takes")
        << QByteArray("[Preset]\r\nPages=General\r\n[Game]\r\nGameScreenDepth=24\r\n"
                      "GameMipMapLevel=9\r\n")
        << 0644 << none;
}

void TestPresetsWindow::presetsThatGiveNothingSaySo() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, mode);
    QFETCH(QString, memo);
    PresetWindowRuns runs;
    Presets p(runs);
    const QString path = p.folder() + "/bad.vpre";
    writeBytes(path, bytes);
    // Root could read the file even with mode 0, so that row needs the rights of an ordinary user.
    AsPlayer player(p.env.root());
    // Set after the bytes are in place, since the file with mode 0 could not be written
    // afterwards.
    QCOMPARE(chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    p.form->graphicsPresets().fill();
    // Chosen first to switch the load button on, so the checks below show that "bad" switches it
    // off and did not just find it off.
    p.choose("Fastest");
    QVERIFY(p.button("Button3")->isEnabled());
    p.choose("bad");
    QCOMPARE(p.memo(), memo);
    QVERIFY(!p.button("Button3")->isEnabled());
    // Although the file is the player's own, it cannot be sent either.
    QVERIFY(!p.button("Button5")->isEnabled());
    QVERIFY(p.services.errors.isEmpty());
}

// The last column says which encoding the file should get: UTF-8 when a character has no place in
// Windows-1252, and Windows-1252 otherwise, even for letters with accents.
void TestPresetsWindow::namesInAnyLanguageAreKept_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("Cyrillic name") << QString::fromUtf8("Ночь") << "" << true;
    QTest::newRow("Japanese notes") << "Mine" << QString::fromUtf8("by 山田\nsecond line") << true;
    QTest::newRow("Western letters stay Windows-1252")
        << QString::fromUtf8("Café") << QString::fromUtf8("à bientôt") << false;
}

void TestPresetsWindow::namesInAnyLanguageAreKept() {
    QFETCH(QString, name);
    QFETCH(QString, notes);
    QFETCH(bool, utf8);
    PresetWindowRuns runs;
    Presets p(runs);
    p.openSaveWindow(name, {"Other"}, notes);
    p.clickSave();
    QCOMPARE(p.services.messages, QStringList());
    QVERIFY(!p.window().isVisible());
    const QByteArray bytes = readBytes(p.folder() + "/" + name + ".vpre");
    // The three bytes are the UTF-8 byte order mark. It is what later tells the reader how to
    // decode the file, so a Windows-1252 file must not have it.
    QCOMPARE(bytes.startsWith("\xef\xbb\xbf"), utf8);
    const QByteArray header = "[Preset]\r\nName=";
    QVERIFY(bytes.contains(header + (utf8 ? name.toUtf8() : encodeWindows1252(name)) + "\r\n"));

    // As at the next start.
    p.form->graphicsPresets().fill();
    p.choose(name);
    // With notes, the memo opens with them and a blank line. Without, it goes straight to the
    // result, which is a match because the preset was just saved.
    QVERIFY2(p.memo().startsWith(notes.isEmpty() ? QStringLiteral("Matches") : notes + "\n\n"),
             qPrintable(p.memo()));
    QTest::mouseClick(p.button("Button5"), Qt::LeftButton);
    QCOMPARE(p.services.commands.size(), 1);
    const QUrlQuery query(commandStartFor(p.services.commands[0].what).url);
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), "Gravenmoor preset: " + name);
    // The mail body starts at the section itself, so the byte order mark is not carried over into
    // the text.
    QVERIFY(query.queryItemValue("body", QUrl::FullyDecoded)
                .startsWith("[Preset]\r\nName=" + name + "\r\n"));
}

// Names that would break the list, or leave two rows that cannot be told apart, are changed for
// display only.
void TestPresetsWindow::shownNamesAreOneLineAndTellFilesApart() {
    PresetWindowRuns runs;
    Presets p(runs);
    const QByteArray far = "Pages=Other\r\n[Performance]\r\nMaximumPortalRange=900\r\n";
    // With no name inside, the file name is shown. Its line feed becomes a blank and the carriage
    // return at the end is dropped: "two lines".
    writeBytes(p.folder() + "/two\nlines\r.vpre", "[Preset]\r\n" + far);
    // "Same" and "same" differ in case alone, which counts as the same name, so both rows get
    // their file name added.
    writeBytes(p.folder() + "/a.vpre", "[Preset]\r\nName=Same\r\n" + far);
    p.addPreset("b.vpre", "[Preset]\r\nName=same\r\n" + far);
    QCOMPARE(p.listed(), (QStringList{"Best looking", "Fastest", "Game defaults", "Same (a.vpre)",
                                      "same (b.vpre)", "two lines"}));
    p.choose("two lines");
    QTest::mouseClick(p.button("Button5"), Qt::LeftButton);
    QCOMPARE(p.services.commands.size(), 1);
    const QUrlQuery query(commandStartFor(p.services.commands[0].what).url);
    // The subject uses the shown name too: a line break has no place in the subject of a mail.
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded),
             QStringLiteral("Gravenmoor preset: two lines"));
}

// A folder stands where the file would go. It is no preset, so it is not listed and no replacement
// is offered, and the save has to notice it by itself.
void TestPresetsWindow::aNameWhoseFileIsAFolder() {
    PresetWindowRuns runs;
    Presets p(runs);
    QVERIFY(QDir().mkpath(p.folder() + "/Mine.vpre"));
    p.form->graphicsPresets().fill();
    p.openSaveWindow("Mine");
    p.clickSave();
    // Said as a message that asks for another name, unlike the error for a folder that cannot be
    // written.
    QCOMPARE(p.services.messages,
             QStringList{p.folder() + "/Mine.vpre is a folder: choose another name."});
    QVERIFY(p.services.errors.isEmpty());
    QVERIFY(p.window().isVisible());
    QVERIFY(QFileInfo(p.folder() + "/Mine.vpre").isDir());
}

// Read line by line: the arrows move a caret, which is drawn while the memo has the focus.
void TestPresetsWindow::memoHasACaretThatShowsFocus() {
    PresetWindowRuns runs;
    Presets p(runs);
    QApplication::setCursorFlashTime(0); // drawn steadily, so one grab shows it
    p.choose("Fastest");
    auto* memo = p.find<QPlainTextEdit>("memPreset");
    // Takes the focus off the memo for certain, so that the picture below is one without a caret.
    p.list()->setFocus();
    QTRY_VERIFY(p.list()->hasFocus());
    const QImage unfocused = memo->viewport()->grab().toImage();
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    // The first line wraps in the narrow memo: Down goes line by line as shown.
    for (int i = 0; i < 8 && memo->textCursor().blockNumber() == 0; ++i)
        QTest::keyClick(memo, Qt::Key_Down);
    // The second line of the notes: the loop stops as soon as the caret has left the first block,
    // after as many presses as that block has wrapped rows.
    QCOMPARE(memo->textCursor().block().text(), QStringLiteral("The camera is left as it is."));
    // Back to the start, so that the memo shows the same text as in the first picture. Scrolled
    // text would make the two differ even without a caret.
    memo->moveCursor(QTextCursor::Start);
    QVERIFY(memo->viewport()->grab().toImage() != unfocused);
}

// The memo shows whole lines: of each, all or nothing is seen (a pixel aside,
// as keys scroll it), at the start and scrolled by the arrows.
void TestPresetsWindow::memoShowsNoLineCut() {
    PresetWindowRuns runs;
    Presets p(runs);
    p.choose("Fastest");
    auto* memo = p.find<QPlainTextEdit>("memPreset");
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    const QRect viewport = memo->viewport()->rect();
    // The first round looks at the memo unscrolled, and each later one after three more presses of
    // Down.
    for (int step = 0; step < 4; ++step) {
        int whole = 0;
        // A cursor of its own, so that walking through the text moves neither the memo's caret nor
        // its scroll position.
        QTextCursor line(memo->document());
        do {
            const QRect shown = memo->cursorRect(line);
            // The part of the line's height inside the memo; 0 for a line that lies wholly
            // outside.
            const int seen = shown.intersected(viewport).height();
            QVERIFY2(seen <= 1 || seen >= shown.height() - 1,
                     qPrintable(QStringLiteral("%1 of %2 rows of \"%3\" seen")
                                    .arg(seen)
                                    .arg(shown.height())
                                    .arg(line.block().text())));
            // The comparison adds 1 for a line seen whole and 0 for the others.
            whole += seen >= shown.height() - 1;
        } while (line.movePosition(QTextCursor::Down));
        // Guards against a memo that passes the check above by showing hardly a line.
        QCOMPARE(whole, 3);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(memo, Qt::Key_Down);
    }
}

// A name of 278 characters neither widens the list nor its drop-down past the
// window; the row shows its start, the whole name is in its tooltip and name.
void TestPresetsWindow::longNameIsCutToTheList() {
    PresetWindowRuns runs;
    Presets p(runs);
    QString name;
    while (name.size() < 278)
        name += QStringLiteral("Very long preset name %1 ").arg(name.size());
    // The loop overshoots to 280 characters, so the name is cut back to 278. The numbers inside it
    // make each stretch different, so a piece taken from the wrong place would not match.
    name = name.left(278).trimmed();
    // Measured before the long name arrives, to compare with afterwards.
    const int width = p.list()->width();
    p.addPreset("long.vpre", "[Preset]\r\nName=" + name.toLatin1() +
                                 "\r\nPages=Other\r\n[Performance]\r\nMaximumPortalRange=900\r\n");
    const QStringList rows = p.listed();
    // Looked up by its start, because the row holds the shortened text and a search for the full
    // name would find nothing. That is also why choose() is not used here.
    const int row = int(std::find_if(rows.begin(), rows.end(),
                                     [](const QString& t) { return t.startsWith("Very long"); }) -
                        rows.begin());
    QVERIFY(row < rows.size());
    p.list()->setFocus();
    for (int i = 0; i < rows.size() && p.list()->currentIndex() != row; ++i)
        QTest::keyClick(p.list(), Qt::Key_Down);
    QCOMPARE(p.list()->width(), width);
    const QString shown = p.list()->currentText();
    // The last character must be the ellipsis, and what stands before it must be the start of the
    // name.
    QVERIFY2(shown.endsWith(u'\u2026') && name.startsWith(shown.chopped(1)), qPrintable(shown));
    QCOMPARE(p.list()->toolTip(), name);
    QCOMPARE(p.list()->itemData(row, Qt::ToolTipRole).toString(), name);
    // The role a screen reader is served from, so the cut is for the eye alone.
    QCOMPARE(p.list()->itemData(row, Qt::AccessibleTextRole).toString(), name);
    QVERIFY(p.memo().startsWith("Would change:"));

    p.list()->showPopup();
    // The drop-down is a window of its own, and it is this one, not the list inside it, whose
    // width the player sees.
    QWidget* popup = p.list()->view()->window();
    QTRY_VERIFY(popup->isVisible());
    QVERIFY2(popup->frameGeometry().width() <= p.form->frameGeometry().width(),
             qPrintable(QString::number(popup->frameGeometry().width())));
    p.list()->hidePopup();
    // The main window has not grown to make room for the name either.
    QCOMPARE(p.form->width(), 542);
}

// "Details..." opens a window showing all the memo says, every line whole and
// no scroll bar needed, inside the screen with its frame; the main window is
// shut under it.
void TestPresetsWindow::detailsShowEverythingWithoutScrolling() {
    PresetWindowRuns runs;
    Presets p(runs);
    p.choose("Fastest");
    const QString memo = p.memo();
    // At least 23 lines, more than the small memo can show, or the details window would have
    // little to prove.
    QVERIFY(memo.count(u'\n') >= 22);
    QTest::mouseClick(p.button("btnDetails"), Qt::LeftButton);
    QDialog& details = p.form->graphicsPresets().detailsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&details));
    QVERIFY(details.isModal());
    auto* text = details.findChild<QPlainTextEdit*>("memDetails");
    QCOMPARE(text->toPlainText(), memo);
    // Named after the preset, which the memo's text is not.
    QCOMPARE(details.windowTitle(), QStringLiteral("Preset details: Fastest"));
    QCOMPARE(text->accessibleName(), QStringLiteral("Preset details: Fastest"));
    // A maximum of 0 means there is nothing to scroll. It is waited for because the size settles
    // only after the window is shown.
    QTRY_COMPARE(text->verticalScrollBar()->maximum(), 0);
    // Next to this, the height of the document is checked; a plain text edit measures it in lines,
    // not pixels, so 22 line breaks should give 23.
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    // Every line of the text on its own line of the window: nothing wrapped.
    QCOMPARE(text->document()->documentLayout()->documentSize().height(),
             qreal(memo.count(u'\n') + 1));
    const QRect screen = details.screen()->availableGeometry();
    // The frame is included and may be added late by the window manager, hence the wait. The area
    // used leaves out panels and the like.
    QTRY_VERIFY(screen.contains(details.frameGeometry()));
    if (framesAreReal())
        QVERIFY(details.frameGeometry().height() > details.height());

    // Load must do nothing while the details are open. A load would have turned the memo into
    // "Matches the current settings."
    screenReader::press(p.button("Button3"));
    QCOMPARE(p.memo(), memo);
    QTest::keyClick(&details, Qt::Key_Escape);
    QVERIFY(!details.isVisible());
    // The same press works once the details are closed.
    screenReader::press(p.button("Button3"));
    QVERIFY(p.memo().endsWith("Matches the current settings."));
}

// Supplies main() with a QApplication. The class is declared in this source file, so the moc
// output is included below it; without that its slots would not be found.
QTEST_MAIN(TestPresetsWindow)
#include "test_presets_window.moc"
