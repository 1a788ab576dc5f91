#pragma once

#include "handler_gate.h"

#include <QDialog>

class KeymapWorkingCopy;
class QAction;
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
    void enterModifyMode(const QString& hotkey, const QString& currentAction);
    int mode() const { return mode_; }

    // The results once the dialog has closed with OK.
    QString GetShortcut() const;
    QString chosenAction() const;

    void updatePreview();
    void BitBtn1Click();
    void Cheating1Click(QAction* item);
    void Button1Click();
    void Button2Click();

    // Header rows: grey, "+ NAME" in white bold; action rows are left to the list.
    static bool drawHeaderRow(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index);

    QLabel* Label1; // "Choose hotkey : "
    QPushButton* btnShift;
    QPushButton* btnCtrl;
    QPushButton* btnAlt;
    QListWidget* ListBox1; // the key names, in five columns
    QLabel* StaticText1;   // the preview of the hotkey name
    QLabel* lblConflict;   // add mode: whether the previewed hotkey is free
    QWidget* Panel1;       // the action part; covers the hotkey part in modify mode
    QLabel* Label2;        // "Choose action : "
    QPushButton* BitBtn1;  // "Groups": opens PopupMenu1
    RichListBox* lstHotkeys;
    QLabel* lblHotkey;    // modify mode: the hotkey whose action is changed
    QPushButton* Button1; // OK
    QPushButton* Button2; // Cancel
    QMenu* PopupMenu1;    // the group names

private:
    void fitModifyHeight();
    void buildHotkeyPart();
    void buildActionPanel();
    void buildGroupMenu();
    void showConflict(const QString& hotkey);
    void showConflictText(const QString& text);
    // A key line cannot start with ";" (a comment) nor hold "=" in its name.
    static bool storableInKeymap(const QString& hotkey);

    WindowsServices& services_;
    KeymapWorkingCopy& keymap_;
    HandlerGate gate_;
    int mode_ = AddMode;
};
