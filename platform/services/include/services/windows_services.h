// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "profile/app_error.h"
#include "services/game_search.h"
#include "services/paths.h"
#include "services/watched_program.h"

#include <memory>
#include <optional>
#include <QList>
#include <QString>

class QWidget;

enum class WindowMode { Normal, Maximized, Hidden };
enum class ConfirmButtons { OkCancel, YesNo, YesNoCancel };
// The button a question's box presses on Enter and has the focus at first:
// the one that acts (OK, Yes), or, for a question whose OK or Yes overwrites
// a file or restarts the computer, the one that spares it (Cancel where there
// is one, else No), so that Enter or a second Space changes nothing.
enum class DefaultButton { Acts, Spares };
enum class Answer { Ok, Cancel, Yes, No };

// A key under HKEY_CURRENT_USER used as a store of sections (subkeys) and
// string values. Every write reaches the store at once.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString ReadString(const QString& section, const QString& name,
                               const QString& defaultValue) = 0;
    virtual void WriteString(const QString& section, const QString& name, const QString& value) = 0;
    virtual void UpdateFile() {}
};

// Everything the programs ask of the operating system besides profile files.
// Forms receive it in their constructor; tests pass a recording fake.
class WindowsServices {
public:
    virtual ~WindowsServices() = default;

    // Registry, HKEY_CURRENT_USER. A missing key or value reads as empty text.
    virtual QString readRegistryString(const QString& keyPath, const QString& valueName) = 0;
    virtual std::unique_ptr<SettingsStore> openSettings(const QString& keyName) = 0;
    // How a player sets the game folder, for the message that says none is
    // set: by default the line of registry.ini, or a game in a Wine prefix.
    virtual QString installPathAdvice();
    // What "Installs..." says when the search found no install: where it looked.
    virtual QString noInstallFound();

    // The installs of the game found in Wine prefixes, the one in use first.
    // UntilChosen stops at the prefix chosen before when it holds the game.
    virtual const GameSearch& gameSearch(SearchReach reach) = 0;
    // Makes install the one used from now on, kept in registry.ini.
    virtual void chooseGameInstall(const GameInstall& install) = 0;

    // Files. Results are for callers that check them; the forms mostly do not.
    virtual bool copyFile(const QString& source, const QString& target) = 0;
    // For the callers that check: the copy, or AppError("Unable to write to
    // <target>") when it fails.
    void copyFileOrRaise(const QString& source, const QString& target);
    virtual bool deleteFile(const QString& path) = 0;
    virtual bool fileExists(const QString& path) = 0;
    virtual bool setHiddenSystem(const QString& path) = 0;
    virtual QString shortPathName(const QString& path) = 0;
    // Without a trailing separator.
    virtual QString windowsDirectory() = 0;

    // Whether a process runs gameFolder's gm.exe, natively or under Wine. It
    // only looks, never signals; false when that cannot be told.
    virtual bool gameIsRunning(const QString& gameFolder) = 0;
    // Before a save into gameFolder: true unless the game runs from it and
    // the player, asked, chooses not to save.
    bool maySaveWhileGameRuns(QWidget* owner, const QString& gameFolder);

    virtual quint64 totalPhysicalMemory() = 0;

    // Programs started at login besides the files of the Startup folder: on
    // Windows the values of the Run keys. None by default.
    struct LoginProgram {
        QString name;    // the value's name, as the list shows it
        QString command; // what it starts
        QString key;     // where it is kept, as a player finds it in regedit
    };
    virtual QList<LoginProgram> loginPrograms() { return {}; }
    // Stops one of them from starting at login; AppError when it cannot.
    virtual void removeLoginProgram(const LoginProgram& program);
    // What the system tuning page should say of system.ini's disk-cache
    // figures on this system; empty when they are what it uses.
    virtual QString diskCacheRemark() { return {}; }
    virtual QString ownExecutablePath() = 0;
    QString programFolder() { return folderOfExecutable(ownExecutablePath()); }

    // A fixed command line ("Scandiskw", "Control sysdm.cpl") split at blanks,
    // or "start X" to open document or address X. Never through a shell.
    // False when no program could be started to open X (no web browser, no
    // mail program): the caller says so, and where X is.
    virtual bool runCommand(const QString& commandLine, WindowMode mode) = 0;
    // One program path, passed whole (spaces and all), without arguments.
    virtual void startProgram(const QString& programPath, WindowMode mode) = 0;
    // One program path as startProgram takes it, ready to be started and
    // watched until it ends. Throws as startProgram does when it cannot be
    // started (no such file, no Wine for a prefix), before anything starts.
    virtual std::unique_ptr<WatchedProgram> watchedProgram(const QString& programPath) = 0;
    // Opens a document in its associated program; false when no program
    // could be started for it.
    virtual bool openDocument(QWidget* owner, const QString& path) = 0;
    // Asks for a restart without forcing programs to close. Empty when the
    // request was accepted, else why it was refused or could not be made.
    virtual std::optional<QString> reboot() = 0;

    // Dialogs. An empty optional means the user cancelled. The folder picker
    // starts in initialFolder when that is a folder.
    virtual std::optional<QString> selectDirectory(QWidget* owner, const QString& prompt,
                                                   const QString& initialFolder = QString()) = 0;
    virtual std::optional<QString> openFile(QWidget* owner, const QString& filter,
                                            const QString& initialFolder) = 0;
    virtual void showMessage(QWidget* owner, const QString& text) = 0;
    // detail, when given, is said under the question, in smaller type.
    virtual Answer confirm(QWidget* owner, const QString& text, ConfirmButtons buttons,
                           DefaultButton byDefault = DefaultButton::Acts,
                           const QString& detail = QString()) = 0;
    virtual void showError(const QString& title, const QString& text) = 0;

    // Ends the program once the current handler returns; during window
    // creation the window is then never shown.
    virtual void terminate() = 0;
    virtual bool endRequested() const = 0;
};

// What the Help buttons raise when no program could be started to show their
// page: that, and where the page is.
AppError helpPageNotShown(const QString& page);
