// SPDX-License-Identifier: GPL-3.0-or-later
// GRVTuner's "System optimizations" page on Windows: the programs started
// by the Run keys listed beside the Startup folder's files, and removed
// when picked, and the note that system.ini's disk-cache figures do nothing.
#include "desktop/windows_system_services.h"
#include "presets/preset_store.h"
#include "services/handler_gate.h"
#include "services/paths.h"
#include "system/system_tuning.h"
#include "test_environment.h"
#include "widgets/rich_list_box.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QtTest>
#include <QUuid>

#include <windows.h>

namespace {

const QString runKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// The errors shown by the default error handler, instead of a box.
class RecordingServices : public WindowsSystemServices {
public:
    using WindowsSystemServices::WindowsSystemServices;
    void showError(const QString&, const QString& text) override { errors << text; }
    QStringList errors;
};

QStringList rows(const RichListBox& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

} // namespace

class TestWindowsSystemPage : public QObject {
    Q_OBJECT
private slots:
    void init() {
        base_ = QStringLiteral("Software\\gravenmoor-tools-tests\\") +
                QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    void cleanup() { RegDeleteTreeW(HKEY_CURRENT_USER, base_.toStdWString().c_str()); }

    void runKeysAndTheStartupFolder() {
        TestEnvironment env;
        const QString startup = env.makeFolder(QStringLiteral("Startup"));
        writeBytes(startup + QStringLiteral("/helper.exe"), "a program");
        RecordingServices services({}, base_);
        WindowsRegistry registry(base_);
        registry.write(QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
                                      "Shell Folders"),
                       QStringLiteral("Startup"), startup);
        registry.write(runKey, QStringLiteral("Updater"), QStringLiteral("C:\\Up\\up.exe /quiet"));
        registry.write(runKey, QStringLiteral("Chat"), QStringLiteral("C:\\Chat\\chat.exe"));

        HandlerGate gate(services);
        SystemTuningPage page(services, gate);
        page.readSystemSettings();
        auto* list = page.findChild<RichListBox*>(QStringLiteral("FileListBox1"));
        QVERIFY(list);
        // The Run keys' programs by name, as Windows lists them.
        QCOMPARE(rows(*list), (QStringList{QStringLiteral("helper.exe"), QStringLiteral("Chat"),
                                           QStringLiteral("Updater")}));
        QVERIFY(list->item(2)->toolTip().contains(QStringLiteral("C:\\Up\\up.exe /quiet")));
        QVERIFY(list->item(2)->toolTip().contains(QStringLiteral("HKEY_CURRENT_USER\\")));

        // A Run key's program: its value goes, the rest stays.
        list->setCurrentRow(2);
        page.findChild<QAbstractButton*>(QStringLiteral("SpeedButton8"))->click();
        QCOMPARE(services.errors, QStringList());
        QCOMPARE(rows(*list), (QStringList{QStringLiteral("helper.exe"), QStringLiteral("Chat")}));
        QCOMPARE(registry.userValue(runKey, QStringLiteral("Updater")), std::nullopt);
        QVERIFY(registry.userValue(runKey, QStringLiteral("Chat")));
        // A file of the Startup folder, as before.
        list->setCurrentRow(0);
        page.findChild<QAbstractButton*>(QStringLiteral("SpeedButton8"))->click();
        QCOMPARE(rows(*list), QStringList{QStringLiteral("Chat")});
        QVERIFY(!QFileInfo::exists(startup + QStringLiteral("/helper.exe")));
    }

    // A Windows program's settings and presets: in the user's application data.
    void presetsAndSettingsLiveInAppData() {
        TestEnvironment env;
        const QString appData = QDir::toNativeSeparators(qEnvironmentVariable("APPDATA"));
        QVERIFY(!appData.isEmpty());
        QCOMPARE(settingsRoot(), appData + QStringLiteral("\\gravenmoor-tools"));
        QCOMPARE(presetsFolder(), appData + QStringLiteral("\\gravenmoor-tools\\presets"));
    }

    void theDiskCacheFiguresDoNothingHere() {
        RecordingServices services({}, base_);
        HandlerGate gate(services);
        SystemTuningPage page(services, gate);
        bool told = false;
        for (const QLabel* label : page.findChildren<QLabel*>())
            told |= label->text() == QStringLiteral("No effect on this Windows.");
        QVERIFY(told);
    }

private:
    QString base_;
};

QTEST_MAIN(TestWindowsSystemPage)
#include "test_windows_system_page.moc"
