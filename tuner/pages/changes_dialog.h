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
    QStringList fileTexts; // what leaves the file as it is (see fileTexts)
    QString line;          // "Caption: old → new"
};

// Per catalogue entry, the texts a save would have to write to leave the file
// at optionsPath as it is: the text of each key it writes, or for a key the
// file lacks what a load gives (the game's default, or the key the load reads
// in its place), so that adding it changes no value. Empty for an entry that
// is not saved.
std::vector<QStringList> fileTexts(const QString& optionsPath);
// The saved entries whose controls in view differ from fileTexts: every line
// a save would rewrite.
std::vector<OptionChange> changesAgainstFile(const SaveView& view, const QString& optionsPath);

// "Changes…": the list of what a save would change, from which the player
// undoes one line at a time (its control takes the file's value again).
class ChangesDialog : public QDialog {
    Q_OBJECT
public:
    // optionsPath: options.ini of the folder a save would write to, asked
    // anew at every refresh. An undo of the rasterizer runs rasterizerRule,
    // as a load does; afterUndo runs after every undo.
    ChangesDialog(WindowsServices& services, SaveView& view, std::function<QString()> optionsPath,
                  std::function<void()> rasterizerRule, std::function<void()> afterUndo,
                  QWidget* parent);

    // Reads the file again and lists the changes, keeping the line chosen.
    void refresh();
    void btnUndoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowsServices& services_;
    SaveView& view_;
    std::function<QString()> optionsPath_;
    std::function<void()> rasterizerRule_;
    std::function<void()> afterUndo_;
    std::vector<OptionChange> changes_;

    QListWidget* lstChanges = nullptr;
    QPushButton* btnUndo = nullptr;  // undoes the chosen line
    QPushButton* btnClose = nullptr; // closes the list
};
