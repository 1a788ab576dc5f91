// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class LinkLabel;
class QLabel;
class QLineEdit;
class QToolButton;

// Page 0 of the options window, "Configuration": the game's folder, the
// warning when it holds no options.ini, the backup button, and the about
// group with its links and the licence. The window wires its controls.
class ConfigurationPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfigurationPage(QWidget* parent);

    QLineEdit* txtPath = nullptr;
    QToolButton* SpeedButton1 = nullptr; // folder picker for txtPath
    QToolButton* chooseInstallButton = nullptr;
    QLabel* Label54 = nullptr;           // red warning: no options.ini in the folder
    QLabel* lblNewOptions = nullptr;     // beside it: a save creates options.ini
    QToolButton* SpeedButton2 = nullptr; // "Backup INI file": a dated copy
    LinkLabel* Label22 = nullptr;        // the web address
    LinkLabel* Label59 = nullptr;        // the e-mail address of page 0
};
