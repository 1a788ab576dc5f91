// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's rules between options.ini and the controls, on a bare form.

#include "catalogue/catalogue_binding.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"
#include "catalogue_form.h"
#include "catalogue_table.h"
#include "test_environment.h"

#include "profile/app_error.h"
#include "profile/profile_file.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

namespace {

// Holds the catalogue to the hand-written table, then drives loads and saves through a real
// options.ini and compares control states, key lines or whole files. The helpers ahead of the
// class turn a table row into what a test expects: the kind of control, the state of its default,
// and a second value as stored and as shown. A usual test writes the file, builds a form, loads,
// sometimes edits, saves through a ProfileFile and reads the result back from disk. Every test
// that needs a file uses the same path, so each writes its own content first.
QString ruleName(Rule rule) {
    // There is no default label, so a compiler that warns about enums can point at a Rule added
    // without a name here.
    switch (rule) {
    case Rule::Flag:
        return "Flag";
    case Rule::Number:
        return "Number";
    case Rule::Slider:
        return "Slider";
    case Rule::Index:
        return "Index";
    case Rule::TextMatch:
        return "Text match";
    case Rule::Resolution:
        return "Resolution";
    case Rule::Text:
        return "Text";
    }
    // Reached only by a value that no case names. "?" is none of the rule names the table uses, so
    // the comparison with the row fails.
    return "?";
}

// The kind of control its name's prefix stands for.
ControlKind kindOf(const QString& control) {
    // The prefixes are tested in turn and whatever matches none, such as txtKeymap, counts as a
    // text field. A control with a new prefix would therefore be taken for Text until it gets a
    // branch here.
    if (control.startsWith("cmb"))
        return ControlKind::Choice;
    if (control.startsWith("chk"))
        return ControlKind::Check;
    if (control.startsWith("spe"))
        return ControlKind::Number;
    if (control.startsWith("tb"))
        return ControlKind::Slider;
    return ControlKind::Text;
}

// The control's state when its key holds the default.
QString defaultState(const CatalogueRow& r) {
    // Only "1" counts as checked; a default of any other text gives the unchecked state.
    if (r.rule == "Flag")
        return r.defaultValue == "1" ? "1" : "0";
    // A list's state is the position of its item, and the key holds that position plus the offset.
    // With the rasterizer's offset of 2, a stored 3 is item 1.
    if (r.rule == "Index")
        return QString::number(r.defaultValue.toInt() - r.offset);
    // indexOf gives -1 for a default that is not among the items, which is also the state of a
    // list with nothing chosen.
    if (r.rule == "Text match")
        return QString::number(choiceItems(r.control).indexOf(r.defaultValue));
    // Width and height are two keys but one item, so they are joined first: 640 and 480 become
    // "640x480", which is then looked up among the items.
    if (r.rule == "Resolution")
        return QString::number(
            choiceItems(r.control).indexOf(r.defaultValue + "x" + r.defaultValue2));
    // Number, Slider and Text rows show the stored text unchanged.
    return r.defaultValue;
}

// Another value than the default, as stored (one or two keys) and as shown.
struct Other {
    // One text for most rules; for Resolution the width and then the height. The second may be
    // read only when the row has a key2.
    QStringList stored;
    // In the form controlState returns and setControlState takes: a position for lists, "0" or "1"
    // for boxes, otherwise the text or number.
    QString state;
};

// The rules are tried in turn, and what is left at the end is the Text rule. Stored text and state
// differ only where a list stands between them.
Other otherThanDefault(const CatalogueRow& r) {
    if (r.rule == "Flag") {
        const QString flipped = r.defaultValue == "1" ? "0" : "1";
        return {{flipped}, flipped};
    }
    // Adding 7 differs from any default: 2500 for speMiddle becomes 2507, stored and shown alike.
    if (r.rule == "Number")
        return {{QString::number(r.defaultValue.toInt() + 7)},
                QString::number(r.defaultValue.toInt() + 7)};
    if (r.rule == "Slider")
        return {{"33"}, "33"};
    // Item 1 is stored as the offset plus 1, so the rasterizer with its offset of 2 stores 3.
    if (r.rule == "Index")
        return {{QString::number(r.offset + 1)}, "1"};
    // "32" is the item at position 1 of the colour depth list, whose default is 16.
    if (r.rule == "Text match")
        return {{"32"}, "1"};
    // 1024x768 is the item at position 2 of the resolution list.
    if (r.rule == "Resolution")
        return {{"1024", "768"}, "2"};
    return {{"other keys.kmp"}, "other keys.kmp"};
}

// "Section/Key=value" for every key line of the file, spelt as written.
QStringList keyLines(const QByteArray& bytes) {
    QStringList lines;
    // Carried from line to line, so a key belongs to the last section header above it. A key ahead
    // of any header would come out with an empty section name.
    QString section;
    // Splitting at the line feed leaves a carriage return at the end of each CRLF line; trimmed()
    // takes it off, so CRLF and LF files give the same list.
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        // For "[Game]" the closing bracket is at 5, so four characters from position 1 are taken.
        // Lines with neither a leading bracket nor an equals sign, such as "; empty", are passed
        // over.
        if (line.startsWith('['))
            section = line.mid(1, line.indexOf(']') - 1);
        else if (line.contains('='))
            lines.append(section + "/" + line);
    }
    return lines;
}

// Collects each tab once, in the order the catalogue first names it. The plain search needs
// nothing of OptionTab but a comparison for equality.
std::vector<OptionTab> everyTab() {
    std::vector<OptionTab> tabs;
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        if (std::find(tabs.begin(), tabs.end(), entry.tab) == tabs.end())
            tabs.push_back(entry.tab);
    }
    return tabs;
}

} // namespace

// Qt Test runs each private slot as a test, in the order declared. A slot whose name ends in _data
// fills the rows for the slot of the same name without it, which then runs once per row.
class TestOptionsCatalogue : public QObject {
    Q_OBJECT

private slots:
    void catalogueIsTheTable();
    void heldValuesStartAsNewControls();
    void missingKeysLoadEachDefault();
    void eachKeyIsReadAndWrittenAsTheTableSays_data();
    void eachKeyIsReadAndWrittenAsTheTableSays();
    void saveWritesExactlyTheTablesKeys();
    void missingKeysLoadTheDefaults();
    void rasterizerHookRunsBetweenFirstAndSecondEntry();
    void edgeCases_data();
    void edgeCases();
    void splitKeys_data();
    void splitKeys();
    void compressedTexturesAreNeverWritten();
    void badFormIsRefusedBeforeAnyControlChanges_data();
    void badFormIsRefusedBeforeAnyControlChanges();
    void controlsAreResolvedOnce();

private:
    // Puts the bytes in place of whatever an earlier call left at this path and returns the path.
    // A test needing two contents must be done with the first before it calls again.
    QString writeOptions(const QByteArray& bytes) {
        const QString path = env_.root() + QStringLiteral("/options.ini");
        writeBytes(path, bytes);
        return path;
    }

    // One test object serves the whole run, so this directory is shared by all tests and rows.
    TestEnvironment env_;
};

void TestOptionsCatalogue::catalogueIsTheTable() {
    const std::vector<CatalogueEntry>& catalogue = optionsCatalogue();
    // Must come before the loop: a failed QCOMPARE leaves the test, so the index below cannot run
    // past the end of the catalogue.
    QCOMPARE(qsizetype(catalogue.size()), catalogueTable().size());
    // Entries and rows are paired by position, so both lists must keep the same order. An entry
    // inserted in one of them alone makes every later pair fail too.
    for (qsizetype i = 0; i < catalogueTable().size(); ++i) {
        const CatalogueRow& r = catalogueTable()[i];
        const CatalogueEntry& e = catalogue[size_t(i)];
        // Names the control in the failure message, as the position alone says little among so
        // many rows.
        const QByteArray where = r.control.toLatin1();
        // Entries are numbered from 1 while the index starts at 0.
        QVERIFY2(e.number == i + 1 && e.control == r.control, where);
        QVERIFY2(e.kind == kindOf(r.control), where);
        QCOMPARE(e.caption, r.caption);
        QCOMPARE(e.unit, r.unit);
        QCOMPARE(ruleName(e.rule), r.rule);
        QCOMPARE(e.offset, r.offset);
        QCOMPARE(e.section, r.section);
        QCOMPARE(e.key, r.key);
        QCOMPARE(e.key2, r.key2);
        // An entry holds its default as an integer for these four rules and as text for the
        // others. Turning the integer back into text lets both be held to the same table column.
        if (r.rule == "Flag" || r.rule == "Number" || r.rule == "Slider" || r.rule == "Index")
            QCOMPARE(QString::number(e.defaultInt), r.defaultValue);
        else
            QCOMPARE(e.defaultText, r.defaultValue);
        QCOMPARE(e.defaultText2, r.defaultValue2);
        // An empty writeSection in the table marks a key that is read but never saved. The names
        // to write under are compared for saved entries only.
        QCOMPARE(e.saved, !r.writeSection.isEmpty());
        if (e.saved) {
            QCOMPARE(e.writeSection, r.writeSection);
            QCOMPARE(e.writeKey, r.writeKey);
        }
        QCOMPARE(e.items, choiceItems(r.control));
        // A step of 0 marks a control without arrow steps, and the entry's own step is then left
        // unchecked.
        if (r.step)
            QCOMPARE(e.step, r.step);
    }
}

// A value held before any load is what a new control holds.
void TestOptionsCatalogue::heldValuesStartAsNewControls() {
    QWidget held;
    // Controls::Later makes a binding that holds values while the widget has no controls yet.
    new CatalogueBinding(held, CatalogueBinding::Controls::Later);
    auto form = makeCatalogueForm();
    const SaveView heldView(held);
    const SaveView formView(*form);
    for (int i = 0; i < int(optionsCatalogue().size()); ++i) {
        // Shows that the values compared next come from the binding itself and not from controls
        // it made after all.
        QVERIFY(!heldView.isMade(i));
        QCOMPARE(heldView.shown(i), formView.shown(i));
    }
}

void TestOptionsCatalogue::missingKeysLoadEachDefault() {
    // The one key present belongs to no control, so every catalogue key is missing while the file
    // and a section exist.
    ProfileFile file(writeOptions("[Game]\r\nSomethingElse=1\r\n"));
    auto form = makeCatalogueForm();
    loadCatalogue(file, *form, {});
    // The expected state is worked out from the table row, so this covers each control;
    // missingKeysLoadTheDefaults spells out the visible texts of some.
    for (const CatalogueRow& r : catalogueTable())
        QVERIFY2(controlState(*form, r.control) == defaultState(r),
                 qPrintable(r.control + ": " + controlState(*form, r.control)));
}

void TestOptionsCatalogue::eachKeyIsReadAndWrittenAsTheTableSays_data() {
    QTest::addColumn<QString>("control");
    // The control's name is also the row's tag, so a failure names the control and a single one
    // can be run alone.
    for (const CatalogueRow& r : catalogueTable())
        QTest::newRow(qPrintable(r.control)) << r.control;
}

void TestOptionsCatalogue::eachKeyIsReadAndWrittenAsTheTableSays() {
    QFETCH(QString, control);
    const CatalogueRow& r = catalogueRow(control);
    const Other other = otherThanDefault(r);

    // Read: the key as the table spells it, in its section, reaches the control.
    QByteArray stored = "[" + r.section.toLatin1() + "]\r\n" + r.key.toLatin1() + "=" +
                        other.stored[0].toLatin1() + "\r\n";
    // Only Resolution has a second key. Its height is stored too, since a width of 1024 with the
    // default height of 480 matches no item.
    if (!r.key2.isEmpty())
        stored += r.key2.toLatin1() + "=" + other.stored[1].toLatin1() + "\r\n";
    {
        // The block ends this ProfileFile before the same path is written anew for the second
        // half.
        ProfileFile file(writeOptions(stored));
        auto form = makeCatalogueForm();
        loadCatalogue(file, *form, {});
        QCOMPARE(controlState(*form, control), other.state);
    }

    // Write: into a file without the key, under the section and key the table writes.
    const QString path = writeOptions("; empty\r\n");
    // A new form that has loaded nothing, so the value found in the file later can only come from
    // the state set here.
    auto form = makeCatalogueForm();
    setControlState(*form, control, other.state);
    {
        ProfileFile file(path);
        saveCatalogue(file, *form);
    }
    const QStringList lines = keyLines(readBytes(path));
    // For a key that is never saved, no line in any section may contain its name, whatever the
    // case.
    if (r.writeSection.isEmpty()) {
        for (const QString& line : lines)
            QVERIFY2(!line.contains(r.key, Qt::CaseInsensitive), qPrintable(line));
        return;
    }
    // The comparison is exact, so the spelling of section and key must be the table's writeSection
    // and writeKey, not just equal but for case.
    QVERIFY2(lines.contains(r.writeSection + "/" + r.writeKey + "=" + other.stored[0]),
             qPrintable(lines.join(", ")));
    if (!r.key2.isEmpty())
        QVERIFY(lines.contains(r.writeSection + "/" + r.key2 + "=" + other.stored[1]));
    // A key read under another name or section is not written by the save.
    if (r.section.compare(r.writeSection, Qt::CaseInsensitive) != 0 ||
        r.key.compare(r.writeKey, Qt::CaseInsensitive) != 0) {
        // The condition ignores case on purpose: for Lightquality and LightQuality the line just
        // written would match here. DisableWinKey does get here, read from Conversation but
        // written to Game, and no Conversation line may appear.
        for (const QString& line : lines)
            QVERIFY2(!line.startsWith(r.section + "/" + r.key + "=", Qt::CaseInsensitive),
                     qPrintable(line));
    }
}

void TestOptionsCatalogue::saveWritesExactlyTheTablesKeys() {
    // Starting from an empty file, every key line found afterwards was put there by the save.
    const QString path = writeOptions(QByteArray());
    auto form = makeCatalogueForm();
    {
        ProfileFile file(path);
        saveCatalogue(file, *form);
    }
    QStringList written;
    // Cuts the value off: "Game/GameScreenWidth=640" leaves "Game/GameScreenWidth".
    for (const QString& line : keyLines(readBytes(path)))
        written.append(line.left(line.indexOf('=')));
    QStringList expected;
    for (const CatalogueRow& r : catalogueTable()) {
        if (r.writeSection.isEmpty())
            continue;
        expected.append(r.writeSection + "/" + r.writeKey);
        if (!r.key2.isEmpty())
            expected.append(r.writeSection + "/" + r.key2);
    }
    // Sorting takes the order of writing out of the comparison but keeps duplicates, so a key
    // written twice still fails.
    written.sort();
    expected.sort();
    QCOMPARE(written, expected);
}

// Compares the words a player sees, where missingKeysLoadEachDefault compares positions. A list
// whose items were swapped or reworded is caught here by plain literals.
void TestOptionsCatalogue::missingKeysLoadTheDefaults() {
    const QString path = writeOptions("[Game]\r\nSomethingElse=1\r\n");
    auto form = makeCatalogueForm();
    ProfileFile file(path);
    loadCatalogue(file, *form, {});

    auto text = [&](const char* name) {
        return form->findChild<QComboBox*>(QString::fromLatin1(name))->currentText();
    };
    QCOMPARE(text("cmbRasterizer"), QStringLiteral("DirectX 7 (recommended)"));
    QCOMPARE(text("cmbResolution"), QStringLiteral("640x480"));
    QCOMPARE(text("cmbDepth"), QStringLiteral("16"));
    // The comparison is letter by letter, so the literal must carry the exact spelling of the list
    // item.
    QCOMPARE(text("cmbMipMapping"), QStringLiteral("Medium detal level"));
    QCOMPARE(text("cmbPoofOptimization"), QStringLiteral("0 - none, best quality"));
    QCOMPARE(text("cmbLightQuality"), QStringLiteral("Regular"));
    QCOMPARE(text("cmbSpeakers"), QStringLiteral("4 - Stereo"));
    QCOMPARE(controlState(*form, "txtKeymap"), QStringLiteral("default.kmp"));
    QCOMPARE(controlState(*form, "tbMaster"), QStringLiteral("100"));
    QCOMPARE(controlState(*form, "tbMusic"), QStringLiteral("75"));
    QCOMPARE(controlState(*form, "tbSpeech"), QStringLiteral("80"));
    QCOMPARE(controlState(*form, "speMiddle"), QStringLiteral("2500"));
    QCOMPARE(controlState(*form, "speDeadSoundCache"), QStringLiteral("30000"));
    QCOMPARE(controlState(*form, "chkUse16bit"), QStringLiteral("1"));
    QCOMPARE(controlState(*form, "chkCompressed"), QStringLiteral("0"));
    QCOMPARE(controlState(*form, "chkEAX"), QStringLiteral("0"));
    QCOMPARE(controlState(*form, "chkNoWindowskeys"), QStringLiteral("1"));
    // Loading 51 keys must not re-read the file for each of them.
    QCOMPARE(file.parseCount(), 1);
}

void TestOptionsCatalogue::rasterizerHookRunsBetweenFirstAndSecondEntry() {
    const QString path = writeOptions("[Game]\r\nGame Rasterizer=3\r\nGameScreenWidth=800\r\n"
                                      "GameScreenHeight=600\r\n");
    auto form = makeCatalogueForm();
    ProfileFile file(path);
    int calls = 0;
    QString rasterizerSeen;
    QString resolutionSeen;
    // The third argument is called in the middle of the load; the states it copies show how far
    // the load had come at that moment.
    loadCatalogue(file, *form, [&] {
        ++calls;
        rasterizerSeen = controlState(*form, "cmbRasterizer");
        resolutionSeen = controlState(*form, "cmbResolution");
    });
    QCOMPARE(calls, 1);
    // The stored 3 less the offset of 2 is item 1, so the first entry is loaded before the hook
    // runs.
    QCOMPARE(rasterizerSeen, QStringLiteral("1"));
    // -1 is a list with nothing chosen: the resolution was still untouched, although the file
    // holds one.
    QCOMPARE(resolutionSeen, QStringLiteral("-1"));
    // After the hook returns the load goes on, and 800x600 is item 1.
    QCOMPARE(controlState(*form, "cmbResolution"), QStringLiteral("1"));
}

void TestOptionsCatalogue::edgeCases_data() {
    // The whole options.ini before the load; edgeCases loads it twice, into a form and into a
    // widget without controls.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("edits");  // control=state after loading
    QTest::addColumn<QStringList>("loaded"); // control=state expected (before edits)
    QTest::addColumn<QStringList>("saved");  // Section/Key=raw text after saving

    // A value a control cannot show as it is is held as one of its own
    // (a list's item after the catalogue's, a box partly checked) and saved
    // back as it came.
    QTest::newRow("rasterizer 1 has an item of its own")
        << QByteArray("[Game]\r\nGame Rasterizer=1\r\n") << QStringList{}
        << QStringList{"cmbRasterizer=3"} << QStringList{"Game/Game Rasterizer=1"};
    // The catalogue's items 0 to 2 stand for the stored values 2 to 4. Here 5 - 2 = 3 lies past
    // them, and for the row above 1 - 2 = -1 lies before them; both are shown by one extra item at
    // position 3.
    QTest::newRow("rasterizer 5 is kept")
        << QByteArray("[Game]\r\nGame Rasterizer=5\r\n") << QStringList{}
        << QStringList{"cmbRasterizer=3"} << QStringList{"Game/Game Rasterizer=5"};
    // The upper end of the range: 4 - 2 = 2, the last of the catalogue's own items, so no extra
    // one is needed.
    QTest::newRow("rasterizer 4 is DirectX 6")
        << QByteArray("[Game]\r\nGame Rasterizer=4\r\n") << QStringList{}
        << QStringList{"cmbRasterizer=2"} << QStringList{"Game/Game Rasterizer=4"};
    // Taking the offset of 2 from -2147483648 does not fit a 32-bit int. Wrapped round it would be
    // a large positive number, so the range has to be judged without relying on that subtraction.
    QTest::newRow("rasterizer at the integer limit does not wrap")
        << QByteArray("[Game]\r\nGame Rasterizer=-2147483648\r\nGameMipMapLevel=2147483647\r\n")
        << QStringList{} << QStringList{"cmbRasterizer=3", "cmbMipMapping=4"}
        << QStringList{"Game/Game Rasterizer=-2147483648", "Game/GameMipMapLevel=2147483647"};
    // The offset is 1 here, so 0 would be position -1. The list has five items, which puts the
    // extra one at 5.
    QTest::newRow("speakers 0 is kept")
        << QByteArray("[Sound]\r\nSpeakerConfig=0\r\n") << QStringList{}
        << QStringList{"cmbSpeakers=5"} << QStringList{"Sound/SpeakerConfig=0"};
    QTest::newRow("speakers 5 is surround")
        << QByteArray("[Sound]\r\nSpeakerConfig=5\r\n") << QStringList{}
        << QStringList{"cmbSpeakers=4"} << QStringList{"Sound/SpeakerConfig=5"};
    // The text is read as the number 3 to find the item, but an untouched list writes back the
    // text it came from. The file spells the key Lightquality, so the lookup also has to ignore
    // case.
    QTest::newRow("index in hex keeps its spelling")
        << QByteArray("[Lighting]\r\nLightquality=0x3\r\n") << QStringList{}
        << QStringList{"cmbLightQuality=3"} << QStringList{"Lighting/LightQuality=0x3"};
    QTest::newRow("flag 2 is partly checked and kept")
        << QByteArray("[Sound]\r\nEnableAcoustics=2\r\n[Performance]\r\nPoofFlames=2\r\n")
        << QStringList{} << QStringList{"chkEAX=partly", "chkParticleFlames=partly"}
        << QStringList{"Sound/EnableAcoustics=2", "Performance/PoofFlames=2"};
    QTest::newRow("flag that is not a number is kept")
        << QByteArray("[Performance]\r\nPoofFlames=yes\r\n") << QStringList{}
        << QStringList{"chkParticleFlames=partly"} << QStringList{"Performance/PoofFlames=yes"};
    // The six items take positions 0 to 5, so the pair is held at 6, and both keys must come back
    // together.
    QTest::newRow("resolution without an item is kept")
        << QByteArray("[Game]\r\nGameScreenWidth=1920\r\nGameScreenHeight=1080\r\n")
        << QStringList{} << QStringList{"cmbResolution=6"}
        << QStringList{"Game/GameScreenWidth=1920", "Game/GameScreenHeight=1080"};
    // The missing height takes its default, 480. 1024x480 is no item, so it is held at position 6,
    // and the save then writes both keys.
    QTest::newRow("resolution with only the width stored")
        << QByteArray("[Game]\r\nGameScreenWidth=1024\r\n") << QStringList{}
        << QStringList{"cmbResolution=6"}
        << QStringList{"Game/GameScreenWidth=1024", "Game/GameScreenHeight=480"};
    // A key that is present but empty is not a missing key: the default 640x480 must not step in,
    // and the empty values survive the save.
    QTest::newRow("resolution stored empty stays empty")
        << QByteArray("[Game]\r\nGameScreenWidth=\r\nGameScreenHeight=\r\n") << QStringList{}
        << QStringList{"cmbResolution=-1"}
        << QStringList{"Game/GameScreenWidth=", "Game/GameScreenHeight="};
    // Goes from item 5 to item 3, whose text "1152x864" yields the two numbers written.
    QTest::newRow("resolution chosen is split at its x")
        << QByteArray("[Game]\r\nGameScreenWidth=1280\r\nGameScreenHeight=1024\r\n")
        << QStringList{"cmbResolution=3"} << QStringList{"cmbResolution=5"}
        << QStringList{"Game/GameScreenWidth=1152", "Game/GameScreenHeight=864"};
    QTest::newRow("depth matches text, blanks ignored")
        << QByteArray("[Game]\r\nGameScreenDepth= 32 \r\n") << QStringList{}
        << QStringList{"cmbDepth=1"} << QStringList{"Game/GameScreenDepth=32"};
    // The list has two items, 16 and 32, so the value of its own stands at position 2.
    QTest::newRow("depth without an item is kept")
        << QByteArray("[Game]\r\nGameScreenDepth=24\r\n") << QStringList{}
        << QStringList{"cmbDepth=2"} << QStringList{"Game/GameScreenDepth=24"};
    // Text the player did not touch goes back as it was, even "far". Typed text is turned into a
    // number as a whole: "12a" gives 0 and not 12, blanks give 0, and -5 stays -5.
    QTest::newRow("number fields show the stored text; typed, save their whole number or 0")
        << QByteArray("[Performance]\r\nMiddleClippingPlaneDistance=far\r\n"
                      "CameraDistance=$190\r\n")
        << QStringList{"speFar=12a", "speDungeon=-5", "speCameraZoom=  "}
        << QStringList{"speMiddle=far", "speCameraDist=$190"}
        << QStringList{"Performance/MiddleClippingPlaneDistance=far",
                       "Performance/CameraDistance=$190", "Performance/FarClippingPlaneDistance=0",
                       "Performance/DungeonClippingPlaneDistance=-5", "Performance/CameraZoom=0"};
    // 150 stands at 100, -5 at 0, and "x", which is no number, at the default of 80. As the
    // sliders were not moved, the stored texts are written and not these positions.
    QTest::newRow("sliders stand within 0..100 and keep what they cannot show")
        << QByteArray("[Sound]\r\nMasterVolume=150\r\nMusicVolume=-5\r\nSpeechVolume=x\r\n")
        << QStringList{} << QStringList{"tbMaster=100", "tbMusic=0", "tbSpeech=80"}
        << QStringList{"Sound/MasterVolume=150", "Sound/MusicVolume=-5", "Sound/SpeechVolume=x"};
    // Each control starts with a value it holds for itself, and the edit must win. The extra
    // rasterizer item leaves the others in place, so item 0 still saves 2; "abcd" differs from the
    // loaded "abc" and so saves 0.
    QTest::newRow("the player's change replaces a value of its own")
        << QByteArray("[Game]\r\nGameScreenWidth=1920\r\nGameScreenHeight=1080\r\n"
                      "Game Rasterizer=5\r\n[Sound]\r\nMasterVolume=150\r\n"
                      "EnableAcoustics=yes\r\n[Lighting]\r\nMaxCount=abc\r\n")
        << QStringList{"cmbResolution=2", "tbMaster=90", "chkEAX=1", "speMaxLightNumber=abcd",
                       "cmbRasterizer=0"}
        << QStringList{"cmbResolution=6", "tbMaster=100", "chkEAX=partly", "speMaxLightNumber=abc",
                       "cmbRasterizer=3"}
        << QStringList{"Game/GameScreenWidth=1024", "Game/GameScreenHeight=768",
                       "Sound/MasterVolume=90",     "Sound/EnableAcoustics=1",
                       "Lighting/MaxCount=0",       "Game/Game Rasterizer=2"};
    // The edits are applied in order, so each control leaves its value and returns to it. What
    // counts at the save is the final state: item 6 or the text "abc" again means the original
    // text.
    QTest::newRow("a value of its own chosen again is kept")
        << QByteArray("[Game]\r\nGameScreenWidth=1920\r\nGameScreenHeight=1080\r\n"
                      "[Lighting]\r\nMaxCount=abc\r\n")
        << QStringList{"cmbResolution=1", "cmbResolution=6", "speMaxLightNumber=12",
                       "speMaxLightNumber=abc"}
        << QStringList{"cmbResolution=6", "speMaxLightNumber=abc"}
        << QStringList{"Game/GameScreenWidth=1920", "Game/GameScreenHeight=1080",
                       "Lighting/MaxCount=abc"};
    // With no PoofOptimize in the file the level is taken from PoofOptimization. The save adds the
    // first and leaves the second as it stands.
    QTest::newRow("poof level is written under PoofOptimize")
        << QByteArray("[Performance]\r\nPoofOptimization=3\r\n") << QStringList{}
        << QStringList{"cmbPoofOptimization=3"}
        << QStringList{"Performance/PoofOptimize=3", "Performance/PoofOptimization=3"};
    // With both present PoofOptimize decides: 3 is shown, not 1. Otherwise a saved choice would be
    // lost at the next load.
    QTest::newRow("poof level saved before is read back from PoofOptimize")
        << QByteArray("[Performance]\r\nPoofOptimization=1\r\nPoofOptimize=3\r\n") << QStringList{}
        << QStringList{"cmbPoofOptimization=3"}
        << QStringList{"Performance/PoofOptimize=3", "Performance/PoofOptimization=1"};
    QTest::newRow("poof level of another case of PoofOptimize")
        << QByteArray("[Performance]\r\npoofoptimize=2\r\nPoofOptimization=0\r\n")
        << QStringList{"cmbPoofOptimization=1"} << QStringList{"cmbPoofOptimization=2"}
        << QStringList{"Performance/PoofOptimize=1", "Performance/PoofOptimization=0"};
    QTest::newRow("Windows keys are read from Conversation, written to Game")
        << QByteArray("[Conversation]\r\nDisableWinKey=0\r\n") << QStringList{"chkNoWindowskeys=1"}
        << QStringList{"chkNoWindowskeys=0"}
        << QStringList{"Game/DisableWinKey=1", "Conversation/DisableWinKey=0"};
    // The same order of lookup across sections: the Game key, where saves go, is preferred to the
    // one in Conversation.
    QTest::newRow("Windows keys saved before are read back from Game")
        << QByteArray("[Conversation]\r\nDisableWinKey=0\r\n[Game]\r\nDisableWinKey=1\r\n")
        << QStringList{} << QStringList{"chkNoWindowskeys=1"}
        << QStringList{"Game/DisableWinKey=1", "Conversation/DisableWinKey=0"};
    // The value has slashes of its own, which is why edgeCases must cut the expectation at the
    // first slash only.
    QTest::newRow("keymap text is kept whole")
        << QByteArray("[Interface]\r\nCurrent_Keymap=my keys.kmp\r\n")
        << QStringList{"txtKeymap=/home/me/Game Files/fast.kmp"}
        << QStringList{"txtKeymap=my keys.kmp"}
        << QStringList{"Interface/Current_Keymap=/home/me/Game Files/fast.kmp"};
    // 32767 characters is QLineEdit's default limit. The field shows that many of the 40000
    // stored, and an untouched field must still save all 40000.
    const QString longest(32767, u'k');
    QTest::newRow("keymap longer than its field is shown cut and kept whole")
        << (QByteArray("[Interface]\r\nCurrent_Keymap=") + QByteArray(40000, 'k') + "\r\n")
        << QStringList{} << QStringList{"txtKeymap=" + longest}
        << QStringList{"Interface/Current_Keymap=" + QString(40000, u'k')};
}

// Loads one file in two ways and requires both to agree before anything is edited. Only then are
// the edits made on the form with controls, saved, and read back by a ProfileFile of their own.
void TestOptionsCatalogue::edgeCases() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, loaded);
    QFETCH(QStringList, saved);

    const QString path = writeOptions(file);
    auto form = makeCatalogueForm();
    {
        ProfileFile options(path);
        loadCatalogue(options, *form, {});
    }
    for (const QString& pair : loaded) {
        // The first equals sign ends the control's name, so a state may contain others.
        const qsizetype eq = pair.indexOf(u'=');
        QCOMPARE(controlState(*form, pair.left(eq)), pair.mid(eq + 1));
    }
    // The window holds the values of a page not made yet without controls:
    // they must be what the controls would save, and controls made later
    // must take them exactly.
    QWidget held;
    auto* values = new CatalogueBinding(held, CatalogueBinding::Controls::Later);
    {
        ProfileFile options(path);
        // The binding must be made on the widget before this load, as the widget has no controls
        // that could take the values.
        loadCatalogue(options, held, {});
    }
    auto later = makeCatalogueForm();
    const SaveView loadedView(*form);
    const SaveView heldView(held);
    const SaveView laterView(*later);
    for (int i = 0; i < int(optionsCatalogue().size()); ++i)
        QCOMPARE(heldView.shown(i), loadedView.shown(i));
    // Every tab is bound at once, so each entry has its control in the second form before the loop
    // below looks at it.
    values->bindTabs(*later, everyTab());
    for (int i = 0; i < int(optionsCatalogue().size()); ++i) {
        QCOMPARE(laterView.shown(i), loadedView.shown(i));
        // Compares addresses: after binding, the view of the bare widget must lead to the very
        // controls of the second form and not to copies.
        QCOMPARE(&heldView.control(i), &laterView.control(i));
    }
    applyStates(*form, edits);
    {
        // A new ProfileFile, so nothing the first one had in memory can help the save keep a text
        // as it came.
        ProfileFile options(path);
        saveCatalogue(options, *form);
    }
    ProfileFile result(path);
    for (const QString& pair : saved) {
        // For "Game/Game Rasterizer=1" the slash is at 4 and the equals sign at 20, which leaves a
        // key of 15 characters.
        const qsizetype slash = pair.indexOf(u'/');
        const qsizetype eq = pair.indexOf(u'=');
        const QString section = pair.left(slash);
        const QString key = pair.mid(slash + 1, eq - slash - 1);
        // The fallback text tells a missing key from an empty one, which matters for the row that
        // expects "GameScreenWidth=" to stay empty.
        QCOMPARE(result.ReadString(section, key, QStringLiteral("<missing>")), pair.mid(eq + 1));
    }
}

void TestOptionsCatalogue::splitKeys_data() {
    QTest::addColumn<QString>("control");
    // Before and after are whole files, so these rows also fix the place of a new key, the
    // spelling of an existing one, blanks and line ends.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QByteArray>("after");

    // An existing key is changed in place and keeps the file's spelling, HiresSky, although a new
    // one would be written as HiResSky.
    QTest::newRow("HiresSky present, same key by case")
        << "chkHiresSky" << QByteArray("[Performance]\r\nHiresSky=0\r\n") << "1"
        << QByteArray("[Performance]\r\nHiresSky=1\r\n");
    // A new key goes straight after the last key of its section, ahead of the blank line that
    // parts it from the next one.
    QTest::newRow("HiresSky absent")
        << "chkHiresSky" << QByteArray("[Performance]\r\nPoofFlames=1\r\n\r\n[Sound]\r\n") << "1"
        << QByteArray("[Performance]\r\nPoofFlames=1\r\nHiResSky=1\r\n"
                      "\r\n[Sound]\r\n");
    QTest::newRow("PoofOptimization present, PoofOptimize added")
        << "cmbPoofOptimization" << QByteArray("[Performance]\r\nPoofOptimization=1\r\nX=2\r\n")
        << "3" << QByteArray("[Performance]\r\nPoofOptimization=1\r\nX=2\r\nPoofOptimize=3\r\n");
    QTest::newRow("PoofOptimize present")
        << "cmbPoofOptimization" << QByteArray("[Performance]\r\nPoofOptimize=0\r\n") << "2"
        << QByteArray("[Performance]\r\nPoofOptimize=2\r\n");
    // Only the value changes: the lower-case name and the blanks around the equals sign stay.
    QTest::newRow("PoofOptimize present in other case")
        << "cmbPoofOptimization" << QByteArray("[Performance]\r\npoofoptimize = 0\r\n") << "2"
        << QByteArray("[Performance]\r\npoofoptimize = 2\r\n");
    // The last line has no line end, so one must be added before the new section; without it the
    // header would run on from "A=1".
    QTest::newRow("PoofOptimize without its section")
        << "cmbPoofOptimization" << QByteArray("[Game]\r\nA=1") << "1"
        << QByteArray("[Game]\r\nA=1\r\n[Performance]\r\n"
                      "PoofOptimize=1\r\n");
    QTest::newRow("Lightquality present, same key by case")
        << "cmbLightQuality" << QByteArray("[Lighting]\r\nLightquality=1\r\n") << "3"
        << QByteArray("[Lighting]\r\nLightquality=3\r\n");
    QTest::newRow("Lightquality absent") << "cmbLightQuality" << QByteArray("[Lighting]\r\n") << "0"
                                         << QByteArray("[Lighting]\r\nLightQuality=0\r\n");
    // The file has no Game section, so one is added at the end and the Conversation key stays as
    // it was.
    QTest::newRow("DisableWinKey in Conversation only")
        << "chkNoWindowskeys" << QByteArray("[Conversation]\r\nDisableWinKey=0\r\n") << "1"
        << QByteArray("[Conversation]\r\nDisableWinKey=0\r\n[Game]\r\nDisableWinKey=1\r\n");
    QTest::newRow("DisableWinKey in Game in other case")
        << "chkNoWindowskeys" << QByteArray("[game]\r\ndisablewinkey=1\r\n[Conversation]\r\n")
        << "0" << QByteArray("[game]\r\ndisablewinkey=0\r\n[Conversation]\r\n");
    // New lines take the line end the file already uses, here a bare line feed.
    QTest::newRow("LF file keeps its line ends")
        << "chkHiresSky" << QByteArray("[Performance]\nA=1\n") << "0"
        << QByteArray("[Performance]\nA=1\nHiResSky=0\n");
}

void TestOptionsCatalogue::splitKeys() {
    QFETCH(QString, control);
    QFETCH(QByteArray, before);
    QFETCH(QString, state);
    QFETCH(QByteArray, after);

    const QString path = writeOptions(before);
    auto form = makeCatalogueForm();
    const CatalogueEntry* entry = catalogueEntry(control);
    // Leaves the test if the name is not in the catalogue, before the pointer is used.
    QVERIFY(entry);
    ProfileFile file(path);
    // Loads and saves this one entry only. A save of the whole catalogue would add all the other
    // keys and the files could not be compared byte for byte.
    loadEntry(file, *entry, *form);
    setControlState(*form, control, state);
    saveEntry(file, *entry, *form);
    // The ProfileFile is still alive at this point, so saveEntry itself must have brought the
    // change to disk.
    QCOMPARE(readBytes(path), after);
}

void TestOptionsCatalogue::compressedTexturesAreNeverWritten() {
    const QByteArray before("[Performance]\r\nUseCompressedTextures=1\r\n");
    const QString path = writeOptions(before);
    auto form = makeCatalogueForm();
    {
        ProfileFile file(path);
        loadCatalogue(file, *form, {});
    }
    QCOMPARE(controlState(*form, "chkCompressed"), QStringLiteral("1"));
    // Set to the opposite of the stored 1, so that a save which did write the key would show.
    setControlState(*form, "chkCompressed", "0");
    {
        ProfileFile file(path);
        saveCatalogue(file, *form);
    }
    const QByteArray after = readBytes(path);
    // The original bytes must still open the file, so the stored 1 is unchanged. The next check
    // then searches only what the save added after them.
    QVERIFY(after.startsWith(before));
    QVERIFY(!after.mid(before.size()).contains("UseCompressedTextures"));
}

void TestOptionsCatalogue::badFormIsRefusedBeforeAnyControlChanges_data() {
    QTest::addColumn<QString>("fault");
    // Compared in full, so control names, class names and the count in the text are part of what
    // is tested.
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing"
                             << "The form has no control cmbDepth";
    QTest::newRow("other kind") << "other kind"
                                << "The control txtKeymap is a QCheckBox, not a QLineEdit";
    QTest::newRow("doubled") << "doubled"
                             << "The form has 2 controls named tbMusic";
}

void TestOptionsCatalogue::badFormIsRefusedBeforeAnyControlChanges() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    auto form = std::make_unique<QWidget>();
    // Builds the form control by control instead of taking makeCatalogueForm's, as the fault has
    // to be in place before the first load.
    for (const CatalogueEntry& entry : optionsCatalogue()) {
        if (fault == "missing" && entry.control == "cmbDepth")
            continue;
        if (fault == "other kind" && entry.control == "txtKeymap")
            (new QCheckBox(form.get()))->setObjectName(entry.control);
        else
            createCatalogueControl(entry, form.get());
    }
    // The loop has already made one tbMusic, so this second one brings the count to the 2 in the
    // message.
    if (fault == "doubled")
        (new QSlider(form.get()))->setObjectName("tbMusic");

    // A rasterizer of 3 would show as item 1, so the check for -1 further down tells whether the
    // load had begun to fill controls.
    const QString path = writeOptions("[Game]\r\nGame Rasterizer=3\r\n");
    ProfileFile file(path);
    QString thrown;
    // If nothing is thrown the text stays empty and the comparison with the message fails.
    try {
        loadCatalogue(file, *form, {});
    } catch (const AppError& error) {
        thrown = error.message();
    }
    QCOMPARE(thrown, message);
    // Refused as a whole: not even the first entry was loaded.
    QCOMPARE(controlState(*form, "cmbRasterizer"), QStringLiteral("-1"));
    // The save must refuse the same form, and the file must keep its bytes: no key may be written
    // before the form has been checked.
    QVERIFY_THROWS_EXCEPTION(AppError, saveCatalogue(file, *form));
    QCOMPARE(readBytes(path), QByteArray("[Game]\r\nGame Rasterizer=3\r\n"));
}

void TestOptionsCatalogue::controlsAreResolvedOnce() {
    auto form = makeCatalogueForm();
    // A name changed after binding (a screen reader's view of it, say) does
    // not lose the control: the binding holds it, not its name.
    auto* keymap = form->findChild<QLineEdit*>("txtKeymap");
    // The old name then goes to a second field. A load that searched by name again would fill that
    // one and leave the first without the text.
    keymap->setObjectName("renamed");
    (new QLineEdit(form.get()))->setObjectName("txtKeymap");
    ProfileFile file(writeOptions("[Interface]\r\nCurrent_Keymap=fast.kmp\r\n"));
    loadCatalogue(file, *form, {});
    // Read through the pointer kept from before the renaming, since a lookup by name would now
    // find the other field.
    QCOMPARE(keymap->text(), QStringLiteral("fast.kmp"));
}

// Supplies main() with the application object that widgets need. The include after it brings in
// the generated code for a Q_OBJECT class defined in a source file.
QTEST_MAIN(TestOptionsCatalogue)
#include "test_options_catalogue.moc"
