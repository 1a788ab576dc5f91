// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/registry.h"
#include "services/windows_services.h"

#include <functional>
#include <memory>

class GamePrefix;

// The services as provided on Linux: registry.ini in the settings root, the
// windows/ folder there, detached program starts, Qt dialogs. A game installed
// in a Wine prefix is found there: registry values registry.ini lacks come
// from the prefix, the Windows folder is the prefix's, and programs inside a
// prefix start through Wine.
class LinuxServices : public WindowsServices {
public:
    // The reboot lives outside this library so that only the starter links it;
    // it answers as reboot() does. Without one, every restart is refused.
    using RebootRequest = std::function<std::optional<QString>()>;
    explicit LinuxServices(RebootRequest rebootRequest = {});
    ~LinuxServices() override;

    QString readRegistryString(const QString& keyPath, const QString& valueName) override;
    std::unique_ptr<SettingsStore> openSettings(const QString& keyName) override;
    const GameSearch& gameSearch(SearchReach reach) override;
    void chooseGameInstall(const GameInstall& install) override;

    bool copyFile(const QString& source, const QString& target) override;
    bool deleteFile(const QString& path) override;
    bool fileExists(const QString& path) override;
    bool setHiddenSystem(const QString& path) override;
    QString shortPathName(const QString& path) override;
    QString windowsDirectory() override;

    bool gameIsRunning(const QString& gameFolder) override;

    quint64 totalPhysicalMemory() override;
    QString ownExecutablePath() override;

    bool runCommand(const QString& commandLine, WindowMode mode) override;
    void startProgram(const QString& programPath, WindowMode mode) override;
    std::unique_ptr<WatchedProgram> watchedProgram(const QString& programPath) override;
    bool openDocument(QWidget* owner, const QString& path) override;
    std::optional<QString> reboot() override;

    std::optional<QString> selectDirectory(QWidget* owner, const QString& prompt,
                                           const QString& initialFolder = QString()) override;
    std::optional<QString> openFile(QWidget* owner, const QString& filter,
                                    const QString& initialFolder) override;
    void showMessage(QWidget* owner, const QString& text) override;
    Answer confirm(QWidget* owner, const QString& text, ConfirmButtons buttons,
                   DefaultButton byDefault = DefaultButton::Acts,
                   const QString& detail = QString()) override;
    void showError(const QString& title, const QString& text) override;

    void terminate() override;
    bool endRequested() const override;

private:
    RegistryFallback prefixValues() const;

    RebootRequest rebootRequest_;
    // Shared with the settings stores handed out, which may outlive this.
    std::shared_ptr<RegistryIni> registry_;
    std::shared_ptr<GamePrefix> gamePrefix_;
    bool endRequested_ = false;
};
