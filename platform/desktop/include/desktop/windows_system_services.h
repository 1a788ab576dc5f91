// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/linux_services.h"
#include "services/windows_registry.h"

// The services as Windows itself provides them: the registry, the Windows
// folder, short names, and program starts with CreateProcessW and
// ShellExecuteExW, never through a shell. Files, attributes, memory and the
// game check are the system's through the platform layer's Windows sources;
// the dialogs and boxes are the Qt ones the Linux desktop uses as well.
class WindowsSystemServices : public LinuxServices {
public:
    // registryBase: see WindowsRegistry (tests pass a key of their own).
    explicit WindowsSystemServices(RebootRequest rebootRequest = {},
                                   QString registryBase = QString());

    QString readRegistryString(const QString& keyPath, const QString& valueName) override;
    std::unique_ptr<SettingsStore> openSettings(const QString& keyName) override;
    QString installPathAdvice() override;
    QString noInstallFound() override;
    // No Wine prefixes on Windows: the installs are where the registry says.
    const GameSearch& gameSearch(SearchReach reach) override;
    void chooseGameInstall(const GameInstall& install) override;

    // The Run keys: HKEY_CURRENT_USER's, then HKEY_LOCAL_MACHINE's in both views.
    QList<LoginProgram> loginPrograms() override;
    void removeLoginProgram(const LoginProgram& program) override;
    QString diskCacheRemark() override;

    QString shortPathName(const QString& path) override;
    QString windowsDirectory() override;

    // The Qt dialogs of the Linux desktop, giving paths as Windows writes
    // them: a keymap's is stored in options.ini for the game to read.
    std::optional<QString> selectDirectory(QWidget* owner, const QString& prompt,
                                           const QString& initialFolder = QString()) override;
    std::optional<QString> openFile(QWidget* owner, const QString& filter,
                                    const QString& initialFolder) override;

    bool runCommand(const QString& commandLine, WindowMode mode) override;
    void startProgram(const QString& programPath, WindowMode mode) override;
    bool openDocument(QWidget* owner, const QString& path) override;

    const WindowsRegistry& registry() const { return registry_; }

private:
    WindowsRegistry registry_;
    QString registryBase_;
    GameSearch search_;
};
