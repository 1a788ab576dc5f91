// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/handler_gate.h"

#include <functional>
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class WindowsServices;

// "Save preset": which video pages to save, the preset's name and the author's
// notes. It checks what the player typed and hands the rest to its saver;
// when the saver has written the preset the window closes (accepted).
class frmSavePreset : public QDialog {
    Q_OBJECT
public:
    // Writes the preset; false keeps the window open. Messages it shows are
    // owned by the window given.
    using Saver = std::function<bool(QWidget* owner, const QString& name, const QStringList& pages,
                                     const QStringList& notes)>;

    frmSavePreset(WindowsServices& services, Saver saver, QWidget* parent = nullptr);

    // The window as "Save..." shows it: every page checked, name and notes empty.
    void reset();

    void SaveButtonClick();
    void CancelButtonClick();

    QStringList checkedPages() const;
    // The name as it is stored: blanks at the ends dropped, inner runs made one.
    QString presetName() const;
    QStringList noteLines() const;

private:
    WindowsServices& services_;
    Saver saver_;
    // A screen reader can press the window's buttons while a box of Save is up.
    HandlerGate gate_;

    QList<QCheckBox*> pages_;
    QLineEdit* txtPresetName = nullptr;
    QPlainTextEdit* memNotes = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// Shows the window modally without blocking: "Save..." returns at once and the
// window's own buttons finish the work. Tests pass their own runner.
using PresetWindowRunner = std::function<void(frmSavePreset&)>;
void showPresetWindowModally(frmSavePreset& window);
