#pragma once

#include "keymap_working_copy.h"

#include <functional>
#include <memory>
#include <QWidget>

class Form2;
class QComboBox;
class QFrame;
class QHeaderView;
class QLabel;
class QModelIndex;
class QPainter;
class QStandardItemModel;
class QStyleOptionViewItem;
class RichListBox;
class ToolbarButton;
class WindowsServices;

// Shows the hotkey dialog and returns its result (QDialog::Accepted or not).
// The program runs it modally; tests script the dialog instead.
using HotkeyDialogRunner = std::function<int(Form2&)>;
int runHotkeyDialogModally(Form2& dialog);

// "GRV Keymap Editor": the bindings of one section of the working copy, with
// commands to add, change, delete, get help and save.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1(WindowsServices& services, HotkeyDialogRunner runHotkeyDialog, QWidget* parent = nullptr);
    ~Form1() override;

    void FormCreate();
    // Disposes of the previous hotkey dialog and makes a fresh one.
    Form2& createHotkeyDialog();
    Form2* hotkeyDialog() const { return dialog_.get(); }
    KeymapWorkingCopy& keymap() { return keymap_; }

    void LoadSection();
    void cmbSectionsChange();
    void Header1Sizing();
    bool lstHotkeysDrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index);
    void ToolbarButton972Click();
    void ToolbarButton973Click();
    void ToolbarButton974Click();
    void ToolbarButton975Click();
    void ToolbarButton971Click();
    void FormDestroy();

    QLabel* imgIcon;
    QLabel* lblTitle;
    QLabel* lblCredit;
    QFrame* Bevel1;
    QLabel* lblSection;
    QComboBox* cmbSections;
    QLabel* lblNoSections;
    QHeaderView* Header1;
    RichListBox* lstHotkeys;
    ToolbarButton* ToolbarButton972;
    ToolbarButton* ToolbarButton973;
    ToolbarButton* ToolbarButton974;
    ToolbarButton* ToolbarButton975;
    ToolbarButton* ToolbarButton971;

    static QString deletePrompt(const QString& hotkey, const QString& action);

private:
    void buildTitle();
    void buildBindings();
    void buildToolbar();
    int selectedRow() const;
    void showWhetherSectionsExist();

    WindowsServices& services_;
    HotkeyDialogRunner runHotkeyDialog_;
    KeymapWorkingCopy keymap_;
    std::unique_ptr<Form2> dialog_;
    QStandardItemModel* headerModel_;
    bool destroyed_ = false;
};
