// SPDX-License-Identifier: GPL-3.0-or-later
// GRVTuner's save and close flows on a real X server, through the real
// message boxes, answered at the keyboard.

#include "GRVTuner1.h"
#include "keyboard_player.h"
#include "screen_reader.h"
#include "tuner_window.h"

#include "services/error_handler.h"
#include "widgets/rich_list_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

const QString question = QStringLiteral("Save the changes to options.ini?");

enum class Finish { SaveThenClose, Close, CloseCancelThenClose };

// The line breaks on both sides tie the match to a whole line, so neither EnableAcoustics=10 nor a
// longer key ending in the same name counts as saved.
bool savedWithEax(const QByteArray& options) {
    return options.contains("\r\nEnableAcoustics=1\r\n");
}

} // namespace

class TestTunerRealBoxes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("GRVTuner")); }
    void changeThenFinish_data();
    void changeThenFinish();
};

void TestTunerRealBoxes::changeThenFinish_data() {
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("expectedBoxes");
    QTest::addColumn<bool>("optionsSaved");
    QTest::newRow("Save and exit, then close")
        << Finish::SaveThenClose << QList<int>{} << QStringList{} << true;
    QTest::newRow("close, yes") << Finish::Close << QList<int>{Qt::Key_Y} << QStringList{question}
                                << true;
    QTest::newRow("close, no") << Finish::Close << QList<int>{Qt::Key_N} << QStringList{question}
                               << false;
    // Escape cancels the first question and N answers the second, so the same question is expected
    // twice and the file must stay as it was.
    QTest::newRow("close, cancel, close, no")
        << Finish::CloseCancelThenClose << QList<int>{Qt::Key_Escape, Qt::Key_N}
        << QStringList{question, question} << false;
}

void TestTunerRealBoxes::changeThenFinish() {
    QFETCH(Finish, finish);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, expectedBoxes);
    QFETCH(bool, optionsSaved);
    TestEnvironment env;
    const QString game = env.makeFolder(QStringLiteral("Gravenmoor"));
    env.setInstallPath(game);
    const QString options = game + QStringLiteral("/options.ini");
    writeBytes(options, demoOptions());
    RealBoxServices services;
    tuner::frmGRV form(services);
    runGuarded(services, [&form] { form.FormCreate(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    KeyboardPlayer player({keys.begin(), keys.end()});
    // A QVERIFY inside the lambda would return only from the lambda and let the test run on, so
    // the steps record their result here and it is checked after the loop ends.
    bool stepsHeld = true;
    // The steps start from a zero timer so that they run inside the event loop entered below. The
    // player already holds its keys by then, ready for a box that blocks the step which opened it.
    QTimer::singleShot(0, &form, [&] {
        TunerWindow::clickRow(form.findChild<RichListBox*>("lstOptions"), 3);
        auto* eax = form.findChild<QCheckBox*>("chkEAX");
        // The click lands 4 pixels from the left edge, on the tick mark, because the middle of a
        // wide check box can lie beyond its text, where a click does nothing.
        QTest::mouseClick(eax, Qt::LeftButton, {}, QPoint(4, eax->height() / 2));
        if (finish == Finish::SaveThenClose) {
            screenReader::press(form.findChild<QPushButton*>("Button1"));
            // The window stays open after the save.
            stepsHeld = form.isVisible() && savedWithEax(readBytes(options));
        }
        form.windowHandle()->close();
        if (finish == Finish::CloseCancelThenClose) {
            // This runs once the first question has been cancelled: the window must still be up
            // and the file untouched before the second close.
            stepsHeld = form.isVisible() && readBytes(options) == demoOptions();
            form.windowHandle()->close();
        }
    });
    QVERIFY2(runUntilTheProgramEnds(), qPrintable(player.seen().join(" | ")));

    QCOMPARE(player.seen(), expectedBoxes);
    // A key left over means that an expected box never came up to take it.
    QVERIFY(player.keysLeft().empty());
    QVERIFY(stepsHeld);
    QVERIFY(!form.isVisible());
    QVERIFY(services.errors.isEmpty());
    const QByteArray after = readBytes(options);
    if (optionsSaved) {
        QVERIFY(savedWithEax(after));
        // The backup holds the bytes from before the save, not the new ones.
        QCOMPARE(readBytes(game + QStringLiteral("/options_backup.bak")), demoOptions());
    } else {
        QCOMPARE(after, demoOptions());
    }
}

QTEST_MAIN(TestTunerRealBoxes)
#include "test_tuner_real_boxes.moc"
