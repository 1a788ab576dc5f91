// SPDX-License-Identifier: GPL-3.0-or-later
// The value texts behind presets and the close question: that they say what a
// load and a save of options.ini do, the preset file format, and the presets
// that come with the program.

#include "atomic_file_hooks.h"
#include "catalogue/catalogue_pages.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"
#include "catalogue_form.h"
#include "catalogue_table.h"
#include "player_identity.h"
#include "presets/builtin_presets.h"
#include "presets/preset_file.h"
#include "presets/preset_store.h"
#include "test_environment.h"

#include "profile/app_error.h"
#include "profile/atomic_file.h"
#include "profile/profile_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const CatalogueEntry& entryOf(const QString& control) {
    const CatalogueEntry* entry = catalogueEntry(control);
    if (!entry)
        qFatal("no catalogue entry %s", qPrintable(control));
    return *entry;
}

// Searches the whole tree below the form by object name. The control belongs to the form, so the
// reference is good for as long as the form lives.
QWidget& controlOf(QWidget& form, const QString& control) {
    QWidget* widget = form.findChild<QWidget*>(control);
    if (!widget)
        qFatal("no control %s", qPrintable(control));
    return *widget;
}

// "[section]\r\nkey=value\r\n" for each written key of entry, under the keys a
// load reads (the game reads some under other names than a save writes).
QByteArray underReadKeys(const CatalogueEntry& e, const QStringList& texts) {
    // value(0) gives an empty string when the list is too short, where an index would be out of
    // range.
    QByteArray bytes = "[" + e.section.toLatin1() + "]\r\n" + e.key.toLatin1() + "=" +
                       texts.value(0).toLatin1() + "\r\n";
    // A resolution has a second key: the texts 1024 and 768 give a width line and a height line in
    // the same section.
    if (e.rule == Rule::Resolution)
        bytes += e.key2.toLatin1() + "=" + texts.value(1).toLatin1() + "\r\n";
    return bytes;
}

QByteArray presetFileOf(const QString& path) {
    return readBytes(path);
}

} // namespace

class TestPresetsValues : public QObject {
    Q_OBJECT

private slots:
    void savedTextsAreWhatASaveWrites_data();
    void savedTextsAreWhatASaveWrites();
    void everyControlIsFollowed_data();
    void everyControlIsFollowed();
    void storedTextsActLikeALoad_data();
    void storedTextsActLikeALoad();
    void valuesReadAsThePlayerSeesThem_data();
    void valuesReadAsThePlayerSeesThem();
    void saveViewTellsAChangeFromItsUndoing();
    void presetFileIsAPieceOfOptionsIni();
    void replacingAPresetKeepsNothingOfTheOld();
    void aGroupMemberKeepsAPresetsGroupAndMode();
    void unwritableFolderLeavesNothing();
    void everyFailedStepLeavesTheOldPreset();
    void fileNamesFromPresetNames_data();
    void fileNamesFromPresetNames();
    void badPresetFilesReadSafely_data();
    void badPresetFilesReadSafely();
    void folderListingAndChoices();
    void presetsFolderFollowsXdg();
    void builtinPresetsHoldOnlyAcceptedValues();
    void everyVideoOptionSaysWhatThePresetsDo();
    void helpPageTableMatchesTheBuiltinPresets();

private:
    // One environment serves the whole class, so files stay from one test and data row to the
    // next. Tests therefore use file and folder names of their own, or write the file anew first.
    TestEnvironment env_;
};

// Takes the controls from the catalogue table, so an option added there is tested without a new
// row here.
void TestPresetsValues::everyControlIsFollowed_data() {
    QTest::addColumn<QString>("control");
    for (const CatalogueRow& r : catalogueTable())
        QTest::newRow(qPrintable(r.control)) << r.control;
}

// What follows a control hears each change of its value, whatever its kind.
void TestPresetsValues::everyControlIsFollowed() {
    QFETCH(QString, control);
    auto form = makeCatalogueForm();
    const SaveView view(*form);
    int changes = 0;
    // The entry's number counts from 1 and the view's index from 0, hence the subtraction.
    view.follow(entryOf(control).number - 1, form.get(), [&changes] { ++changes; });
    // A new form shows no item, no tick, 0 and no text.
    const QString prefix = control.left(3);
    // The new state has to differ from the initial one, or nothing would change and no signal
    // would come. The prefix of the name chooses it: a text, the second item or a tick, or the
    // number 5 for number fields and sliders.
    setControlState(*form, control,
                    prefix == "txt"                      ? QStringLiteral("other.kmp")
                    : prefix == "cmb" || prefix == "chk" ? QStringLiteral("1")
                                                         : QStringLiteral("5"));
    // Exactly one call is expected: none would miss the change, and two would make followers do
    // their work twice.
    QCOMPARE(changes, 1);
}

void TestPresetsValues::savedTextsAreWhatASaveWrites_data() {
    QTest::addColumn<QByteArray>("options");
    QTest::newRow("no keys: the defaults") << QByteArray("[Game]\r\n");
    // Mixes valid values with ones beyond a control's range, such as a master volume of 150 and a
    // music volume of -5. It also uses the key spellings a load reads, such as HiresSky.
    QTest::newRow("a file of other values")
        << QByteArray("[Game]\r\nGame Rasterizer=3\r\nGameScreenWidth=1280\r\nGameScreenHeight="
                      "1024\r\nGameScreenDepth=32\r\nGameMipMapLevel=0\r\n[Performance]\r\n"
                      "Use16BitTextures=0\r\nHiresSky=1\r\nMiddleClippingPlaneDistance=-5\r\n"
                      "PoofOptimization=3\r\n[Lighting]\r\nLightquality=0\r\n[Sound]\r\n"
                      "SpeakerConfig=5\r\nMasterVolume=150\r\nMusicVolume=-5\r\n[Interface]\r\n"
                      "Current_Keymap=mine.kmp\r\n[Conversation]\r\nDisableWinKey=0\r\n");
    // None of these can be shown as an item, a tick or a number. The texts must still agree with
    // what a save writes for them.
    QTest::newRow("values no list holds")
        << QByteArray("[Game]\r\nGame Rasterizer=5\r\nGameScreenWidth=1600\r\nGameScreenHeight="
                      "1200\r\nGameScreenDepth=24\r\n[Sound]\r\nSpeakerConfig=0\r\n"
                      "[Performance]\r\nHiresSky=2\r\nFarClippingPlaneDistance=12a\r\n");
}

// Whatever the controls hold, the texts are the ones saveEntry writes.
void TestPresetsValues::savedTextsAreWhatASaveWrites() {
    QFETCH(QByteArray, options);
    const QString source = env_.root() + "/options.ini";
    writeBytes(source, options);
    auto form = makeCatalogueForm();
    ProfileFile in(source);
    loadCatalogue(in, *form, {});

    for (const CatalogueEntry& e : optionsCatalogue()) {
        // Each entry is saved to a file of its own, so the keys found there can come from no other
        // entry.
        const QString target = env_.root() + "/saved-" + e.control + ".ini";
        // The file names repeat for each data row, and a key left from the row before could hide
        // one that is no longer written.
        QFile::remove(target);
        ProfileFile out(target);
        saveEntry(out, e, *form);
        QStringList written;
        // The default text makes a key that was not written show up as a difference instead of
        // reading as an empty value.
        for (const QString& key : writtenKeys(e))
            written << out.ReadString(e.writeSection, key, QStringLiteral("<missing>"));
        QCOMPARE(savedTexts(e, controlOf(*form, e.control)), written);
    }
}

void TestPresetsValues::storedTextsActLikeALoad_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("saved"); // what a save writes once it is shown
    QTest::newRow("rasterizer Glide")
        << "cmbRasterizer" << QStringList{"3"} << true << QStringList{"3"};
    QTest::newRow("rasterizer beyond the list")
        << "cmbRasterizer" << QStringList{"5"} << false << QStringList();
    // The list of rasterizers starts at 2, so 1 is refused just as 5 is. A stored number is not a
    // position in the list.
    QTest::newRow("rasterizer below the list")
        << "cmbRasterizer" << QStringList{"1"} << false << QStringList();
    QTest::newRow("rasterizer not a number")
        << "cmbRasterizer" << QStringList{"DirectX"} << false << QStringList();
    QTest::newRow("resolution of the list")
        << "cmbResolution" << QStringList{"1024", "768"} << true << QStringList{"1024", "768"};
    QTest::newRow("resolution not in the list")
        << "cmbResolution" << QStringList{"1600", "1200"} << false << QStringList();
    // Both halves of a resolution must be there and match one item. A valid width does not make up
    // for an empty height.
    QTest::newRow("resolution half empty")
        << "cmbResolution" << QStringList{"1024", ""} << false << QStringList();
    QTest::newRow("depth 32") << "cmbDepth" << QStringList{"32"} << true << QStringList{"32"};
    QTest::newRow("depth 24") << "cmbDepth" << QStringList{"24"} << false << QStringList();
    QTest::newRow("flag on") << "chkHiresSky" << QStringList{"1"} << true << QStringList{"1"};
    // Numbers may be stored in hexadecimal, and the value counts, not the spelling: 0x0 is off and
    // is saved as 0.
    QTest::newRow("flag off in hex")
        << "chkHiresSky" << QStringList{"0x0"} << true << QStringList{"0"};
    QTest::newRow("flag of 2") << "chkHiresSky" << QStringList{"2"} << false << QStringList();
    // The dollar sign also marks hexadecimal: $1F is 1 x 16 + 15, so a save writes 31.
    QTest::newRow("number in hex")
        << "speMiddle" << QStringList{"$1F"} << true << QStringList{"31"};
    QTest::newRow("negative number") << "speFar" << QStringList{"-5"} << true << QStringList{"-5"};
    QTest::newRow("number with letters")
        << "speMiddle" << QStringList{"12a"} << false << QStringList();
    // 99999999999 is far above 2147483647, the largest signed 32-bit number. It is refused and not
    // cut down to some other value.
    QTest::newRow("number beyond 32 bits")
        << "speDungeon" << QStringList{"99999999999"} << false << QStringList();
    QTest::newRow("poof level 3") << "cmbPoofOptimization" << QStringList{"3"} << true
                                  << QStringList{"3"};
    QTest::newRow("poof level 4") << "cmbPoofOptimization" << QStringList{"4"} << false
                                  << QStringList();
    QTest::newRow("speakers 0") << "cmbSpeakers" << QStringList{"0"} << false << QStringList();
    QTest::newRow("speakers 5") << "cmbSpeakers" << QStringList{"5"} << true << QStringList{"5"};
    // A slider accepts a number outside its range and moves to the nearest end, so 150 is saved as
    // 100. A list refuses a value it does not hold.
    QTest::newRow("volume beyond the slider")
        << "tbMaster" << QStringList{"150"} << true << QStringList{"100"};
    QTest::newRow("keymap") << "txtKeymap" << QStringList{"mine.kmp"} << true
                            << QStringList{"mine.kmp"};
    // An entry with two keys needs two texts. The missing one is not replaced by a default.
    QTest::newRow("a text too few")
        << "cmbResolution" << QStringList{"1024"} << false << QStringList();
}

// Accepted texts put the control at the value a load of the same texts
// gives, as a save writes it once shown; refused ones leave it as it was. A
// load keeps the texts as stored.
void TestPresetsValues::storedTextsActLikeALoad() {
    QFETCH(QString, control);
    QFETCH(QStringList, texts);
    QFETCH(bool, accepted);
    QFETCH(QStringList, saved);
    const CatalogueEntry& e = entryOf(control);
    // The verdict is checked apart from the applying, because callers ask it before they change a
    // control.
    QCOMPARE(acceptsTexts(e, texts), accepted);

    auto applied = makeCatalogueForm();
    // Away from what a load of a refused row gives, so keeping it shows.
    const bool typed = e.kind == ControlKind::Text || e.kind == ControlKind::Number;
    setControlState(*applied, control, typed ? "777" : "1");
    const QString before = controlState(*applied, control);
    // Called for refused texts as well: applyTexts has to leave the control alone by itself and
    // not rely on the caller having asked first.
    applyTexts(e, texts, controlOf(*applied, control));
    if (!accepted) {
        QCOMPARE(controlState(*applied, control), before);
        return;
    }
    const QString path = env_.root() + "/load.ini";
    // The same texts now go through a real file, so that the outcome of applyTexts can be held
    // against that of a load.
    writeBytes(path, underReadKeys(e, texts));
    auto loaded = makeCatalogueForm();
    ProfileFile file(path);
    loadEntry(file, e, *loaded);
    const QStringList loadedTexts = savedTexts(e, controlOf(*loaded, control));
    // A load keeps the stored spelling, so $1F comes back as $1F although the applied control
    // gives 31. A save after a plain load thus does not rewrite a value the player did not touch.
    QCOMPARE(loadedTexts, texts);
    // comparableTexts brings the loaded spelling to the form a save would write, so the two can be
    // compared. Texts that the control holds as a value of its own are left out of this check.
    if (!holdsOwnValue(e, texts))
        QCOMPARE(comparableTexts(e, loadedTexts), saved);
    QCOMPARE(savedTexts(e, controlOf(*applied, control)), saved);
    // normalisedTexts must reach the same result without any control, from the entry and the texts
    // alone.
    QCOMPARE(normalisedTexts(e, texts), saved);
}

void TestPresetsValues::valuesReadAsThePlayerSeesThem_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::newRow("resolution") << "cmbResolution" << QStringList{"1024", "768"} << "Resolution"
                                << "1024x768";
    // Empty texts stand for a list with nothing chosen, which reads as "(none)". An empty number
    // field reads as "(empty)" instead, as a row below shows.
    QTest::newRow("no resolution") << "cmbResolution" << QStringList{"", ""} << "Resolution"
                                   << "(none)";
    QTest::newRow("rasterizer") << "cmbRasterizer" << QStringList{"4"} << "Rasterizer"
                                << "DirectX 6";
    QTest::newRow("no rasterizer") << "cmbRasterizer" << QStringList{""} << "Rasterizer"
                                   << "(none)";
    // A stored number that no item has is shown as it is, so the player can still see what the
    // file holds.
    QTest::newRow("a rasterizer of its own") << "cmbRasterizer" << QStringList{"5"} << "Rasterizer"
                                             << "5";
    QTest::newRow("a resolution of its own")
        << "cmbResolution" << QStringList{"1920", "1080"} << "Resolution"
        << "1920x1080";
    // A text that is neither on nor off is shown unchanged and is not forced into one of the two.
    QTest::newRow("check box of its own")
        << "chkHiresSky" << QStringList{"yes"} << "High-res sky (slows down game)"
        << "yes";
    QTest::newRow("number stored empty")
        << "speMiddle" << QStringList{""} << "Object clipping distance (middle)"
        << "(empty)";
    QTest::newRow("mip-mapping") << "cmbMipMapping" << QStringList{"2"} << "Mip-mapping level"
                                 << "Medium detal level";
    QTest::newRow("check box on") << "chkHiresSky" << QStringList{"1"}
                                  << "High-res sky (slows down game)"
                                  << "on";
    QTest::newRow("check box off") << "chkTreesShadow" << QStringList{"0"} << "Trees shadows"
                                   << "off";
    // The unit is added for display. The stored text is just 70.
    QTest::newRow("number with a unit")
        << "speDPframes" << QStringList{"70"} << "Unused surfaces stay in memory for"
        << "70 frames";
    QTest::newRow("number") << "speMiddle" << QStringList{"2500"}
                            << "Object clipping distance (middle)"
                            << "2500";
}

// Label and value come from the entry and the texts, so they can be shown for a preset whose
// values are in no control.
void TestPresetsValues::valuesReadAsThePlayerSeesThem() {
    QFETCH(QString, control);
    QFETCH(QStringList, texts);
    QFETCH(QString, label);
    QFETCH(QString, value);
    QCOMPARE(entryLabel(entryOf(control)), label);
    QCOMPARE(valueDisplay(entryOf(control), texts), value);
}

// The view compares what a save would write now with what it would have written at the baseline.
// It is no flag that stays set after the first change, so undoing a change by hand brings it back
// to no difference.
void TestPresetsValues::saveViewTellsAChangeFromItsUndoing() {
    auto form = makeCatalogueForm();
    SaveView view(*form);
    // The baseline is that of a new form, where the resolution has no item chosen. That is why -1
    // below counts as undoing the change.
    view.rememberBaseline();
    QVERIFY(!view.differsFromBaseline());
    setControlState(*form, "cmbResolution", "2");
    QVERIFY(view.differsFromBaseline());
    setControlState(*form, "cmbResolution", "-1");
    QVERIFY(!view.differsFromBaseline());
    // A number field's text that saves as the same number is no change either.
    setControlState(*form, "speMiddle", "0x0");
    QVERIFY(!view.differsFromBaseline());
    // An option a save leaves alone is none of the save's business.
    setControlState(*form, "chkCompressed", "1");
    QVERIFY(!view.differsFromBaseline());
    setControlState(*form, "txtKeymap", "other.kmp");
    QVERIFY(view.differsFromBaseline());
}

void TestPresetsValues::presetFileIsAPieceOfOptionsIni() {
    const QString options = env_.root() + "/options.ini";
    // The sections stand in another order than in the expected preset, Performance before Game.
    // This shows that the preset follows the catalogue and not the file it was loaded from.
    writeBytes(options, "[Performance]\r\nMaximumPortalRange=900\r\nCameraZoom=650\r\n"
                        "CameraDistance=380\r\nUse16BitTextures=0\r\n[Game]\r\n"
                        "Game Rasterizer=3\r\nGameScreenWidth=1152\r\nGameScreenHeight=864\r\n"
                        "GameScreenDepth=32\r\nGameMipMapLevel=1\r\n");
    auto form = makeCatalogueForm();
    {
        ProfileFile file(options);
        loadCatalogue(file, *form, {});
    }
    SaveView view(*form);
    // Two pages are chosen, so just their options go into the preset. The empty second note has to
    // keep its place between the others.
    const Preset preset =
        presetFromControls(view, QString::fromUtf8("Café crème"), {"General", "Other"},
                           {QString::fromUtf8("by Zoë"), "", "second line"});
    const QString path = env_.root() + "/presets/cafe.vpre";
    QDir().mkpath(env_.root() + "/presets");
    writePreset(path, preset);

    // Windows-1252, CRLF, the keys and value texts of a save, HiResSky spelt
    // as a save spells it and no compressed textures, which a save never writes.
    QCOMPARE(presetFileOf(path), QByteArray("[Preset]\r\nName=Caf\xe9 cr\xe8me\r\n"
                                            "Pages=General,Other\r\nNotes1=by Zo\xeb\r\n"
                                            "Notes2=\r\nNotes3=second line\r\n"
                                            "[Game]\r\nGame Rasterizer=3\r\n"
                                            "GameScreenWidth=1152\r\nGameScreenHeight=864\r\n"
                                            "GameScreenDepth=32\r\nGameMipMapLevel=1\r\n"
                                            "[Performance]\r\nUse16BitTextures=0\r\n"
                                            "HiResSky=0\r\nMaximumPortalRange=900\r\n"
                                            "CameraZoom=650\r\nCameraDistance=380\r\n"));
    // Lists hidden entries too, so that a scratch file left by the write would show.
    QCOMPARE(QDir(env_.root() + "/presets")
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"cafe.vpre"});

    const Preset read = readPreset(path);
    QCOMPARE(read.name, preset.name);
    QCOMPARE(read.pages, preset.pages);
    QCOMPARE(read.notes, preset.notes);
    // Goes through all video pages and not just the two stored, so options outside the preset must
    // be absent on both sides as well.
    for (int index : presetEntries(videoPageNames())) {
        const CatalogueEntry& e = optionsCatalogue()[size_t(index)];
        QCOMPARE(read.texts(e), preset.texts(e));
    }
    // This option is on neither of the two chosen pages. No value means that applying the preset
    // leaves the control as it is.
    QVERIFY(!read.texts(entryOf("speMiddle")));
}

void TestPresetsValues::replacingAPresetKeepsNothingOfTheOld() {
    const QString folder = env_.makeFolder("replace");
    const QString path = folder + "/mine.vpre";
    // The old file has a page, a note, a key and a comment that the new preset lacks. None of them
    // may remain.
    writeBytes(path, "[Preset]\r\nName=Mine\r\nPages=General,Engine\r\nNotes1=old\r\n"
                     "[Performance]\r\nMiddleClippingPlaneDistance=9000\r\n; a comment\r\n");
    Preset preset;
    preset.name = "Mine";
    preset.pages = {"Other"};
    preset.setValue("Performance", "MaximumPortalRange", "800");
    writePreset(path, preset);
    // A preset file is written whole from the Preset, while a save of options.ini keeps the lines
    // it does not know. Values left from the old preset would otherwise be applied along with the
    // new ones.
    QCOMPARE(readBytes(path), QByteArray("[Preset]\r\nName=Mine\r\nPages=Other\r\n"
                                         "[Performance]\r\nMaximumPortalRange=800\r\n"));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"mine.vpre"});
}

// A preset of a shared folder, replaced by a member of its group who does
// not own it, stays the group's to write.
void TestPresetsValues::aGroupMemberKeepsAPresetsGroupAndMode() {
#ifdef Q_OS_WIN
    QSKIP("a Linux permission: Windows files have no group and mode");
#else
    // Changing to another user and giving files to a group needs root, so the test is skipped for
    // other users.
    if (geteuid() != 0)
        QSKIP("only root can take the identity of another member of a group");
    const QString folder = env_.makeFolder("shared");
    const QString path = folder + "/mine.vpre";
    const unsigned users = usersGroup();
    writeBytes(path, "[Preset]\r\nName=Mine\r\nPages=Other\r\n");
    // The other user has to pass through this folder to reach the shared one below it.
    QCOMPARE(chmod(QFile::encodeName(env_.root()).constData(), 0755), 0);
    for (const QString& file : {folder, path})
        QCOMPARE(chown(QFile::encodeName(file).constData(), 0, users), 0);
    // Write permission for the group on the folder lets the member create a scratch file there and
    // rename it over the preset. Permission on the file alone would not allow that.
    QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0775), 0);
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0664), 0);
    Preset preset;
    preset.name = "Mine";
    preset.pages = {"Caches"};

    // An AppError is turned into false, so the result of the write comes back from runAsMemberOf
    // as a plain yes or no.
    QVERIFY(runAsMemberOf(users, [&] {
        try {
            writePreset(path, preset);
            return true;
        } catch (const AppError&) {
            return false;
        }
    }));
    QCOMPARE(readBytes(path), QByteArray("[Preset]\r\nName=Mine\r\nPages=Caches\r\n"));
    struct stat st {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
    // The group must be the one the old file had, not the writer's own choice. The owner is not
    // checked, because the writer is not the one who owned the old file.
    QCOMPARE(st.st_gid, gid_t(users));
    // The mask drops the file type from the mode and keeps the permission and special bits. A
    // result of 0644, for example, would shut the other members out.
    QCOMPARE(st.st_mode & 07777, mode_t(0664));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"mine.vpre"});
#endif
}

void TestPresetsValues::unwritableFolderLeavesNothing() {
#ifdef Q_OS_WIN
    QSKIP("a Linux permission: Windows ignores a folder's read-only flag");
#endif
    const QString folder = env_.makeFolder("locked");
    const QString path = folder + "/mine.vpre";
    const QByteArray old = "[Preset]\r\nName=Mine\r\n";
    writeBytes(path, old);
    Preset preset;
    preset.name = "Mine";
    preset.pages = {"General"};
    // Root may write to a folder whatever its mode says, so the test has to act as an ordinary
    // user for the missing permission to count. The object lasts until the function ends.
    AsPlayer player(env_.root());
    // Without write permission on the folder no scratch file can be made in it and nothing can be
    // renamed, although the preset itself could still be written.
    QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    QString message;
    try {
        writePreset(path, preset);
    } catch (const AppError& error) {
        message = error.message();
    }
    // Permission is given back before the checks, since a failing check returns at once and would
    // leave a folder that cannot be emptied.
    chmod(QFile::encodeName(folder).constData(), 0755);
    QCOMPARE(message, "Unable to write to " + path);
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"mine.vpre"});
}

// Each step of the write failing in turn, as the system call would: the old
// preset stays whole, or (a sync after the rename) the new one is in place,
// and no scratch file is left.
void TestPresetsValues::everyFailedStepLeavesTheOldPreset() {
    const QString folder = env_.makeFolder("faults");
    const QString path = folder + "/mine.vpre";
    const QByteArray old = "[Preset]\r\nName=Mine\r\nPages=Other\r\n";
    Preset preset;
    preset.name = "Mine";
    preset.pages = {"Caches"};
    preset.setValue("Performance", "DeadPoolSize", "90");
    const QByteArray fresh = "[Preset]\r\nName=Mine\r\nPages=Caches\r\n[Performance]\r\n"
                             "DeadPoolSize=90\r\n";

    writeBytes(path, old);
    // A run without a fault counts the steps of one write, so the loop below follows the code if a
    // step is added or removed.
    armWriteFault(0);
    writePreset(path, preset);
    const int steps = writeStepsTaken();
    QCOMPARE(readBytes(path), fresh);
    // Guards the loop: with a count of 0 it would not run, and the test would pass without having
    // tried a failure.
    QVERIFY(steps >= 4);
    // Steps are numbered from 1, as 0 means no fault. With five steps the preset would be written
    // five times, failing once at each.
    for (int step = 1; step <= steps; ++step) {
        // The round before may have left the new preset in place, so the old one is put back to
        // make the two outcomes distinguishable.
        writeBytes(path, old);
        armWriteFault(step);
        bool failed = false;
        try {
            writePreset(path, preset);
        } catch (const AppError& error) {
            failed = true;
            QCOMPARE(error.message(), "Unable to write to " + path);
        }
        armWriteFault(0);
        // Report and file must agree: after an error the old bytes are there, and after a normal
        // return the new ones. A mixture or a cut-off file fits neither.
        QCOMPARE(readBytes(path), failed ? old : fresh);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"mine.vpre"});
    }
}

void TestPresetsValues::fileNamesFromPresetNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "Fast machine"
                           << "Fast machine.vpre";
    QTest::newRow("dash and underscore") << "my-preset_2"
                                         << "my-preset_2.vpre";
    QTest::newRow("letters beyond ASCII")
        << QString::fromUtf8("Élan ïle") << QString::fromUtf8("Élan ïle.vpre");
    // The two dots and both slashes each become an underscore, so "../" turns into three of them.
    // The name can no longer point out of the presets folder.
    QTest::newRow("separators and dots") << "../etc/passwd"
                                         << "___etc_passwd.vpre";
    // Spaces stay, while the ampersand and the exclamation mark are each replaced. Different names
    // can therefore lead to the same file name.
    QTest::newRow("punctuation") << "Fast & pretty!"
                                 << "Fast _ pretty_.vpre";
    // The name is cut to 100 characters before the ending is added, which makes 105 in all.
    QTest::newRow("long") << QString(300, u'a') << QString(100, u'a') + ".vpre";
}

void TestPresetsValues::fileNamesFromPresetNames() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(presetFileName(name), file);
}

void TestPresetsValues::badPresetFilesReadSafely_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("values"); // control=texts for each value a load would take

    QByteArray junk(64 * 1024, '\0');
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    quint32 seed = 14;
    // The unsigned 32-bit product wraps around by design. The byte is taken from bits 16 to 23, as
    // the lowest bits of such a generator repeat after a few steps.
    for (char& byte : junk)
        byte = char((seed = seed * 1103515245 + 12345) >> 16);
    // What a preset covers when its file names no pages.
    const QStringList all = {"General", "Engine", "Lighting", "Caches", "Other"};
    QTest::newRow("binary junk") << junk << "" << all << QStringList();
    QTest::newRow("empty") << QByteArray() << "" << all << QStringList();
    // The volume is missing from the expected values because Sound is no video page. The others
    // are given as positions in their lists: depth 32 is the second item, so 1.
    QTest::newRow("no [Preset]: a piece of options.ini, every video page")
        << QByteArray("[Game]\r\nGameScreenDepth=32\r\n[Lighting]\r\nLightQuality=3\r\n"
                      "[Sound]\r\nMasterVolume=10\r\n")
        << "" << all << QStringList{"cmbDepth=1", "cmbLightQuality=3"};
    // Page names are trimmed and matched without regard to case, and Nowhere is dropped.
    // Rasterizer 9, the width "wide", the flag 2 and the distance "far" are refused one by one,
    // while depth 16 and distance 4000 are still taken. The light quality is valid, but its page
    // is not listed.
    QTest::newRow("values out of range and of the wrong type")
        << QByteArray("[Preset]\r\nName=Odd\r\nPages=General, engine ,Nowhere\r\n[Game]\r\n"
                      "Game Rasterizer=9\r\nGameScreenWidth=wide\r\nGameScreenHeight=768\r\n"
                      "GameScreenDepth=16\r\n[Performance]\r\nHiResSky=2\r\n"
                      "MiddleClippingPlaneDistance=far\r\nFarClippingPlaneDistance=4000\r\n"
                      "[Lighting]\r\nLightQuality=3\r\n")
        << "Odd" << QStringList{"General", "Engine"} << QStringList{"cmbDepth=0", "speFar=4000"};
    QTest::newRow("pages the file does not cover are ignored")
        << QByteArray("[Preset]\r\nName=Only light\r\nPages=Lighting\r\n[Game]\r\n"
                      "GameScreenDepth=32\r\n[Lighting]\r\nMaxCount=50\r\n")
        << "Only light" << QStringList{"Lighting"} << QStringList{"speMaxLightNumber=50"};

    QByteArray huge = "[Preset]\r\nName=Huge\r\n";
    const QByteArray line = "Notes=" + QByteArray(200, 'n') + "\r\n";
    // Each line has 6 + 200 + 2 = 208 bytes, so reaching 20 MiB takes about 100,000 of them. The
    // one value follows after all of them, which shows that the file is read to its end.
    while (huge.size() < 20 * 1024 * 1024)
        huge += line;
    huge += "[Caches]\r\n[Performance]\r\nDeadPoolSize=90\r\n";
    QTest::newRow("huge") << huge << "Huge" << all << QStringList{"speDPSize=90"};
}

void TestPresetsValues::badPresetFilesReadSafely() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, values);
    const QString path = env_.root() + "/bad.vpre";
    writeBytes(path, bytes);
    const Preset preset = readPreset(path);
    QCOMPARE(preset.name, name);
    // The name can also be read without the rest of the preset. Both ways must agree, on damaged
    // files too.
    QCOMPARE(readPresetName(path), name);
    QCOMPARE(preset.pages, pages);
    QStringList taken;
    for (int index : presetEntries(preset.pages)) {
        const CatalogueEntry& e = optionsCatalogue()[size_t(index)];
        const std::optional<QStringList> texts = preset.texts(e);
        // Reading keeps values as they stand in the file, and the refusal happens here. Whoever
        // applies a preset has to ask this for each value.
        if (texts && acceptsTexts(e, *texts)) {
            // A new form for each value, so that the recorded state comes from this value alone.
            auto form = makeCatalogueForm();
            applyTexts(e, *texts, controlOf(*form, e.control));
            taken << e.control + "=" + controlState(*form, e.control);
        }
    }
    // Compared as an ordered list: the rows have to name their values in the order of the
    // catalogue, whatever the order in the file.
    QCOMPARE(taken, values);
}

void TestPresetsValues::folderListingAndChoices() {
    const QString folder = env_.makeFolder("listing");
    writeBytes(folder + "/b.vpre", "[Preset]\r\nName=Zebra\r\n");
    writeBytes(folder + "/fastest.vpre", "[Preset]\r\nName=fastest\r\n");
    writeBytes(folder + "/junk.vpre", QByteArray("\x00\xff\x13", 3));
    writeBytes(folder + "/Upper.VPRE", "[Preset]\r\nName=alpha\r\n");
    writeBytes(folder + "/notes.txt", "[Preset]\r\nName=Not a preset\r\n");
    writeBytes(folder + "/.hidden.vpre", "[Preset]\r\nName=Hidden\r\n");
    QDir().mkpath(folder + "/x.vpre");

    const QStringList files = presetFileNames(folder);
    // The ending counts in any case, and names are sorted without regard to case, so Upper.VPRE
    // comes last. The text file, the hidden file and the folder named like a preset are left out.
    QCOMPARE(files, (QStringList{"b.vpre", "fastest.vpre", "junk.vpre", "Upper.VPRE"}));
    QStringList shown;
    QStringList paths;
    for (const PresetChoice& choice : presetChoices(folder, files)) {
        shown << choice.display;
        paths << (choice.builtIn() ? QString() : QFileInfo(choice.path).fileName());
    }
    // Built-in presets and files are sorted together by the name shown. A file without a readable
    // name is shown by its file name without the ending, as junk is. A file whose name equals a
    // built-in one apart from case gets "(mine)" added.
    QCOMPARE(shown, (QStringList{"alpha", "Best looking", "Fastest", "fastest (mine)",
                                 "Game defaults", "junk", "Zebra"}));
    // Built-in presets have no file, so their places are empty. The order shows that each path
    // stayed with its name through the sorting.
    QCOMPARE(paths, (QStringList{"Upper.VPRE", "", "", "fastest.vpre", "", "junk.vpre", "b.vpre"}));
}

void TestPresetsValues::presetsFolderFollowsXdg() {
#ifdef Q_OS_WIN
    QSKIP("Windows keeps the presets in %APPDATA% (test_windows_system_page)");
#endif
    QCOMPARE(presetsFolder(), env_.dataHome() + "/gravenmoor-tools/presets");
    // The variable belongs to the whole process, so its value is kept and put back for the tests
    // that follow.
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(presetsFolder(), QDir::homePath() + "/.local/share/gravenmoor-tools/presets");
    qputenv("XDG_DATA_HOME", data);
    // Asking for the folder gives its path and must not create it.
    QVERIFY(!QFileInfo::exists(presetsFolder()));
}

void TestPresetsValues::builtinPresetsHoldOnlyAcceptedValues() {
    QStringList names;
    for (const Preset& preset : builtinPresets()) {
        names << preset.name;
        QVERIFY(preset.builtIn());
        QCOMPARE(preset.pages, (QStringList{"General", "Engine", "Lighting", "Caches", "Other"}));
        for (int index : presetEntries(preset.pages)) {
            const CatalogueEntry& e = optionsCatalogue()[size_t(index)];
            // An option without a value is allowed and means that the preset keeps it. A value
            // that is there must be accepted and already spelt as a save writes it, or applying
            // the preset would at once look like a change.
            if (const std::optional<QStringList> texts = preset.texts(e))
                QVERIFY2(acceptsTexts(e, *texts) && normalisedTexts(e, *texts) == *texts,
                         qPrintable(preset.name + ": " + e.control));
        }
    }
    // The order matters as well, because the tests below pick these presets by position.
    QCOMPARE(names, (QStringList{"Game defaults", "Fastest", "Best looking"}));

    // The defaults are those of the catalogue table, for every video option.
    const Preset& defaults = builtinPresets()[0];
    QStringList expected;
    for (const CatalogueRow& r : catalogueTable()) {
        // Takes the table's rows that are on a video page and are written by a save. Two values
        // are joined by a bar, so the default resolution reads cmbResolution=640|480.
        if (r.tab.startsWith("Video configuration/") && !r.writeSection.isEmpty())
            expected << r.control + "=" + r.defaultValue +
                            (r.key2.isEmpty() ? QString() : "|" + r.defaultValue2);
    }
    // Two empty lists would be equal too, so a change to the tab names in the table could
    // otherwise let the comparison pass with nothing compared.
    QVERIFY(!expected.isEmpty());
    QStringList held;
    for (int index : presetEntries(defaults.pages)) {
        const CatalogueEntry& e = optionsCatalogue()[size_t(index)];
        // Here an option without a value is an error, unlike in the other two presets: the
        // defaults must set all of them.
        held << e.control + "=" + defaults.texts(e).value_or(QStringList{"<missing>"}).join('|');
    }
    QCOMPARE(held, expected);
}

// "Fastest" and "Best looking" claim every video option: a row that says
// neither a value nor that they keep it would be silently kept by both.
void TestPresetsValues::everyVideoOptionSaysWhatThePresetsDo() {
    const Preset& fastest = builtinPresets()[1];
    const Preset& bestLooking = builtinPresets()[2];
    for (const CatalogueEntry& e : optionsCatalogue()) {
        const QByteArray name = e.control.toLatin1();
        // Points into the byte array above, which has to live as long as the messages that use it.
        const char* control = name.constData();
        if (!e.saved || !videoPageOf(e)) {
            // A preset holds nothing else, so a value there would be lost.
            QVERIFY2(!e.presetsSaid && !e.fastest && !e.bestLooking, control);
            continue;
        }
        QVERIFY2(e.presetsSaid, control);
        // Compares whether a value is there, not which one. A value in the catalogue row must
        // reach the preset, and a row without one must leave the preset without it.
        QCOMPARE(fastest.texts(e).has_value(), e.fastest.has_value());
        QCOMPARE(bestLooking.texts(e).has_value(), e.bestLooking.has_value());
    }
}

// The help page's table, as the build wrote it, is the player's only view of
// what the presets set.
void TestPresetsValues::helpPageTableMatchesTheBuiltinPresets() {
    QFile help(qEnvironmentVariable("GRV_PROGRAM_DIR") + QStringLiteral("/GRVTunerHelp.htm"));
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(help.readAll());
    const qsizetype start = page.indexOf("<table id=\"preset-table\">");
    QVERIFY(start >= 0);
    // The search for the closing tag begins at the table, so a table earlier on the page does not
    // matter.
    const QString table = page.mid(start, page.indexOf("</table>", start) - start);

    // Matches rows of four plain cells written on one line, with the label first. The lazy groups
    // stop at the first closing tag, so one match cannot run over several cells.
    static const QRegularExpression row("<tr><td>(.*?)</td><td>(.*?)</td><td>(.*?)</td>"
                                        "<td>(.*?)</td></tr>");
    int rows = 0;
    for (auto match = row.globalMatch(table); match.hasNext(); ++rows) {
        const auto m = match.next();
        const QString label = m.captured(1);
        const CatalogueEntry* entry = nullptr;
        // The page shows labels and not control names, so the entry is found by its label. This
        // needs labels that are unique among the video options, as the last match is the one kept.
        for (int index : presetEntries(videoPageNames())) {
            if (entryLabel(optionsCatalogue()[size_t(index)]) == label)
                entry = &optionsCatalogue()[size_t(index)];
        }
        QVERIFY2(entry, qPrintable(label));
        for (int p = 0; p < 3; ++p) {
            const std::optional<QStringList> texts = builtinPresets()[size_t(p)].texts(*entry);
            const QString shown =
                texts ? valueDisplay(*entry, *texts) : QStringLiteral("kept as it is");
            // Group 1 is the label, so preset 0 is in group 2, preset 1 in group 3 and preset 2 in
            // group 4. The columns must follow the order of builtinPresets().
            QCOMPARE(m.captured(p + 2), shown);
        }
    }
    // The loop checks just the rows it finds. The count makes sure that no option is missing from
    // the table and that the pattern still fits its rows.
    QCOMPARE(rows, int(presetEntries(videoPageNames()).size()));
}

// The forms are made of widgets, which need an application object before the first is created.
// This macro provides it, unlike the variant without a user interface.
QTEST_MAIN(TestPresetsValues)
#include "test_presets_values.moc"
