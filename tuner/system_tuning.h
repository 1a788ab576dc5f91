#pragma once

#include <QWidget>

class ButtonTabs;
class NumberField;
class QAbstractButton;
class QLineEdit;
class RichListBox;
class WindowsServices;

// Page 1 of the options window: disk-cache figures from system.ini beside
// recommendations from the installed memory, the Startup folder's programs,
// and starts of the system's disk tools. Nothing here writes system.ini or
// the registry.
class SystemTuningPage : public QWidget {
    Q_OBJECT
public:
    explicit SystemTuningPage(WindowsServices& services, QWidget* parent = nullptr);

    // The reads done while the options window is being created.
    void readSystemSettings();

    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void SpeedButton9Click();

    // Image indexes of FileListBox1's rows.
    enum FileImage { ProgramImage = 0, DocumentImage = 1 };

private:
    QWidget* buildHardDiskTab();
    QWidget* buildAutorunProgramsTab();
    QWidget* buildAutorunServicesTab();
    QWidget* buildVirtualMemoryTab();
    void setKeyboardOrder();
    void connectHandlers();
    void listStartupFolder();

    WindowsServices& services_;

    ButtonTabs* pcSystem = nullptr;
    ButtonTabs* pcRam = nullptr;

    QAbstractButton* SpeedButton4 = nullptr;
    QAbstractButton* SpeedButton5 = nullptr;
    QAbstractButton* SpeedButton6 = nullptr;
    QAbstractButton* SpeedButton8 = nullptr;
    QAbstractButton* SpeedButton9 = nullptr;

    NumberField* seChunk = nullptr;
    NumberField* seMaxCache = nullptr;
    NumberField* seMinCache = nullptr;
    QLineEdit* txtChunk = nullptr;
    QLineEdit* txtMaxCache = nullptr;
    QLineEdit* txtMinCache = nullptr;

    RichListBox* FileListBox1 = nullptr;

    // The figures as read, for "Restore previous".
    int readChunk_ = 0;
    int readMaxCache_ = 0;
    int readMinCache_ = 0;
    QString startupFolder_;
};
