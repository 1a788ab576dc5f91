#pragma once

#include <QWidget>

class WindowsServices;

// Page 1 of the options window: disk-cache figures from system.ini beside
// recommendations from the installed memory, the Startup folder's programs,
// and starts of the system's disk tools.
class SystemTuningPage : public QWidget {
    Q_OBJECT
public:
    explicit SystemTuningPage(WindowsServices& services, QWidget* parent = nullptr);

    // The reads done while the options window is being created.
    void readSystemSettings();

private:
    WindowsServices& services_;
};
