// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keymap_working_copy.h"

#include "services/handler_gate.h"

#include <functional>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QFrame;
class QHeaderView;
class QLabel;
class QModelIndex;
class QPainter;
class QShortcut;
class QStandardItemModel;
class QStyleOptionViewItem;
class RichListBox;
class ToolbarButton;
class WindowsServices;

namespace binder {

class Form2;
class Form3;

// Shows the hotkey dialog and returns its result (QDialog::Accepted or not).
// The program runs it modally; tests script the dialog instead.
using HotkeyDialogRunner = std::function<int(Form2&)>;
int runHotkeyDialogModally(Form2& dialog);
// The same for the finder window.
using KeyFinderRunner = std::function<int(Form3&)>;
int runKeyFinderModally(Form3& finder);

// "GRV Keymap Editor": the bindings of one section of the working copy, with
// commands to add, change, delete, get help and save.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1(WindowsServices& services, HotkeyDialogRunner runHotkeyDialog, QWidget* parent = nullptr);
    ~Form1() override;

    void FormCreate();
    // Disposes of the previous hotkey dialog and makes a fresh one, as each
    // add or modify does.
    Form2& createHotkeyDialog();
    // The dialog last made; none before the first add or modify.
    Form2* hotkeyDialog() const;
    KeymapWorkingCopy& keymap() { return keymap_; }
    // How the finder is shown; modally unless a test scripts it.
    void setKeyFinderRunner(KeyFinderRunner runKeyFinder);

    void LoadSection();
    void cmbSectionsChange();
    void Header1Sizing();
    bool lstHotkeysDrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index);
    void ToolbarButton972Click() { addBinding(); }
    void ToolbarButton973Click() { modifyBinding(); }
    void ToolbarButton974Click() { deleteBinding(); }
    void ToolbarButton975Click() { showHelp(); }
    void ToolbarButton971Click() { saveAndExit(); }
    void ToolbarButton976Click() { undoLastEdit(); }
    void ToolbarButton977Click() { findKey(); }
    // Shows the section and selects the row of the hotkey in it.
    void showBinding(const QString& section, const QString& hotkey);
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
    ToolbarButton* ToolbarButton976; // "Undo", also Ctrl+Z
    ToolbarButton* ToolbarButton977; // "Find key…", beside the section chooser

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Asks for a hotkey and an action and binds them in the shown section.
    void addBinding();
    // Gives the selected hotkey another action.
    void modifyBinding();
    void deleteBinding();
    void undoLastEdit();
    // Finds a hotkey in every section and shows where it is bound.
    void findKey();
    void showHelp();
    void buildTitle();
    void buildBindings();
    void buildToolbar();
    void fillSections();
    void showWhatCanBeDone();
    void restoreShownSection();
    // A row's action, shown beside its hotkey and read with it.
    void setRowAction(int row, const QString& action);
    void buildUndo();
    void buildFindKey();
    void placeFindKey();
    // What the finder's button takes of the chooser's row.
    static constexpr int findKeyRoom = 86;

    // An edit as undo puts it back: the working copy's bytes, and the rows of
    // the hotkeys it touched in the section it was made in, each as it was
    // (its text and place; no place when the section had no such row); and
    // what the undo tells it put back.
    struct Edit {
        ByteSplice bytes;
        QString section;
        QList<QPair<QString, int>> rows;
        QString undone;
    };
    // Runs edit on the working copy and keeps it for undo; an edit that
    // raises is not kept.
    void recordEdit(const QString& section, const QStringList& hotkeys, const QString& undone,
                    const std::function<void()>& edit);
    void putRowsBack(const Edit& edit);
    void showUndo();
    int rowOfHotkey(const QString& hotkey) const;
    void removeRowsOf(const QString& hotkey);
    void showKeymapTheGameUses();
    // Save & exit, and the Yes of the close question: whether it saved.
    bool saveAndExit();

    WindowsServices& services_;
    HotkeyDialogRunner runHotkeyDialog_;
    KeymapWorkingCopy keymap_;
    HandlerGate gate_;
    QPointer<Form2> dialog_;
    KeyFinderRunner runKeyFinder_;
    QList<Edit> edits_;
    QShortcut* nothingToUndo_ = nullptr; // Ctrl+Z while the Undo button is off
    QStandardItemModel* headerModel_;
    int shownSection_ = -1;
    bool destroyed_ = false;
};
} // namespace binder
