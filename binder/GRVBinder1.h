#pragma once

#include "handler_gate.h"
#include "keymap_working_copy.h"

#include <functional>
#include <QPointer>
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
    Form2* hotkeyDialog() const;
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
    // Whether the window may close: with unsaved changes the user chooses to
    // save them first, to drop them, or to stay.
    bool FormCloseQuery();
    // The desktop session is ending: false asks it not to. mayAskUser is
    // asked only when there are changes; without leave to ask the user, they
    // stay unsaved, as on any close without asking.
    bool sessionMayEnd(const std::function<bool()>& mayAskUser);
    void FormDestroy();

    QLabel* imgIcon;
    QLabel* lblTitle;
    QLabel* lblCredit;
    QFrame* Bevel1; // the line under the title
    QLabel* lblSection;
    QComboBox* cmbSections;
    QLabel* lblProblem;    // why there is nothing to edit, over the empty list
    QLabel* lblGameKeymap; // the keymap the game reads, when not default.kmp
    QHeaderView* Header1;  // "Hotkey" and "Action" over lstHotkeys
    RichListBox* lstHotkeys;
    ToolbarButton* ToolbarButton972; // "Add new"
    ToolbarButton* ToolbarButton973; // "Modify action"
    ToolbarButton* ToolbarButton974; // delete the selected binding
    ToolbarButton* ToolbarButton975; // help
    ToolbarButton* ToolbarButton971; // "Save & exit"

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTitle();
    void buildBindings();
    void buildToolbar();
    void fillSections();
    void showWhatCanBeDone();
    void restoreShownSection();
    void showKeymapTheGameUses();
    // Save & exit, and the Yes of the close question: whether it saved.
    bool saveAndExit();

    WindowsServices& services_;
    HotkeyDialogRunner runHotkeyDialog_;
    KeymapWorkingCopy keymap_;
    HandlerGate gate_;
    QPointer<Form2> dialog_;
    QStandardItemModel* headerModel_;
    int shownSection_ = -1;
    bool destroyed_ = false;
};
