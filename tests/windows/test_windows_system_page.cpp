// SPDX-License-Identifier: GPL-3.0-or-later
// GRVTuner's "System optimizations" page on Windows: the programs started
// by the Run keys listed beside the Startup folder's files, and removed
// when picked, the Startup folder's shortcuts as Explorer shows them, and the
// note that system.ini's disk-cache figures do nothing.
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
// After windows.h, whose types they use.
#include <objidl.h>
#include <shlobj.h>

namespace {

const QString runKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");

// The errors shown by the default error handler, instead of a box.
class RecordingServices : public WindowsSystemServices {
public:
    using WindowsSystemServices::WindowsSystemServices;
    void showError(const QString&, const QString& text) override { errors << text; }
    QStringList errors;
};

// A shortcut made by the shell, as Explorer and installers make them.
bool makeShortcut(const QString& link, const QString& target) {
    IShellLinkW* shortcut = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&shortcut))))
        return false;
    IPersistFile* file = nullptr;
    const bool saved =
        SUCCEEDED(shortcut->SetPath(QDir::toNativeSeparators(target).toStdWString().c_str())) &&
        SUCCEEDED(shortcut->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
        SUCCEEDED(file->Save(QDir::toNativeSeparators(link).toStdWString().c_str(), TRUE));
    if (file)
        file->Release();
    shortcut->Release();
    return saved;
}

// Whether the file itself is there: Qt would ask what a shortcut leads to.
bool present(const QString& path) {
    return GetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str()) !=
           INVALID_FILE_ATTRIBUTES;
}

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

    // What Explorer shows of a Startup folder: each shortcut by its name, also
    // one whose program was removed since, the very one a player wants gone.
    void shortcutsOfTheStartupFolder() {
        QVERIFY(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        TestEnvironment env;
        const QString startup = env.makeFolder(QStringLiteral("Startup"));
        const QString programs = env.makeFolder(QStringLiteral("Programs"));
        writeBytes(programs + QStringLiteral("/chat.exe"), "a program");
        writeBytes(programs + QStringLiteral("/old.exe"), "a program removed below");
        QVERIFY(makeShortcut(startup + QStringLiteral("/Программа.lnk"),
                             programs + QStringLiteral("/chat.exe")));
        QVERIFY(makeShortcut(startup + QStringLiteral("/Old tool.lnk"),
                             programs + QStringLiteral("/old.exe")));
        QVERIFY(QFile::remove(programs + QStringLiteral("/old.exe")));
        QVERIFY(makeShortcut(startup + QStringLiteral("/Saves.lnk"), programs));
        writeBytes(startup + QStringLiteral("/notes.txt"), "a document");
        env.makeFolder(QStringLiteral("Startup/a folder"));
        RecordingServices services({}, base_);
        WindowsRegistry(base_).write(
            QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"),
            QStringLiteral("Startup"), QDir::toNativeSeparators(startup));

        HandlerGate gate(services);
        SystemTuningPage page(services, gate);
        page.readSystemSettings();
        auto* list = page.findChild<RichListBox*>(QStringLiteral("FileListBox1"));
        QVERIFY(list);
        QCOMPARE(rows(*list), (QStringList{QStringLiteral("notes.txt"), QStringLiteral("Old tool"),
                                           QStringLiteral("Saves"), QStringLiteral("Программа")}));
        // The file a row stands for, where the name shown is not it.
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("Old tool.lnk"));
        QCOMPARE(list->item(0)->toolTip(), QString());

        // Delete takes the shortcut, never what it leads to.
        list->setCurrentRow(3);
        page.findChild<QAbstractButton*>(QStringLiteral("SpeedButton8"))->click();
        list->setCurrentRow(1);
        page.findChild<QAbstractButton*>(QStringLiteral("SpeedButton8"))->click();
        QCOMPARE(services.errors, QStringList());
        QCOMPARE(rows(*list), (QStringList{QStringLiteral("notes.txt"), QStringLiteral("Saves")}));
        QVERIFY(!present(startup + QStringLiteral("/Old tool.lnk")));
        QVERIFY(!present(startup + QStringLiteral("/Программа.lnk")));
        QVERIFY(present(startup + QStringLiteral("/Saves.lnk")));
        QVERIFY(present(programs + QStringLiteral("/chat.exe")));
        CoUninitialize();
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
