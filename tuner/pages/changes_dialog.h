// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

class QListWidget;
class QPushButton;
class SaveView;
class WindowsServices;

// A control whose value a save would write differently from options.ini as
// it is on disk now.
struct OptionChange {
    int index = 0;         // position in the catalogue
    QStringList fileTexts; // what the control would save after loading the file
    QString line;          // "Caption: old → new"
};

// Per catalogue entry, what its control would save after loading the file at
// optionsPath through the load's own rules (a missing file or key reads as
// the game's default, as a load reads it).
std::vector<QStringList> fileValues(const QString& optionsPath);
// The saved entries whose controls in view differ from fileValues.
std::vector<OptionChange> changesAgainstFile(const SaveView& view, const QString& optionsPath);

// "Changes…": the list of what a save would change, from which the player
// undoes one line at a time (its control takes the file's value again).
class ChangesDialog : public QDialog {
    Q_OBJECT
public:
    // optionsPath: options.ini of the folder a save would write to, asked
    // anew at every refresh. afterUndo runs with the catalogue position of the
    // control an undo set (the window runs the rasterizer rule for entry 1).
    ChangesDialog(WindowsServices& services, SaveView& view, std::function<QString()> optionsPath,
                  std::function<void(int)> afterUndo, QWidget* parent);

    // Reads the file again and lists the changes, keeping the line chosen.
    void refresh();
    void btnUndoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowsServices& services_;
    SaveView& view_;
    std::function<QString()> optionsPath_;
    std::function<void(int)> afterUndo_;
    std::vector<OptionChange> changes_;

    QListWidget* lstChanges = nullptr;
    QPushButton* btnUndo = nullptr;  // undoes the chosen line
    QPushButton* btnClose = nullptr; // closes the list
};
