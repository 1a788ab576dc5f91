// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/autostart_entry.h"
#include "services/handler_gate.h"

#include <optional>
#include <QDialog>
#include <QString>

class EtchedLine;
class ProfileFile;
class QLabel;
class QPushButton;
class SettingsStore;
class WindowsServices;

namespace launch {

class StartRole;

// The starter's window, made once a start is told not to be the login's
// (StartRole): it arms the next login and keeps the game folder.
class Form1 : public QDialog {
    Q_OBJECT
public:
    // Both stores are opened by the program before the window and outlive it.
    Form1(WindowsServices& services, SettingsStore& settings, ProfileFile& systemIni,
          QWidget* parent = nullptr);

    // Runs FormCreate through the default error handler, as the program does
    // right after constructing the window, with what the start found.
    void create(const StartRole& start);

    void FormCreate(const StartRole& start);
    void BitBtn1Click() { armGameStart(); }
    void BitBtn2Click() { chooseGameFolder(); }
    void BitBtn3Click() { showHelp(); }

    const QString& folderText() const { return folder_; }

    QLabel* Image1;       // the 41 x 41 program icon
    QLabel* Label1;       // the title "Gravenmoor Starter " in bold blue
    QLabel* Label2;       // the credit line
    QLabel* Label3;       // the notice line
    EtchedLine* Bevel1;   // the bevel line under the texts
    QPushButton* BitBtn1; // "Start Gravenmoor": arms the shell swap, offers the restart
    QPushButton* BitBtn2; // "Set GRV folder": picks and stores the game folder
    QPushButton* BitBtn3; // "Help": opens GRVLaunchHelp.htm

private:
    // Makes the next login start the game instead of the desktop shell.
    void armGameStart();
    void chooseGameFolder();
    void showHelp();
    void buildControls();
    // Refuses a start that would find no gm.exe at the login.
    static void checkGameThere(const QString& gameFolder);
    // Puts the normal shell back where the entry replaced had armed another
    // Windows (before, running armedBefore), telling what it cannot do.
    void disarmElsewhere(const std::optional<AutostartEntry::ArmedPlace>& before,
                         const QString& armedBefore, const QString& windowsNow);
    AutostartEntry::ArmedPlace placeToArm();
    // The game folder, else the prefix's drive C, else empty (the desktop).
    QString pickerFolder();
    void mentionStart();

    WindowsServices& services_;
    SettingsStore& settings_;
    ProfileFile& systemIni_;
    QString folder_;
    // Start and Set folder open a box or the picker; a screen reader can press
    // the buttons under it.
    HandlerGate gate_;
};
} // namespace launch
