// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/linux_services.h"

#include "file_dialogs.h"
#include "file_filter.h"

#include "profile/app_error.h"
#include "profile/atomic_file.h"
#include "services/command_line.h"
#include "services/file_attributes.h"
#include "services/game_prefix.h"
#include "services/game_process.h"
#include "services/own_executable.h"
#include "services/paths.h"
#include "services/registry.h"
#include "services/registry_names.h"
#include "services/system_memory.h"
#include "services/windows_path.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QProcess>
#include <QWindow>

namespace {

// Window modes have no portable meaning for a detached process on Linux; the
// desktop decides how the program's window appears. False when nothing could
// be started to open a document or address.
bool start(const CommandStart& what) {
    switch (what.kind) {
    case CommandStart::Kind::Nothing:
        break;
    case CommandStart::Kind::Program: {
        QProcess process;
        process.setProgram(what.program);
        process.setArguments(what.arguments);
        if (!what.workingDirectory.isEmpty())
            process.setWorkingDirectory(what.workingDirectory);
        if (!what.winePrefix.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("WINEPREFIX"), what.winePrefix);
            process.setProcessEnvironment(environment);
        }
        if (!process.startDetached())
            throw AppError(QCoreApplication::translate("CommandLine", "Cannot start %1: %2")
                               .arg(what.subject, process.errorString()));
        break;
    }
    case CommandStart::Kind::Open:
        // Qt finds no opener (xdg-open, a browser named by the desktop or
        // $BROWSER) before it starts anything.
        return QDesktopServices::openUrl(what.url);
    }
    return true;
}

} // namespace

// gamePrefix_ is built from registry_, and members are initialised in the order the class declares
// them, so registry_ must stay declared first.
LinuxServices::LinuxServices(RebootRequest rebootRequest)
    : rebootRequest_(std::move(rebootRequest))
    , registry_(std::make_shared<RegistryIni>())
    , gamePrefix_(std::make_shared<GamePrefix>(registry_)) {}

LinuxServices::~LinuxServices() = default;

RegistryFallback LinuxServices::prefixValues() const {
    // Captures the shared pointer by value and not this, so a settings store that outlives the
    // services can still look values up in the prefix.
    return [prefix = gamePrefix_](const QString& keyPath, const QString& valueName) {
        return prefix->readValue(keyPath, valueName);
    };
}

QString LinuxServices::readRegistryString(const QString& keyPath, const QString& valueName) {
    return readRegistryValue(*registry_, keyPath, valueName, prefixValues());
}

std::unique_ptr<SettingsStore> LinuxServices::openSettings(const QString& keyName) {
    return openRegistrySettings(keyName, prefixValues());
}

const GameSearch& LinuxServices::gameSearch(SearchReach reach) {
    return gamePrefix_->search(reach);
}

void LinuxServices::chooseGameInstall(const GameInstall& install) {
    gamePrefix_->choose(install);
}

bool LinuxServices::copyFile(const QString& source, const QString& target) {
    // An existing target is replaced, where QFile::copy would refuse it.
    return copyFileContents(source, target);
}

bool LinuxServices::deleteFile(const QString& path) {
    return QFile::remove(path);
}

bool LinuxServices::fileExists(const QString& path) {
    // A link to a regular file counts as one; a folder or a dangling link does not.
    return QFileInfo(path).isFile();
}

bool LinuxServices::setHiddenSystem(const QString& path) {
    return setDosAttributes(path, DosHidden | DosSystem);
}

QString LinuxServices::shortPathName(const QString& path) {
    return path; // Linux has no short names
}

// Nothing is cached here: each call looks again, so the answer can change after an install is
// chosen. An install path in the registry wins, and the prefix is then not consulted. With
// neither, the windows folder in the settings root is used.
QString LinuxServices::windowsDirectory() {
    // The game's own Windows when the game was found in a prefix.
    if (!registry_->value(RegistryNames::gameKey, RegistryNames::installPath)) {
        const QString& prefix = gamePrefix_->folder();
        if (!prefix.isEmpty())
            return linuxPathInPrefix(prefix, QStringLiteral("C:\\windows"));
    }
    return folderJoin(settingsRoot(), QStringLiteral("windows"));
}

bool LinuxServices::gameIsRunning(const QString& gameFolder) {
    return isGameRunning(gameFolder);
}

quint64 LinuxServices::totalPhysicalMemory() {
    return systemTotalMemory();
}

QString LinuxServices::ownExecutablePath() {
    return runningExecutablePath();
}

bool LinuxServices::runCommand(const QString& commandLine, WindowMode) {
    return start(commandStartFor(commandLine));
}

void LinuxServices::startProgram(const QString& programPath, WindowMode) {
    start(programStartFor(programPath));
}

std::unique_ptr<WatchedProgram> LinuxServices::watchedProgram(const QString& programPath) {
    return watchedProgramFor(programStartFor(programPath));
}

bool LinuxServices::openDocument(QWidget*, const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

std::optional<QString> LinuxServices::reboot() {
    if (!rebootRequest_)
        return QCoreApplication::translate("LoginRestart",
                                           "this program cannot restart the computer");
    return rebootRequest_();
}

std::optional<QString> LinuxServices::selectDirectory(QWidget* owner, const QString& prompt,
                                                      const QString& initialFolder) {
    return pickFolder(owner, prompt, initialFolder);
}

std::optional<QString> LinuxServices::openFile(QWidget* owner, const QString& filter,
                                               const QString& initialFolder) {
    // Callers pass the Windows form of the filter, which Qt's dialog would not understand.
    return pickFile(owner, qtFileFilter(filter), initialFolder);
}

namespace {

// A box has no parent widget: a parent deleted while the box is open (by a
// handler run under it) would delete the box, which lives on its caller's
// stack. It stays above the owner's window instead, whose going away the
// window system takes in its stride.
int runMessageBox(QMessageBox& box, QWidget* owner) {
    // Without a parent there is no single window to block, so the box blocks all of the program's
    // windows.
    box.setWindowModality(Qt::ApplicationModal);
    const QWidget* top = owner ? owner->window() : nullptr;
    // A widget has no window handle until its native window exists; an owner not yet shown may
    // have none, and the box then opens unattached.
    if (top && top->windowHandle()) {
        // Called for its side effect: it creates the box's native window, without which
        // windowHandle() on the next line would be null.
        box.winId();
        box.windowHandle()->setTransientParent(top->windowHandle());
    }
    return box.exec();
}

} // namespace

void LinuxServices::showMessage(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok);
    runMessageBox(box, owner);
}

Answer LinuxServices::confirm(QWidget* owner, const QString& text, ConfirmButtons buttons,
                              DefaultButton byDefault, const QString& detail) {
    QMessageBox::StandardButtons choice = QMessageBox::Ok | QMessageBox::Cancel;
    QMessageBox::StandardButton acting = QMessageBox::Ok;
    QMessageBox::StandardButton sparing = QMessageBox::Cancel;
    if (buttons != ConfirmButtons::OkCancel) {
        choice = QMessageBox::Yes | QMessageBox::No;
        acting = QMessageBox::Yes;
        sparing = QMessageBox::No;
    }
    if (buttons == ConfirmButtons::YesNoCancel) {
        choice |= QMessageBox::Cancel;
        sparing = QMessageBox::Cancel;
    }
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text, choice);
    box.setInformativeText(detail);
    // The default button has the focus as well: Space presses it too.
    box.setDefaultButton(byDefault == DefaultButton::Spares ? sparing : acting);
    switch (runMessageBox(box, owner)) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        // Closed without a choice: the safe one.
        return buttons == ConfirmButtons::YesNo ? Answer::No : Answer::Cancel;
    }
}

void LinuxServices::showError(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    // The caller names no owner, so the box attaches to whichever window is active, or stands
    // alone when none is, as with an error before the first window.
    runMessageBox(box, QApplication::activeWindow());
}

void LinuxServices::terminate() {
    // The flag covers what the queued quit cannot: main checks it after creating the form and
    // returns without entering the event loop. It is also set when no application object exists,
    // where there is nothing to quit.
    endRequested_ = true;
    // Queued, so that a request made before exec() runs still ends the loop.
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

bool LinuxServices::endRequested() const {
    // Once true it stays true, since nothing in the class resets it.
    return endRequested_;
}
