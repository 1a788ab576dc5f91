// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/windows_services.h"

#include <QList>
#include <QWidget>

class ButtonTabs;
class NumberField;
class QAbstractButton;
class QLineEdit;
class RichListBox;
class HandlerGate;

// Page 1 of the options window: disk-cache figures from system.ini beside
// recommendations from the installed memory, the Startup folder's programs,
// and starts of the system's disk tools. Nothing here writes system.ini or
// the registry.
class SystemTuningPage : public QWidget {
    Q_OBJECT
public:
    // gate: the hosting window's, so that no button of the page runs while a
    // box of the window is up, nor the other way round.
    SystemTuningPage(WindowsServices& services, HandlerGate& gate, QWidget* parent = nullptr);
    ~SystemTuningPage() override;

    // The reads done while the options window is being created.
    void readSystemSettings();

    void SpeedButton4Click() { runScandisk(); }
    void SpeedButton5Click() { runDefrag(); }
    void SpeedButton6Click() { restoreReadCacheValues(); }
    void SpeedButton8Click() { deleteStartupItem(); }
    void SpeedButton9Click() { openSystemProperties(); }

    // Image indexes of FileListBox1's rows.
    enum FileImage { ProgramImage = 0, DocumentImage = 1 };

private:
    void runScandisk();
    void runDefrag();
    // Puts back the cache figures as system.ini gave them.
    void restoreReadCacheValues();
    // Deletes the selected file of the Startup folder, or stops the selected
    // program of a Run key from starting.
    void deleteStartupItem();
    void openSystemProperties();
    QWidget* buildHardDiskTab();
    QWidget* buildAutorunProgramsTab();
    QWidget* buildAutorunServicesTab();
    QWidget* buildVirtualMemoryTab();
    void setKeyboardOrder();
    void connectHandlers();
    void listStartupFolder();

    WindowsServices& services_;
    HandlerGate& gate_;

    ButtonTabs* systemTabs_ = nullptr; // "Hard disk" and "RAM" (objectName pcSystem)
    ButtonTabs* ramTabs_ = nullptr;    // the three tabs of "RAM" (objectName pcRam)

    QAbstractButton* SpeedButton4 = nullptr; // "Launch Scandisk"
    QAbstractButton* SpeedButton5 = nullptr; // "Launch Defrag"
    QAbstractButton* SpeedButton6 = nullptr; // "Restore previous": the figures as read
    QAbstractButton* SpeedButton8 = nullptr; // "Delete": the selected Startup file
    QAbstractButton* SpeedButton9 = nullptr; // "Open Control panel"

    NumberField* seChunk = nullptr;
    NumberField* seMaxCache = nullptr;
    NumberField* seMinCache = nullptr;
    QLineEdit* txtChunk = nullptr;
    QLineEdit* txtMaxCache = nullptr;
    QLineEdit* txtMinCache = nullptr;

    RichListBox* FileListBox1 = nullptr; // the Startup folder's files, then the Run keys' programs

    // The figures as read, for "Restore previous".
    int readChunk_ = 0;
    int readMaxCache_ = 0;
    int readMinCache_ = 0;
    QString startupFolder_;
    // The rows after the Startup folder's files, in their order.
    QList<WindowsServices::LoginProgram> loginPrograms_;
    int startupFileCount_ = 0;
};
