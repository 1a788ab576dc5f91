// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/autostart_entry.h"

#include <memory>
#include <optional>
#include <QString>

class ProfileFile;
class SettingsStore;
class WindowsServices;

namespace launch {

// What a start of the starter is, told before any window. The same program
// runs in two roles, told apart by the shell value of [boot] in system.ini:
// armed (or any other shell) means it was started as the shell (on Linux, by
// the desktop session's autostart entry that arming also writes), so it puts
// the normal shell back, removes the entry, starts the game and ends; the
// normal shell means the window opens, once an entry left behind by an undo
// by hand is removed. The system.ini and game folder are the ones the entry
// says it armed, when it says so.
class StartRole {
public:
    // Both stores are opened by the program before this and outlive it.
    StartRole(WindowsServices& services, SettingsStore& settings, ProfileFile& systemIni);

    // Tells the role and does its work, through the default error handler;
    // the program asks it once, before any window. True when this run was
    // the login's and has asked for the end, the game started.
    bool run();

    // The game folder the window starts with: the stored one, else the
    // registry's.
    const QString& folderText() const { return folder_; }
    // Whether the run went through as a start of the window's: after an
    // error the window keeps "Start Gravenmoor" off.
    bool finished() const { return finished_; }

private:
    void decide();
    // Whether a run that finds this shell value starts the game: anything but
    // the normal shell, unless it names this program and no entry armed it.
    bool takesLoginRole(const QString& shell);
    // Removes the starter's own entry, reporting what it cannot remove.
    void removeEntry();
    // The system.ini the entry says it armed (opened into opened when it is
    // not the one found), else the one found; an armed place that is gone is
    // reported, forgotten and its entry removed.
    ProfileFile& armedSystemIni(std::optional<AutostartEntry::ArmedPlace>& armed,
                                std::unique_ptr<ProfileFile>& opened);

    WindowsServices& services_;
    SettingsStore& settings_;
    ProfileFile& systemIni_;
    QString folder_;
    bool finished_ = false;
};

} // namespace launch
