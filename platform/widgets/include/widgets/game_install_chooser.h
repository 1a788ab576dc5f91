// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/game_search.h"

#include <functional>
#include <optional>
#include <QDialog>

class QTreeWidget;
class WindowsServices;

// Asks which of several installs of the game the programs use: one row per
// install with its manager, when it last changed, its game folder and prefix.
// The install in use is picked at first (inUse, its position; -1 when it is
// none of them: then OK waits for a choice).
class GameInstallChooser : public QDialog {
    Q_OBJECT
public:
    GameInstallChooser(const QList<GameInstall>& installs, int inUse, QWidget* parent = nullptr);

    // The install picked in the list; empty when none is.
    std::optional<GameInstall> chosen() const;
    QTreeWidget* list() const { return list_; }

private:
    QList<GameInstall> installs_;
    QTreeWidget* list_ = nullptr;
};

// How the chooser is shown: modally for the programs, driven by tests.
// Answers as QDialog::exec does.
using InstallChooserRunner = std::function<int(GameInstallChooser&)>;
int runInstallChooserModally(GameInstallChooser& chooser);

// At a program's start: when registry.ini names no game folder, several
// installs hold the game and none was chosen before (or the chosen one is
// gone), asks which to use and keeps the answer in registry.ini. The one used
// without a choice is picked at first; cancelled (Escape), it is used this
// time and the question comes again at the next start.
void askForGameInstallAtStart(WindowsServices& services, const InstallChooserRunner& run);

// Asks which install to use, the one whose game folder is folderInUse picked
// at first; empty when cancelled. The list holds every install found. Keeps
// nothing: the caller keeps the answer (services.chooseGameInstall) once it
// may switch.
std::optional<GameInstall> pickGameInstall(WindowsServices& services,
                                           const InstallChooserRunner& run, QWidget* parent,
                                           const QString& folderInUse);
