// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "binding_finder.h"

#include "services/handler_gate.h"

#include <optional>
#include <QDialog>

class HotkeyComposer;
class KeymapWorkingCopy;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class WindowsServices;

namespace binder {

// "Find key": what a hotkey does, or which bindings have an action, in every
// section. The hotkey is composed as in the hotkey dialog; a binding chosen
// here is shown in the editor. A fresh window is made for every use.
class Form3 : public QDialog {
    Q_OBJECT
public:
    Form3(WindowsServices& services, KeymapWorkingCopy& keymap, QWidget* parent = nullptr);
    ~Form3() override;

    // The binding chosen, once the window has closed with Show.
    const std::optional<FoundBinding>& chosen() const { return chosen_; }

    void searchByHotkey();
    void searchByAction();
    void Button1Click();
    void lstFoundChoose();

    QLabel* Label1; // "Press a hotkey : "
    QPushButton* btnShift;
    QPushButton* btnCtrl;
    QPushButton* btnAlt;
    QListWidget* ListBox1; // the key names, as in the hotkey dialog
    QLabel* Label2;        // "Or type part of an action : "
    QLineEdit* txtAction;
    QLabel* lblFound;      // what the list below holds
    QListWidget* lstFound; // "[Section] hotkey = action", every match
    QPushButton* Button1;  // "Show": the chosen binding, in the editor
    QPushButton* Button2;  // "Close"

private:
    void showFound(const QList<qsizetype>& found, const QString& what);

    WindowsServices& services_;
    HandlerGate gate_;
    HotkeyComposer* composer_;
    BindingFinder finder_;
    QList<qsizetype> found_;
    std::optional<FoundBinding> chosen_;
};
} // namespace binder
