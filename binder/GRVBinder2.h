#pragma once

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
    // modify mode also preselects the binding's action and moves the action
    // panel over the hotkey part.
    void selectDefaults();
    void enterModifyMode(const QString& currentAction);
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

    QLabel* Label1;
    QPushButton* btnShift;
    QPushButton* btnCtrl;
    QPushButton* btnAlt;
    QListWidget* ListBox1;
    QLabel* StaticText1;
    QWidget* Panel1;
    QLabel* Label2;
    QPushButton* BitBtn1;
    RichListBox* lstHotkeys;
    QPushButton* Button1;
    QPushButton* Button2;
    QMenu* PopupMenu1;

    static inline const QString selectActionMessage = QStringLiteral("Select an action.");
    static inline const QString inUseMessage =
        QStringLiteral("Hotkey already in use. Choose another one or delete the previous");
    static inline const QString unstorableMessage =
        QStringLiteral("This hotkey cannot be stored in a keymap file. Choose another one");

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitModifyHeight();
    void buildHotkeyPart();
    void buildActionPanel();
    void buildGroupMenu();
    int selectedActionRow() const;
    // A key line cannot start with ";" (a comment) nor hold "=" in its name.
    static bool storableInKeymap(const QString& hotkey);

    WindowsServices& services_;
    KeymapWorkingCopy& keymap_;
    int mode_ = AddMode;
};
