// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader can press any button of the options window while one of its
// pickers or boxes is up: modality does not stop it. Nothing may start under
// the open one.
#include "screen_reader.h"
#include "tuner_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <utility>

namespace {

// The window's buttons that open a modal window or start something.
const char* const buttons[] = {"Button1",       "Button2",       "SpeedButton1", "SpeedButton2",
                               "SpeedButton12", "SpeedButton14", "SpeedButton7"};

int modalWindows(const FakeServices& services) {
    return int(services.directoryPrompts.size() + services.openFileCalls.size() +
               services.messages.size() + services.confirmations.size() + services.errors.size());
}

} // namespace

class TestTunerReentry : public QObject {
    Q_OBJECT
private slots:
    void nothingStartsUnderAModalWindow_data();
    void nothingStartsUnderAModalWindow();
};

void TestTunerReentry::nothingStartsUnderAModalWindow_data() {
    QTest::addColumn<QString>("opener");
    QTest::newRow("folder picker") << "SpeedButton1";
    QTest::newRow("keymap file dialog") << "SpeedButton12";
    QTest::newRow("backup message") << "SpeedButton2";
    QTest::newRow("error box of a refused save") << "Button1";
    QTest::newRow("question before closing") << "Button2";
}

void TestTunerReentry::nothingStartsUnderAModalWindow() {
    QFETCH(QString, opener);
    const QByteArray options = demoOptions();
    TunerWindow w(options);
    // A change, so that Exit asks; a keymap name options.ini cannot hold, so
    // that the save is refused with an error box.
    w.find<QCheckBox>("chkEAX")->click();
    w.find<QLineEdit>("txtKeymap")->setText(QStringLiteral("\u65E5\u672C.kmp"));

    bool pressed = false;
    w.services.whileModal = [&](const QString&) {
        if (std::exchange(pressed, true))
            return;
        for (const char* name : buttons)
            screenReader::press(w.find<QAbstractButton>(name));
    };
    w.clickButton(qPrintable(opener));

    QVERIFY(pressed);
    QCOMPARE(modalWindows(w.services), 1);
    QVERIFY(w.services.programs.isEmpty());
    QVERIFY(w.services.documents.isEmpty());
    QVERIFY(w.form->isVisible());
    QCOMPARE(readBytes(w.optionsPath()), options);
}

QTEST_MAIN(TestTunerReentry)
#include "test_tuner_reentry.moc"
