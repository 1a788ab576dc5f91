// SPDX-License-Identifier: GPL-3.0-or-later
#include "GRVBinder1.h"

#include "game_keymap.h"
#include "GRVBinder2.h"
#include "hotkey_catalogue.h"

#include "profile/app_error.h"
#include "services/error_handler.h"
#include "services/windows_services.h"
#include "widgets/form_helpers.h"
#include "widgets/list_selection.h"
#include "widgets/rich_list_box.h"
#include "widgets/screen_reader_support.h"
#include "widgets/svg_images.h"
#include "widgets/toolbar_button.h"
#include "widgets/window_gate.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>

namespace binder {

namespace {

// Sizes are in pixels. The list runs from 9 to 9 + 457 = 466, which leaves the same margin of 9
// before the window's right edge at 475.
constexpr int clientWidth = 475;
constexpr int clientHeight = 290;
constexpr int listLeft = 9;
constexpr int listWidth = 457;
constexpr int listHeight = 145;
constexpr int rowHeight = 18;
constexpr int hotkeyColumnWidth = 100;
constexpr int buttonHeight = 22;
constexpr int sectionLeft = 60;
constexpr int sectionWidth = 200;

// In the language installed, which a constant would miss.
QString savedMessage() {
    return QCoreApplication::translate("binder::Form1",
                                       "GRV Keymap settings saved ok on file : default.kmp");
}
// In the language installed, which a constant would miss.
QString saveChangesQuestion() {
    return QCoreApplication::translate("binder::Form1", "Save the changes to default.kmp?");
}
// In the language installed, which a constant would miss.
QString noSectionsMessage() {
    return QCoreApplication::translate("binder::Form1", "The keymap has no sections.");
}
// How often a save asks again about what another program wrote meanwhile.
constexpr int saveAttempts = 5;
// In the language installed, which a constant would miss.
QString changedQuestion() {
    return QCoreApplication::translate("binder::Form1",
                                       "default.kmp was changed by another program since "
                                       "this editor opened it. Replace it with your keymap?");
}

// What an undo of an edit says it put back.
QString backTo(const QString& hotkey, const QString& action, const QString& section) {
    // The three values are filled in by one call of arg, so a percent sign with a digit inside a
    // hotkey or action is not taken for a placeholder. The action is trimmed because callers pass
    // it as the list displays it.
    return QCoreApplication::translate("binder::Form1", "%1 back to %2 in [%3]")
        .arg(hotkey, action.trimmed(), section);
}

// Hotkey and action are appended after translation, not substituted, so translators see only the
// question and the values appear exactly as given.
QString deletePrompt(const QString& hotkey, const QString& action) {
    return QCoreApplication::translate("binder::Form1",
                                       "Do you really want to delete this keystroke?\r\n\r\n") +
           hotkey + QStringLiteral("\r\n") + action;
}

} // namespace

// Form1 takes its runner as a constructor argument and looks only at the code it returns: any
// result other than QDialog::Accepted counts as a cancelled edit.
int runHotkeyDialogModally(Form2& dialog) {
    return dialog.exec();
}

// Builds the controls but reads no keymap: the sections and bindings come with FormCreate, which
// has to be called afterwards. The build methods come first because showWhatCanBeDone and the tab
// order below use the controls as already made.
Form1::Form1(WindowsServices& services, HotkeyDialogRunner runHotkeyDialog, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , services_(services)
    , runHotkeyDialog_(std::move(runHotkeyDialog))
    , keymap_(services)
    , gate_(services)
    , runKeyFinder_(runKeyFinderModally) {
    // No screen reader knows of the window before it shows; it learns of
    // every control then, so telling it of each one as it is made is waste.
    const QuietWhileMaking quiet;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("GRV Keymap Editor"));
    setWindowIcon(svgWindowIcon(QStringLiteral(":/binder/icons/grvbinder.svg")));
    setFormFont(*this, QStringLiteral("Tahoma"), 11);
    setFixedSize(clientWidth, clientHeight);
    buildTitle();
    buildBindings();
    buildToolbar();
    buildUndo();
    buildFindKey();
    // The section list is still empty here, so adding and modifying start disabled, and FormCreate
    // calls this again once the sections are in.
    showWhatCanBeDone();
    // Each call places its second control right after its first, so the chain works only in this
    // order. A new control has to be linked in between its two neighbours.
    setTabOrder(cmbSections, ToolbarButton977);
    setTabOrder(ToolbarButton977, Header1);
    setTabOrder(Header1, lstHotkeys);
    setTabOrder(lstHotkeys, ToolbarButton972);
    setTabOrder(ToolbarButton972, ToolbarButton973);
    setTabOrder(ToolbarButton973, ToolbarButton974);
    setTabOrder(ToolbarButton974, ToolbarButton976);
    setTabOrder(ToolbarButton976, ToolbarButton975);
    setTabOrder(ToolbarButton975, ToolbarButton971);
    centreOnScreen(*this);
    askBeforeSessionEnds(*this, [this](const std::function<bool()>& mayAskUser) {
        return sessionMayEnd(mayAskUser);
    });
}

// The dialog was given a reference to keymap_. Left to QWidget's own clean-up of children it would
// outlive that member, so it is deleted here, while the keymap still exists, and only then is the
// keymap closed.
Form1::~Form1() {
    delete dialog_;
    FormDestroy();
}

void Form1::buildTitle() {
    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setAccessibleName(tr("GRV Keymap Editor"));
    imgIcon->setGeometry(8, 6, 33, 33);
    imgIcon->setPixmap(svgPixmap(QStringLiteral(":/binder/icons/grvbinder.svg"), QSize(33, 33)));

    lblTitle = new QLabel(tr("Gravenmoor Keymap Editor"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblTitle->setGeometry(50, 8, 300, 14);

    lblCredit = new QLabel(tr("Free keymap tool for Gravenmoor players"), this);
    lblCredit->setObjectName(QStringLiteral("lblCredit"));
    lblCredit->setGeometry(50, 24, 300, 14);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(8, 44, clientWidth - 16, 2);
}

// The two columns are put together from separate widgets: Header1 holds the titles and the column
// width, lstHotkeys holds the rows, and lstHotkeysDrawItem reads the width from the header while
// painting.
void Form1::buildBindings() {
    lblSection = new QLabel(tr("Section : "), this);
    lblSection->setObjectName(QStringLiteral("lblSection"));
    lblSection->setGeometry(listLeft, 57, 50, 14);

    cmbSections = new QComboBox(this);
    cmbSections->setObjectName(QStringLiteral("cmbSections"));
    cmbSections->setEditable(false);
    cmbSections->setAccessibleName(tr("Section : "));
    lblSection->setBuddy(cmbSections);
    cmbSections->setGeometry(sectionLeft, 53, sectionWidth, 21);
    // A section chosen while a modal window is open is not loaded: the list
    // must keep showing the section the open dialog or box is about.
    connect(cmbSections, &QComboBox::activated, this, [this] {
        // The activated signal comes from a choice by the user, not from setCurrentIndex, and by
        // then the box already shows the new name. When the gate reports that the handler did not
        // run, the box has to be put back.
        if (!gate_.run([this] { cmbSectionsChange(); }))
            restoreShownSection();
    });

    // The model has no rows and serves only to give the header its two titles; the bindings
    // themselves are items of lstHotkeys.
    headerModel_ = new QStandardItemModel(0, 2, this);
    headerModel_->setHorizontalHeaderLabels({tr("Hotkey"), tr("Action")});
    Header1 = new QHeaderView(Qt::Horizontal, this);
    Header1->setObjectName(QStringLiteral("Header1"));
    Header1->setAccessibleName(tr("Hotkey, Action"));
    Header1->setModel(headerModel_);
    Header1->setFrameStyle(QFrame::NoFrame);
    Header1->setSectionsClickable(false);
    Header1->setSectionResizeMode(QHeaderView::Interactive);
    // Only the first column has a width of its own. The action column takes what is left: with the
    // starting width of 100 that is 457 - 100 = 357 pixels.
    Header1->setStretchLastSection(true);
    Header1->setGeometry(listLeft, 80, listWidth, 17);
    connect(Header1, &QHeaderView::sectionResized, this,
            guarded(services_, [this] { Header1Sizing(); }));

    lstHotkeys = new RichListBox(this);
    lstHotkeys->setObjectName(QStringLiteral("lstHotkeys"));
    lstHotkeys->setAccessibleName(tr("Hotkey, Action"));
    lstHotkeys->setGeometry(listLeft, 97, listWidth, listHeight);
    lstHotkeys->setItemHeight(rowHeight);
    lstHotkeys->setSelectionMode(QAbstractItemView::SingleSelection);
    lstHotkeys->setSelectionColor(palette().color(QPalette::Highlight));
    lstHotkeys->setBeforeDraw(
        [this](QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
            return lstHotkeysDrawItem(painter, option, index);
        });
    keepCurrentRowOnSelection(*lstHotkeys);
    // As players expect of a list of bindings: a double-click changes the action.
    connect(lstHotkeys, &QListWidget::itemDoubleClicked, this, gate_.wrap([this] {
        // A double-click arrives even when the button is disabled, so the button's state is
        // checked here to keep a keymap that cannot be edited from being changed this way.
        if (ToolbarButton973->isEnabled())
            ToolbarButton973Click();
    }));

    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    // The message lies over the list, 12 pixels in from each side: the list at 9, 97 with size 457
    // by 145 gives a label at 21, 109 with size 433 by 121.
    lblProblem->setGeometry(lstHotkeys->geometry().adjusted(12, 12, -12, -12));
    lblProblem->setAlignment(Qt::AlignCenter);
    lblProblem->setWordWrap(true);
    // Clicks and the wheel go through the label to the list beneath it.
    lblProblem->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblProblem->hide();

    // Has no text or place yet; showKeymapTheGameUses gives it both when there is something to
    // tell.
    lblGameKeymap = new QLabel(this);
    lblGameKeymap->setObjectName(QStringLiteral("lblGameKeymap"));
    lblGameKeymap->setWordWrap(true);
    lblGameKeymap->hide();
}

// Every handler connected here goes through gate_, so none starts while a dialog or box is open.
// createHotkeyDialog depends on that when it deletes the previous dialog.
void Form1::buildToolbar() {
    const int top = 254;
    auto makeButton = [this, top](const QString& name, const QString& caption,
                                  const QString& accessibleName, const QString& iconName, int left,
                                  int width) {
        auto* button = new ToolbarButton(this);
        setUpSpeedButton(*button, name, caption, accessibleName,
                         svgIcon(QStringLiteral(":/binder/icons/%1.svg").arg(iconName)));
        button->setGeometry(left, top, width, buttonHeight);
        return button;
    };
    ToolbarButton972 = makeButton(QStringLiteral("ToolbarButton972"), tr("Add new"), tr("Add new"),
                                  QStringLiteral("add"), listLeft, 80);
    ToolbarButton973 = makeButton(QStringLiteral("ToolbarButton973"), tr("Modify action"),
                                  tr("Modify action"), QStringLiteral("modify"), 93, 100);
    ToolbarButton974 = makeButton(QStringLiteral("ToolbarButton974"), QString(),
                                  tr("Delete hotkey"), QStringLiteral("delete"), 197, 26);
    ToolbarButton975 = makeButton(QStringLiteral("ToolbarButton975"), QString(), tr("Help"),
                                  QStringLiteral("help"), 291, 26);
    // The doubled ampersand in the caption draws as a single one instead of marking a shortcut
    // letter; the accessible name is plain text and has just one. The left edge is 9 + 457 - 90 =
    // 376, so the button ends level with the list.
    ToolbarButton971 =
        makeButton(QStringLiteral("ToolbarButton971"), tr("Save && exit"), tr("Save & exit"),
                   QStringLiteral("save"), listLeft + listWidth - 90, 90);

    connect(ToolbarButton972, &ToolbarButton::clicked, this,
            gate_.wrap([this] { ToolbarButton972Click(); }));
    connect(ToolbarButton973, &ToolbarButton::clicked, this,
            gate_.wrap([this] { ToolbarButton973Click(); }));
    connect(ToolbarButton974, &ToolbarButton::clicked, this,
            gate_.wrap([this] { ToolbarButton974Click(); }));
    connect(ToolbarButton975, &ToolbarButton::clicked, this,
            gate_.wrap([this] { ToolbarButton975Click(); }));
    connect(ToolbarButton971, &ToolbarButton::clicked, this,
            gate_.wrap([this] { ToolbarButton971Click(); }));
}

// Call once, after construction. The keymap has to be open before its sections are listed, and the
// sections listed before LoadSection, which loads whichever one the box shows. Filling the box
// does not trigger that load, so it is called explicitly at the end.
void Form1::FormCreate() {
    Header1->resizeSection(0, hotkeyColumnWidth);
    keymap_.Open();
    if (keymap_.state() == KeymapWorkingCopy::State::AlreadyOpen) {
        // No owner: there is no window yet, and none will be shown.
        services_.showMessage(nullptr, keymap_.problem());
        // A keymap that is already open elsewhere ends the start here, with the window left
        // unfilled.
        services_.terminate();
        return;
    }
    fillSections();
    showWhatCanBeDone();
    showKeymapTheGameUses();
    LoadSection();
}

// Meant to run once per window: each run that finds another keymap moves the controls down and
// enlarges the window again, on top of any earlier shift.
void Form1::showKeymapTheGameUses() {
    const QString other = otherKeymapTheGameUses(keymap_.gameFolder());
    if (other.isEmpty())
        return;
    lblGameKeymap->setText(
        tr("The game uses %1 (Current_Keymap in options.ini); this editor changes "
           "default.kmp.")
            .arg(other));
    // The line goes right above the list's header: all below it moves down
    // by the line's height, and the window grows by as much.
    constexpr int gap = 4;
    // The height depends on the wrapped text, so it can be asked for only after setText. With a
    // height of 28, for example, everything moves by 28 + 4 = 32: the header from 80 to 112, the
    // list from 97 to 129, and the window grows from 290 to 322.
    const int lineHeight = lblGameKeymap->heightForWidth(listWidth);
    const int top = Header1->y();
    // Only direct children are moved, because anything nested inside them moves along and would
    // otherwise shift twice. Child windows such as dialogs are left out, since their position is
    // on the screen and not within this window.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != lblGameKeymap && !child->isWindow() && child->y() >= top)
            child->move(child->x(), child->y() + lineHeight + gap);
    }
    lblGameKeymap->setGeometry(listLeft, top, listWidth, lineHeight);
    lblGameKeymap->show();
    setFixedSize(width(), height() + lineHeight + gap);
}

// Selects the first section, or none when the keymap has none. Signals are held back meanwhile, so
// the caller has to load the section's bindings itself.
void Form1::fillSections() {
    const QSignalBlocker block(cmbSections);
    cmbSections->clear();
    cmbSections->addItems(keymap_.sections());
    cmbSections->setCurrentIndex(cmbSections->count() > 0 ? 0 : -1);
    // Wide enough for the longest name, as far as the window allows.
    int longest = 0;
    for (int item = 0; item < cmbSections->count(); ++item)
        longest = qMax(longest,
                       cmbSections->fontMetrics().horizontalAdvance(cmbSections->itemText(item)));
    // The style adds the room for frame and arrow to the width of the text, which differs from one
    // style to another.
    QStyleOptionComboBox option;
    option.initFrom(cmbSections);
    option.frame = true;
    const int needed = cmbSections->style()
                           ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                              QSize(longest, cmbSections->height()), cmbSections)
                           .width();
    // This comes to 9 + 457 - 60 = 406 less findKeyRoom. A short name keeps the box at 200 and a
    // long one stops at this limit. qBound needs its limits in order, so findKeyRoom must not
    // exceed 206.
    const int widest = listLeft + listWidth - findKeyRoom - sectionLeft;
    cmbSections->resize(qBound(sectionWidth, needed, widest), cmbSections->height());
    placeFindKey();
}

// Each edit gets a new dialog, so no choice is carried over from the last one. It stays alive
// after closing, which lets the callers read its results; the reference is good until the next
// call.
Form2& Form1::createHotkeyDialog() {
    // Never under its own event loop: the handlers that get here do not run
    // while the dialog is open.
    delete dialog_;
    dialog_ = new Form2(services_, keymap_, this);
    return *dialog_;
}

Form2* Form1::hotkeyDialog() const {
    return dialog_;
}

// Brings the message over the list and the buttons in line with the keymap's state. A problem of
// the keymap's own takes precedence over the lack of sections.
void Form1::showWhatCanBeDone() {
    // With no section there is nowhere to store a binding.
    const bool editable = keymap_.editable();
    const bool hasSections = cmbSections->count() > 0;
    QString problem = keymap_.problem();
    if (problem.isEmpty() && !hasSections)
        problem = noSectionsMessage();
    lblProblem->setText(problem);
    lblProblem->setVisible(!problem.isEmpty());
    // The message is drawn by a separate label on top of the list, so it is also given to the list
    // itself, where a screen reader finds it on focus.
    lstHotkeys->setAccessibleDescription(problem);
    ToolbarButton972->setEnabled(editable && hasSections);
    ToolbarButton973->setEnabled(editable && hasSections);
    // Deleting needs no check for sections: without a selected row, deleteBinding does nothing.
    ToolbarButton974->setEnabled(editable);
    ToolbarButton971->setEnabled(editable);
    ToolbarButton977->setEnabled(editable && hasSections);
    showUndo();
}

void Form1::restoreShownSection() {
    const QSignalBlocker block(cmbSections);
    cmbSections->setCurrentIndex(shownSection_);
}

// Replaces all rows with the working copy's bindings for the section in the box, so edits not yet
// saved are shown as well.
void Form1::LoadSection() {
    // Remembered for restoreShownSection, which goes back to this index when a later choice is
    // refused.
    shownSection_ = cmbSections->currentIndex();
    const QList<KeymapBinding> bindings = keymap_.LoadSection(cmbSections->currentText());
    lstHotkeys->clear();
    for (const KeymapBinding& binding : bindings) {
        lstHotkeys->addItem(binding.hotkey);
        setRowAction(lstHotkeys->count() - 1, binding.displayAction);
    }
    lstHotkeys->viewport()->update();
}

// The row must already be in the list. Every change of an action has to come through here, or the
// text read aloud would keep the old action.
void Form1::setRowAction(int row, const QString& action) {
    lstHotkeys->setFreeText(row, action);
    // A screen reader reads the row as it is drawn: hotkey, then action.
    QListWidgetItem* item = lstHotkeys->item(row);
    item->setData(Qt::AccessibleTextRole, item->text() + QStringLiteral(", ") + action.trimmed());
}

void Form1::cmbSectionsChange() {
    LoadSection();
    lstHotkeys->setFocus();
}

void Form1::Header1Sizing() {
    lstHotkeys->viewport()->update();
}

bool Form1::lstHotkeysDrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    const bool selected = option.state & QStyle::State_Selected;
    const QRect& row = option.rect;
    // Taken from the header at each painting, which is why Header1Sizing only has to repaint for
    // the column to follow the mouse.
    const int split = Header1->sectionSize(0);
    painter->save();
    painter->fillRect(row, selected ? option.palette.highlight() : option.palette.base());
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText)
                             : option.palette.color(QPalette::Text));
    painter->setFont(lstHotkeys->font());
    // Both columns on one line, centred in the row, whatever the font.
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // A hotkey too long for its column is cut at the split and does not run into the action. With
    // a split of 100, the hotkey starts at 1 and the action at 104.
    painter->setClipRect(QRect(0, row.top(), split, row.height()));
    painter->drawText(QRect(row.left() + 1, row.top(), split, row.height()), flags,
                      index.data(Qt::DisplayRole).toString());
    // This replaces the narrower clip. The text's rectangle is as wide as the row but starts
    // further right, so the clip is what stops it at the row's edge.
    painter->setClipRect(row);
    painter->drawText(QRect(row.left() + split + 4, row.top(), row.width(), row.height()), flags,
                      index.data(RichListBox::FreeTextRole).toString());
    painter->restore();
    return true;
}

// A hotkey may already be bound, here or in another section; the dialog then reports where, and
// the binding is moved instead of added. The working copy changes first, then the list, then the
// result is announced.
void Form1::addBinding() {
    Form2& dialog = createHotkeyDialog();
    dialog.selectDefaults();
    // The actions now in the list go along with the section's name to choose the group the dialog
    // opens on.
    QStringList shownActions;
    for (int row = 0; row < lstHotkeys->count(); ++row)
        shownActions << lstHotkeys->freeText(row);
    dialog.selectActionOfGroup(
        HotkeyCatalogue::groupRowFor(cmbSections->currentText(), shownActions));
    if (runHotkeyDialog_(dialog) != QDialog::Accepted)
        return;
    const QString hotkey = dialog.GetShortcut();
    const QString action = dialog.chosenAction();
    const QString section = cmbSections->currentText();
    const std::optional<BoundAt> taken = dialog.takenFrom();
    // Section names are compared without regard to case, so [Player] and [PLAYER] count as the
    // same section.
    const bool takenHere = taken && taken->section.compare(section, Qt::CaseInsensitive) == 0;
    QString undone = takenHere ? backTo(hotkey, taken->displayAction, section)
                               : tr("%1 no longer bound in [%2]").arg(hotkey, section);
    // Two things are undone when the hotkey came from elsewhere. F5 taken from Horn in [Vehicle]
    // and added to [Player] reads: F5 back to Horn in [Vehicle], F5 no longer bound in [Player].
    if (taken && !takenHere)
        undone = tr("%1, %2", "two things undone")
                     .arg(backTo(hotkey, taken->displayAction, taken->section), undone);
    // The row appears only once the working copy holds the binding.
    recordEdit(section, {hotkey}, undone, [&] {
        if (taken)
            keymap_.Take(taken->section, hotkey, section, action);
        else
            keymap_.Add(section, hotkey, action);
    });
    // Taken from this very section: its row goes, the new one comes last.
    if (takenHere)
        removeRowsOf(hotkey);
    // Added only after the removal above, which is given nothing but the hotkey and so could not
    // tell the new row from the old.
    lstHotkeys->addItem(hotkey);
    const int row = lstHotkeys->count() - 1;
    setRowAction(row, action);
    lstHotkeys->setCurrentRow(row);
    lstHotkeys->scrollToItem(lstHotkeys->item(row), QAbstractItemView::PositionAtTop);
    if (takenHere)
        announceWhenBack(*this, tr("%1 bound to %2 in [%3] in place of %4.")
                                    .arg(hotkey, action, section, taken->displayAction.trimmed()));
    else if (taken)
        announceWhenBack(*this, tr("%1 bound to %2 in [%3] and removed from [%4] (%5).")
                                    .arg(hotkey, action, section, taken->section,
                                         taken->displayAction.trimmed()));
    else
        announceWhenBack(*this, tr("%1 bound to %2 in [%3].").arg(hotkey, action, section));
}

// The hotkey stays as it is and only its action changes. The row number is kept while the dialog
// is open, which holds because the gated handlers cannot alter the list in that time.
void Form1::modifyBinding() {
    const int row = selectedRow(*lstHotkeys);
    if (row < 0)
        return;
    Form2& dialog = createHotkeyDialog();
    dialog.selectDefaults();
    dialog.enterModifyMode(lstHotkeys->item(row)->text(), lstHotkeys->freeText(row));
    if (runHotkeyDialog_(dialog) != QDialog::Accepted)
        return;
    const QString action = dialog.chosenAction();
    const QString hotkey = lstHotkeys->item(row)->text();
    const QString section = cmbSections->currentText();
    // The old action is read from the row for the undo text, so this has to come before
    // setRowAction overwrites it.
    recordEdit(section, {hotkey}, backTo(hotkey, lstHotkeys->freeText(row), section),
               [&] { keymap_.Change(section, hotkey, action); });
    setRowAction(row, action);
    lstHotkeys->viewport()->update();
    announceWhenBack(*this, tr("%1 bound to %2 in [%3].").arg(hotkey, action, section));
}

void Form1::deleteBinding() {
    const int row = selectedRow(*lstHotkeys);
    if (row < 0)
        return;
    const QString hotkey = lstHotkeys->item(row)->text();
    const QString prompt = deletePrompt(hotkey, lstHotkeys->freeText(row));
    if (services_.confirm(this, prompt, ConfirmButtons::OkCancel) != Answer::Ok)
        return;
    const QString section = cmbSections->currentText();
    // Hotkey and action are taken from the row before it goes, and the row goes only after the
    // working copy has been changed.
    recordEdit(section, {hotkey}, backTo(hotkey, lstHotkeys->freeText(row), section),
               [&] { keymap_.Delete(section, hotkey); });
    // takeItem only detaches the item and hands it over, so it has to be deleted here.
    delete lstHotkeys->takeItem(row);
}

void Form1::showHelp() {
    // The file name is appended directly, so programFolder has to end with a separator.
    const QString page = services_.programFolder() + QStringLiteral("GRVBinderHelp.htm");
    if (!services_.runCommand(QStringLiteral("start ") + page, WindowMode::Normal))
        throw helpPageNotShown(page);
}

// Returns true once saved and false when the player declines at a question, in which case the
// window stays and the edits are kept. Running out of attempts throws instead, so callers must
// expect three outcomes.
bool Form1::saveAndExit() {
    if (keymap_.editable() && !services_.maySaveWhileGameRuns(this, keymap_.gameFolder()))
        return false;
    // default.kmp is replaced only while it holds what this editor copied, or
    // what the player agreed to replace: another program's write, even one
    // between the question and the replace, is asked about, never lost.
    std::optional<QByteArray> replacing = keymap_.keymapAsOpened();
    // Suppose the file held A when opened and now holds B. The player is asked, and after a Yes, B
    // becomes what may be replaced. If C is written before Save gets there, Save returns false and
    // the next round asks about C.
    for (int attempt = 0; attempt < saveAttempts; ++attempt) {
        if (keymap_.editable()) {
            const std::optional<QByteArray> now = keymap_.keymapNow();
            // Both sides are optional, so having no contents differs from having empty contents,
            // and a change from one to the other is asked about too.
            if (now != replacing) {
                if (services_.confirm(this, changedQuestion(), ConfirmButtons::YesNo,
                                      DefaultButton::Spares) != Answer::Yes)
                    return false;
                replacing = now;
            }
        }
        if (keymap_.Save(replacing)) {
            services_.showMessage(this, savedMessage());
            services_.terminate();
            return true;
        }
    }
    // Reached after five rounds in which Save returned false.
    throw AppError::unableToWrite(keymap_.keymapPath());
}

// Closing the window and ending the session both use this, so they ask the same question and save
// in the same way. The functions hold a pointer to this window and must not be kept beyond its
// life.
CloseQuestion Form1::closeQuestion() {
    return {saveChangesQuestion(),
            [this] { return keymap_.hasChanges(); },
            [this] { return saveAndExit(); },
            {}};
}

bool Form1::FormCloseQuery() {
    return mayClose(gate_, services_, *this, closeQuestion());
}

void Form1::closeEvent(QCloseEvent* event) {
    // An event that is not accepted leaves the window open.
    event->setAccepted(FormCloseQuery());
}

// Differs from FormCloseQuery in passing on mayAskUser, through which the session's end decides
// whether a question may be shown at all.
bool Form1::sessionMayEnd(const std::function<bool()>& mayAskUser) {
    return maySessionEnd(gate_, services_, *this, closeQuestion(), mayAskUser);
}

void Form1::FormDestroy() {
    if (destroyed_)
        return;
    // Set before closing, so that a second call, such as the destructor's after an earlier one,
    // does not close the keymap again.
    destroyed_ = true;
    keymap_.Close();
}

} // namespace binder
