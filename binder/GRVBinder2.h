// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/handler_gate.h"

#include "keymap_working_copy.h"

#include <optional>
#include <QDialog>

class HotkeyComposer;
class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QModelIndex;
class QPainter;
class QPushButton;
class QStyleOptionViewItem;
class QWidget;
class RichListBox;
class WindowsServices;

namespace binder {

// "Add / modify hotkey": composes a hotkey from modifier toggles and one key
// and picks the action bound to it. A fresh dialog is made for every use.
class Form2 : public QDialog {
    Q_OBJECT
public:
    enum Mode { AddMode = 0, ModifyMode = 1 };

    Form2(WindowsServices& services, KeymapWorkingCopy& keymap, QWidget* parent = nullptr);

    // The caller's preparation: key "A" and toggle_movement_speed selected;
    // modify mode also preselects the binding's action, shows its hotkey and
    // moves the action panel over the hotkey part.
    void selectDefaults();
    // Add mode: the first action of the group headed by headerRow, the header
    // shown as the top row; with no group (-1), the first header row, so
    // that no action of a group foreign to the section is taken by an OK.
    void selectActionOfGroup(int headerRow);
    void enterModifyMode(const QString& hotkey, const QString& currentAction);
    int mode() const { return mode_; }

    // The results once the dialog has closed with OK.
    QString GetShortcut() const;
    QString chosenAction() const;
    // Set when the dialog closed by taking the hotkey from another binding:
    // that binding, which the caller removes as it adds the new one.
    const std::optional<BoundAt>& takenFrom() const { return takenFrom_; }

    void updatePreview();
    void BitBtn1Click() { openActionMenu(); }
    void Cheating1Click(QAction* item);
    void Button1Click() { acceptHotkey(); }
    void Button2Click();
    void Button3Click() { takeHotkey(); }
    void showFreeKeys();

    // Header rows: grey, "+ NAME" in white bold; action rows are left to the list.
    static bool drawHeaderRow(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index);

    QLabel* Label1; // "Choose hotkey : "
    QPushButton* btnShift;
    QPushButton* btnCtrl;
    QPushButton* btnAlt;
    QListWidget* ListBox1;  // the key names, in five columns
    QLabel* StaticText1;    // the preview of the hotkey name
    QLabel* lblConflict;    // add mode: whether the previewed hotkey is free
    QPushButton* Button3;   // "Take it": beside the conflict line while the hotkey is in use
    QCheckBox* chkFreeKeys; // "Free keys only"
    QWidget* Panel1;        // the action part; covers the hotkey part in modify mode
    QLabel* Label2;         // "Choose action : "
    QPushButton* BitBtn1;   // "Groups": opens PopupMenu1
    RichListBox* lstHotkeys;
    QLabel* lblHotkey;    // modify mode: the hotkey whose action is changed
    QPushButton* Button1; // OK
    QPushButton* Button2; // Cancel
    QMenu* PopupMenu1;    // the group names

private:
    // Opens the menu of action groups under its button.
    void openActionMenu();
    // Ends the dialog with the hotkey composed, unless it cannot be stored or
    // is bound already.
    void acceptHotkey();
    // Takes the hotkey from the action holding it, once the player agrees.
    void takeHotkey();
    void fitModifyHeight();
    void buildHotkeyPart();
    void buildActionPanel();
    void buildGroupMenu();
    void showConflict(const QString& hotkey);
    void tellComposed(const QString& hotkey);
    void showConflictText(const QString& text);
    void buildTakeAndFreeKeys();
    // Steps 1 and 2 of OK: false, having said why, when no action is chosen.
    bool actionChosen();
    // A key line cannot start with ";" (a comment) nor hold "=" in its name.
    static bool storableInKeymap(const QString& hotkey);

    WindowsServices& services_;
    KeymapWorkingCopy& keymap_;
    HandlerGate gate_;
    HotkeyComposer* composer_;
    int mode_ = AddMode;
    int toldKeyRow_ = -1; // the key read with the composed hotkey
    std::optional<BoundAt> takenFrom_;
};
} // namespace binder
