// SPDX-License-Identifier: GPL-3.0-or-later
// The hotkey dialog's preview and conflict line as a screen reader gets them
// through AT-SPI, on a real X server with a window manager.
#include "atspi_tree.h"
#include "binder_fixture.h"
#include "editor_fixture.h"
#include "fake_services.h"
#include "GRVBinder2.h"
#include "hotkey_catalogue.h"
#include "keymap_working_copy.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

class TestHotkeyDialogScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("GRVBinder"));
        QVERIFY2(atspi::available(), "run through with-atspi.sh");
    }
    void previewAndConflictLineAreDescribed();
    void modifyModeTellsNothingOfTheHotkeyPart();
};

// Each says what it is, is controlled by the key list, and is read whole
// though the conflict line shows cut.
void TestHotkeyDialogScreenReader::previewAndConflictLineAreDescribed() {
    TestEnvironment env;
    const QString section = "Movement keys of the living room couch controller, second player";
    GameFolder game(env, "[" + section.toLatin1() + "]\r\nw=forward\r\n");
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    binder::Form2 dialog(services, keymap);
    dialog.selectDefaults();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    clickRowNamed(dialog.ListBox1, "W");
    const QString whole = "In use in [" + section + "]: forward";
    QVERIFY(dialog.lblConflict->text() != whole);

    const QJsonArray nodes = atspi::tree();
    const QJsonObject preview = atspi::find(nodes, "label", "w");
    QVERIFY2(!preview.isEmpty(), "no label named w");
    QCOMPARE(preview["description"].toString(), QStringLiteral("Hotkey being composed"));
    QCOMPARE(atspi::related(preview, "controlled-by"), QStringList{"list: Choose hotkey :"});
    const QJsonObject line = atspi::find(nodes, "label", whole);
    QVERIFY2(!line.isEmpty(), "the conflict line is not read whole");
    QCOMPARE(line["description"].toString(), QStringLiteral("Whether the hotkey is free"));
    QCOMPARE(atspi::related(line, "controlled-by"), QStringList{"list: Choose hotkey :"});
    QVERIFY(!atspi::find(nodes, "list item", "KeyPadPageUp").isEmpty());
}

// The action panel covers the hotkey part: none of its keys is told as
// showing, nor as where the focus is.
void TestHotkeyDialogScreenReader::modifyModeTellsNothingOfTheHotkeyPart() {
    TestEnvironment env;
    GameFolder game(env, sampleKeymap());
    FakeServices services;
    KeymapWorkingCopy keymap(services);
    keymap.Open();
    binder::Form2 dialog(services, keymap);
    dialog.selectDefaults();
    dialog.enterModifyMode("w", "forward");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QJsonArray nodes = atspi::tree();
    QStringList shown;
    QStringList focused;
    for (const QJsonValue& value : nodes) {
        const QJsonObject node = value.toObject();
        const QStringList states = node["states"].toVariant().toStringList();
        const QString what = node["role"].toString() + ": " + node["name"].toString();
        if (states.contains("showing"))
            shown << what;
        if (states.contains("focused"))
            focused << what;
    }
    QVERIFY(shown.contains("list item:  forward"));
    for (const QString& key : HotkeyCatalogue::keyNames())
        QVERIFY2(!shown.contains("list item: " + key), qPrintable(key));
    QVERIFY(!shown.contains("check box: Shift"));
    QCOMPARE(focused, (QStringList{"list: Choose action : ", "list item:  forward"}));
}

QTEST_MAIN(TestHotkeyDialogScreenReader)
#include "test_hotkey_dialog_screen_reader.moc"
