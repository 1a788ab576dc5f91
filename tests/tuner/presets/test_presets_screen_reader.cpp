// SPDX-License-Identifier: GPL-3.0-or-later
// The presets group as a screen reader gets it through AT-SPI, on a real X
// server with a window manager and the accessibility bus.
#include "atspi_tree.h"
#include "fake_services.h"
#include "presets/graphics_presets.h"
#include "tuner_window.h"

#include "widgets/rich_list_box.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Starts the options window on the demo options and clicks row 2 of its page list, so a test
// begins with the preset list and memo in reach.
struct Presets : TunerWindow {
    Presets()
        : TunerWindow(demoOptions()) {
        clickRow(find<RichListBox>("lstOptions"), 2);
    }
    QComboBox* list() const { return find<QComboBox>("cmbPresets"); }
    // Moves through the list by arrow keys, as a player would. It checks nothing itself, so a
    // caller that depends on the choice compares currentText afterwards.
    void choose(const QString& shown) {
        list()->setFocus();
        const int row = list()->findText(shown);
        // Capped at one press per row, so a text that is not listed (row -1) ends the loop instead
        // of pressing Up for good.
        for (int i = 0; i < list()->count() && list()->currentIndex() != row; ++i)
            QTest::keyClick(list(), list()->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
    }
};

} // namespace

class TestPresetsScreenReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("GRVTuner"));
        // A failure in initTestCase keeps Qt Test from running the tests, so a missing bus shows
        // as one clear message.
        QVERIFY2(atspi::available(), "run through with-atspi.sh");
    }
    void listKeepsItsNameAndCaption();
    void memoIsReadLineByLineWithTheCaret();
};

// Named "Graphics presets" whatever is chosen, labelled by the group's caption;
// a cut name is read whole.
void TestPresetsScreenReader::listKeepsItsNameAndCaption() {
    Presets p;
    QString longName;
    // Twelve times 18 characters make 216, and trimming leaves 215.
    while (longName.size() < 200)
        longName += QStringLiteral("Quite a long name ");
    longName = longName.trimmed();
    writeBytes(p.env.dataHome() + "/gravenmoor-tools/presets/long.vpre",
               "[Preset]\r\nName=" + longName.toLatin1() +
                   "\r\nPages=Other\r\n[Performance]\r\nMaximumPortalRange=900\r\n");
    // The file was written after the window was built, so the list has to be read again.
    p.form->graphicsPresets().fill();
    p.choose(QStringLiteral("Best looking"));
    QCOMPARE(p.list()->currentText(), QStringLiteral("Best looking"));

    // One snapshot taken after the choice serves all the checks below.
    const QJsonArray nodes = atspi::tree();
    const QJsonObject list = atspi::find(nodes, "combo box", "Graphics presets");
    QVERIFY2(!list.isEmpty(), "no combo box named Graphics presets");
    QCOMPARE(atspi::related(list, "labelled-by"), QStringList{"label: Graphics presets"});
    QVERIFY(!atspi::find(nodes, "list item", "Best looking").isEmpty());
    QVERIFY2(!atspi::find(nodes, "list item", longName).isEmpty(), "the long name is not whole");
}

// The arrows move the caret, and the line at it is what a screen reader reads.
void TestPresetsScreenReader::memoIsReadLineByLineWithTheCaret() {
    Presets p;
    p.choose(QStringLiteral("Fastest"));
    auto* memo = p.find<QPlainTextEdit>("memPreset");
    memo->setFocus();
    // The window system gives the focus later, so this waits.
    QTRY_VERIFY(memo->hasFocus());
    const QString name = QStringLiteral("Preset notes and changes");
    const QJsonObject before = atspi::find(atspi::tree(), "text", name);
    QVERIFY2(!before.isEmpty(), "no text named Preset notes and changes");
    QCOMPARE(before["caret"].toInt(), 0);
    QVERIFY(before["states"].toArray().contains("focused"));
    // A wrapped line takes several presses, hence up to 8 to reach block 3: two lines of notes and
    // a blank one come before it.
    for (int i = 0; i < 8 && memo->textCursor().blockNumber() < 3; ++i)
        QTest::keyClick(memo, Qt::Key_Down);

    // The first snapshot does not follow the caret, so the tree is read anew.
    const QJsonObject after = atspi::find(atspi::tree(), "text", name);
    QVERIFY(after["caret"].toInt() > 0);
    QCOMPARE(after["line"].toString().trimmed(), QStringLiteral("Would change:"));
}

QTEST_MAIN(TestPresetsScreenReader)
#include "test_presets_screen_reader.moc"
