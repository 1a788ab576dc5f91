// SPDX-License-Identifier: GPL-3.0-or-later
#include "GRVBinder2.h"

#include "hotkey_catalogue.h"
#include "hotkey_composer.h"
#include "keymap_working_copy.h"

#include "profile/app_error.h"
#include "services/error_handler.h"
#include "services/windows_services.h"
#include "widgets/form_helpers.h"
#include "widgets/list_selection.h"
#include "widgets/readable_text.h"
#include "widgets/rich_list_box.h"
#include "widgets/screen_reader_support.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>

namespace binder {

namespace {

constexpr int clientWidth = 369;
constexpr int clientHeight = 345;
constexpr int modifyOuterHeight = 200;
constexpr int actionRowHeight = 18;
constexpr int visibleActionRows = 5;
constexpr int panelTop = 176;
// Together with panelTop this fills the client area to its end: 176 + 169 = 345, which is
// clientHeight. Change one and the others must follow.
constexpr int panelHeight = 169;
// Counted from the top of Panel1, not of the dialog, so the buttons move along when the panel
// does.
constexpr int buttonTop = panelHeight - 30;
const QColor activeCaption(0, 0, 128);

// In the language installed, which a constant would miss.
QString selectActionMessage() {
    return QCoreApplication::translate("binder::Form2", "Select an action.");
}
// In the language installed, which a constant would miss.
QString inUseMessage() {
    return QCoreApplication::translate(
        "binder::Form2", "Hotkey already in use. Choose another one or delete the previous");
}
// In the language installed, which a constant would miss.
QString unstorableMessage() {
    return QCoreApplication::translate(
        "binder::Form2", "This hotkey cannot be stored in a keymap file. Choose another one");
}

// Names the action the hotkey gets too: the player may not have heard which
// one the list started on.
QString takeQuestion(const QString& hotkey, const BoundAt& holder, const QString& action) {
    return QCoreApplication::translate("binder::Form2",
                                       "Remove %1 from [%2] (%3) and bind it to %4 here?")
        .arg(hotkey, holder.section, holder.displayAction.trimmed(), action);
}

} // namespace

Form2::Form2(WindowsServices& services, KeymapWorkingCopy& keymap, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , services_(services)
    , keymap_(keymap)
    , gate_(services) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Add / modify hotkey"));
    setFormFont(*this, QStringLiteral("Tahoma"), 11);
    setFixedSize(clientWidth, clientHeight);
    buildHotkeyPart();
    buildTakeAndFreeKeys();
    buildActionPanel();
    buildGroupMenu();
    setTabOrder(btnShift, btnCtrl);
    setTabOrder(btnCtrl, btnAlt);
    setTabOrder(btnAlt, ListBox1);
    setTabOrder(ListBox1, chkFreeKeys);
    setTabOrder(chkFreeKeys, Button3);
    setTabOrder(Button3, BitBtn1);
    setTabOrder(BitBtn1, lstHotkeys);
    setTabOrder(lstHotkeys, Button1);
    setTabOrder(Button1, Button2);
    // Installed before the centring, so that once the frame is known the
    // height is fitted first and the dialog then centred at that height.
    whenFrameKnown(*this, [this] { fitModifyHeight(); });
    centreOnScreen(*this);
}

void Form2::buildHotkeyPart() {
    Label1 = new QLabel(tr("Choose hotkey : "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 100, 14);

    composer_ = new HotkeyComposer(this);
    btnShift = composer_->btnShift;
    btnCtrl = composer_->btnCtrl;
    btnAlt = composer_->btnAlt;
    ListBox1 = composer_->ListBox1;
    composer_->placeToggles(QRect(112, 4, 60, 22), 4);
    composer_->placeKeys(QRect(8, 32, 353, 92));
    ListBox1->setAccessibleName(tr("Choose hotkey : "));
    Label1->setBuddy(ListBox1);
    connect(composer_, &HotkeyComposer::modifiersChanged, this, guarded(services_, [this] {
                showFreeKeys();
                updatePreview();
            }));
    connect(composer_, &HotkeyComposer::keyChosen, this,
            guarded(services_, [this] { updatePreview(); }));

    // Both are read by their whole text, and Qt announces each change of it.
    StaticText1 = new QLabel(QStringLiteral("a"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setGeometry(8, 130, 200, 18);
    describeAsControlledBy(*StaticText1, tr("Hotkey being composed"), *ListBox1);

    lblConflict = new QLabel(this);
    lblConflict->setObjectName(QStringLiteral("lblConflict"));
    lblConflict->setGeometry(8, 152, 353, 16);
    describeAsControlledBy(*lblConflict, tr("Whether the hotkey is free"), *ListBox1);
}

void Form2::buildTakeAndFreeKeys() {
    chkFreeKeys = new QCheckBox(tr("Free keys only"), this);
    chkFreeKeys->setObjectName(QStringLiteral("chkFreeKeys"));
    chkFreeKeys->setGeometry(216, 130, 145, 18);
    connect(chkFreeKeys, &QCheckBox::toggled, this, guarded(services_, [this] { showFreeKeys(); }));

    // The conflict line leaves it room at its right end.
    lblConflict->resize(lblConflict->width() - 66, lblConflict->height());
    Button3 = new QPushButton(tr("Take it"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setAutoDefault(false);
    Button3->setGeometry(clientWidth - 8 - 60, 149, 60, 22);
    Button3->hide();
    connect(Button3, &QPushButton::clicked, this, gate_.wrap([this] { Button3Click(); }));
}

void Form2::buildActionPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    Panel1->setGeometry(0, panelTop, clientWidth, panelHeight);

    Label2 = new QLabel(tr("Choose action : "), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 8, 120, 14);

    BitBtn1 = new QPushButton(tr("Groups"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    BitBtn1->setGeometry(clientWidth - 8 - 75, 4, 75, 22);
    connect(BitBtn1, &QPushButton::clicked, this, guarded(services_, [this] { BitBtn1Click(); }));

    lstHotkeys = new RichListBox(Panel1);
    lstHotkeys->setObjectName(QStringLiteral("lstHotkeys"));
    lstHotkeys->setAccessibleName(tr("Choose action : "));
    Label2->setBuddy(lstHotkeys);
    // Whole rows, ending clear of the buttons.
    lstHotkeys->setGeometry(8, 30, clientWidth - 16,
                            visibleActionRows * actionRowHeight + 2 * lstHotkeys->frameWidth());
    lstHotkeys->setItemHeight(actionRowHeight);
    lstHotkeys->setSelectionMode(QAbstractItemView::SingleSelection);
    lstHotkeys->setSelectionColor(activeCaption);
    lstHotkeys->addItems(HotkeyCatalogue::actionRows());
    // A header row is heard by its group's name as it is drawn.
    for (int row = 0; row < lstHotkeys->count(); ++row) {
        QListWidgetItem* item = lstHotkeys->item(row);
        if (HotkeyCatalogue::isHeaderRow(item->text()))
            item->setData(Qt::AccessibleTextRole,
                          QLatin1Char('>') + HotkeyCatalogue::shownHeader(item->text()));
    }
    lstHotkeys->setBeforeDraw(&Form2::drawHeaderRow);
    keepCurrentRowOnSelection(*lstHotkeys);

    // Beside the buttons, on two lines for the longest names.
    lblHotkey = new QLabel(Panel1);
    lblHotkey->setObjectName(QStringLiteral("lblHotkey"));
    lblHotkey->setGeometry(8, buttonTop - 3, clientWidth - 8 - 2 * 75 - 6 - 8 - 8, 30);
    lblHotkey->setWordWrap(true);
    lblHotkey->hide();

    Button1 = new QPushButton(tr("OK"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setGeometry(clientWidth - 8 - 2 * 75 - 6, buttonTop, 75, 24);
    connect(Button1, &QPushButton::clicked, this, gate_.wrap([this] { Button1Click(); }));

    Button2 = new QPushButton(tr("Cancel"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    Button2->setGeometry(clientWidth - 8 - 75, buttonTop, 75, 24);
    connect(Button2, &QPushButton::clicked, this, gate_.wrap([this] { Button2Click(); }));
}

void Form2::buildGroupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const QString& caption : HotkeyCatalogue::groupCaptions()) {
        QAction* item = PopupMenu1->addAction(HotkeyCatalogue::shownGroupCaption(caption));
        item->setData(caption);
        connect(item, &QAction::triggered, this,
                guarded(services_, [this, item] { Cheating1Click(item); }));
    }
}

// Does by hand what the blocked signals would have led to. The preview label is not set here,
// because buildHotkeyPart already gave it the text for the first key.
void Form2::selectDefaults() {
    // Selections made here are the caller's, not the user's: no preview.
    const QSignalBlocker blockKeys(ListBox1);
    ListBox1->setCurrentRow(0);
    lstHotkeys->setCurrentRow(1);
    // The conflict line comes first, since tellComposed reads its text back from the label.
    showConflict(GetShortcut());
    tellComposed(GetShortcut());
    // An early Space or Enter then goes to the key list, not to OK.
    ListBox1->setFocus();
}

void Form2::selectActionOfGroup(int headerRow) {
    const int header = headerRow < 0 ? 0 : headerRow;
    lstHotkeys->setCurrentRow(headerRow < 0 ? header : header + 1);
    lstHotkeys->scrollToItem(lstHotkeys->item(header), QAbstractItemView::PositionAtTop);
}

void Form2::enterModifyMode(const QString& hotkey, const QString& currentAction) {
    const QString wanted = currentAction.trimmed();
    const QStringList& rows = HotkeyCatalogue::actionRows();
    lstHotkeys->setCurrentRow(-1);
    lstHotkeys->clearSelection();
    for (int row = 0; row < rows.size(); ++row) {
        if (!HotkeyCatalogue::isHeaderRow(rows[row]) &&
            rows[row].trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            lstHotkeys->setCurrentRow(row);
            break;
        }
    }
    lblHotkey->setText(tr("Hotkey : ") + hotkey);
    lblHotkey->show();
    Panel1->move(0, 0);
    Panel1->raise();
    // Covered, so out of reach of the keyboard and the screen reader too.
    for (QWidget* covered : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(btnShift),
                             static_cast<QWidget*>(btnCtrl), static_cast<QWidget*>(btnAlt),
                             static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(StaticText1),
                             static_cast<QWidget*>(lblConflict), static_cast<QWidget*>(Button3),
                             static_cast<QWidget*>(chkFreeKeys)})
        covered->hide();
    // Qt 6.4 tells a screen reader that the items of a hidden list are
    // showing, by their place alone: the covered key list holds none.
    {
        const QSignalBlocker quiet(ListBox1);
        ListBox1->clear();
    }
    lstHotkeys->setFocus();
    mode_ = ModifyMode;
    fitModifyHeight();
    // Centred again now at the height it is shown with, until the frame is known.
    centreOnScreen(*this);
}

// Runs from enterModifyMode and again once the frame is known. Before that the two geometries have
// the same height, so the first run sets the client height to the full 200.
void Form2::fitModifyHeight() {
    if (mode_ != ModifyMode)
        return;
    // The outer height counts the frame, which is known only once the window
    // manager has put one round the window.
    const int frameExtra = frameGeometry().height() - geometry().height();
    // With a frame that adds 31 pixels, the client height is 200 - 31 = 169, just the height of
    // the panel. A taller frame cuts into the panel from below.
    setFixedSize(clientWidth, modifyOuterHeight - frameExtra);
}

QString Form2::GetShortcut() const {
    return composer_->name();
}

// Empty when no row is selected. A header row is not sorted out here: actionChosen has refused it
// before the dialog can be accepted.
QString Form2::chosenAction() const {
    const int row = selectedRow(*lstHotkeys);
    return row < 0 ? QString() : lstHotkeys->item(row)->text().trimmed();
}

// showConflict has to run before tellComposed, which would otherwise tell the state of the
// previous hotkey.
void Form2::updatePreview() {
    const QString hotkey = GetShortcut();
    StaticText1->setText(hotkey);
    showConflict(hotkey);
    tellComposed(hotkey);
}

// A screen reader drops the changes of the two labels: the hotkey and whether
// it is free are told where the focus is while composing. The current key is
// read with them; a modifier toggle describes them, and announces them when
// it is toggled.
void Form2::tellComposed(const QString& hotkey) {
    // The whole line, even where the label shows it cut.
    const QString conflict = lblConflict->accessibleName();
    QString composed;
    // For the hotkey "a" and the conflict text "Free" this gives "a: Free". With no hotkey it
    // stays empty, which also clears the toggles' descriptions.
    if (!hotkey.isEmpty())
        composed = conflict.isEmpty() ? hotkey : hotkey + QStringLiteral(": ") + conflict;
    for (QPushButton* toggle : {btnShift, btnCtrl, btnAlt}) {
        toggle->setAccessibleDescription(composed);
        // Only the toggle that has the focus speaks, so one change is not announced three times.
        if (toggle->hasFocus() && !composed.isEmpty())
            announce(*this, composed);
    }
    // Gives the row told last time its plain text back, since an invalid value removes the
    // override. At first toldKeyRow_ is -1, for which item() returns null.
    if (QListWidgetItem* told = ListBox1->item(toldKeyRow_))
        told->setData(Qt::AccessibleTextRole, QVariant());
    toldKeyRow_ = selectedRow(*ListBox1);
    if (QListWidgetItem* key = ListBox1->item(toldKeyRow_)) {
        // Without modifiers the hotkey is just the key in lower case, so repeating it would be
        // noise: key "A" is read as "A, Free", not "A, a: Free". With a modifier the whole
        // composed text follows the key.
        const bool plain = HotkeyCatalogue::lowerAscii(key->text()) == hotkey;
        key->setData(Qt::AccessibleTextRole,
                     key->text() + QStringLiteral(", ") + (plain ? conflict : composed));
    }
}

void Form2::showConflict(const QString& hotkey) {
    std::optional<BoundAt> bound;
    if (!hotkey.isEmpty() && storableInKeymap(hotkey))
        bound = keymap_.findBinding(hotkey);
    Button3->setVisible(bound.has_value() && mode_ == AddMode);
    if (hotkey.isEmpty()) {
        showConflictText(QString());
    } else if (!storableInKeymap(hotkey)) {
        showConflictText(tr("Cannot be stored in a keymap file"));
    } else if (bound) {
        showConflictText(tr("In use in [%1]: %2").arg(bound->section, bound->displayAction));
    } else {
        showConflictText(tr("Free"));
    }
}

// A long section name is cut on screen, never for the screen reader or the tooltip.
void Form2::showConflictText(const QString& text) {
    setFittedText(*lblConflict, text);
}

void Form2::openActionMenu() {
    // popup() returns at once, unlike exec(), so the first entry can be made active while the menu
    // is open.
    PopupMenu1->popup(BitBtn1->mapToGlobal(QPoint(0, BitBtn1->height())));
    // Opened from the keyboard as often as by the mouse: the first group is
    // where the arrows start, and what a screen reader says the menu holds.
    PopupMenu1->setActiveAction(PopupMenu1->actions().value(0));
}

void Form2::Cheating1Click(QAction* item) {
    const QString header = QLatin1Char('>') + item->data().toString().toUpper();
    for (int row = 0; row < lstHotkeys->count(); ++row) {
        if (lstHotkeys->item(row)->text().compare(header, Qt::CaseInsensitive) == 0) {
            lstHotkeys->setCurrentRow(row + 1);
            lstHotkeys->scrollToItem(lstHotkeys->item(row), QAbstractItemView::PositionAtTop);
            lstHotkeys->setFocus();
            return;
        }
    }
}

bool Form2::actionChosen() {
    const int row = selectedRow(*lstHotkeys);
    if (row < 0)
        throw AppError(tr("List index out of bounds (%1)").arg(row));
    if (HotkeyCatalogue::isHeaderRow(lstHotkeys->item(row)->text())) {
        services_.showMessage(this, selectActionMessage());
        return false;
    }
    return true;
}

void Form2::acceptHotkey() {
    if (!actionChosen())
        return;
    if (mode_ == ModifyMode) {
        accept();
        return;
    }
    const QString hotkey = GetShortcut();
    if (!storableInKeymap(hotkey)) {
        services_.showMessage(this, unstorableMessage());
        return;
    }
    if (keymap_.IsBound(hotkey)) {
        services_.showMessage(this, inUseMessage());
        return;
    }
    accept();
}

void Form2::Button2Click() {
    reject();
}

void Form2::takeHotkey() {
    const QString hotkey = GetShortcut();
    const std::optional<BoundAt> holder =
        storableInKeymap(hotkey) ? keymap_.findBinding(hotkey) : std::nullopt;
    if (mode_ != AddMode || !holder || !actionChosen())
        return;
    if (services_.confirm(this, takeQuestion(hotkey, *holder, chosenAction()),
                          ConfirmButtons::YesNo) != Answer::Yes)
        return;
    takenFrom_ = holder;
    accept();
}

// Has to run again at each change of a modifier, because being free belongs to the whole hotkey: a
// key taken on its own may be free together with Ctrl.
void Form2::showFreeKeys() {
    // Free as OK sees it: storable, and bound in no section.
    if (chkFreeKeys->isChecked())
        composer_->offerKeys([this](const QString& hotkey) {
            return storableInKeymap(hotkey) && !keymap_.IsBound(hotkey);
        });
    else
        composer_->offerKeys({});
}

// A semicolon is refused only as the first character, an equals sign anywhere: "a;" passes, ";"
// and "a=" do not.
bool Form2::storableInKeymap(const QString& hotkey) {
    return !hotkey.isEmpty() && !hotkey.startsWith(QLatin1Char(';')) &&
           !hotkey.contains(QLatin1Char('='));
}

bool Form2::drawHeaderRow(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!HotkeyCatalogue::isHeaderRow(text))
        return false;
    painter->save();
    painter->fillRect(option.rect, QColor(128, 128, 128));
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(Qt::white);
    painter->drawText(option.rect.adjusted(4, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      QStringLiteral("+ ") + HotkeyCatalogue::shownHeader(text));
    painter->restore();
    return true;
}

} // namespace binder
