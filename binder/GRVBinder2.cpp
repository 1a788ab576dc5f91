#include "GRVBinder2.h"

#include "app_error.h"
#include "error_handler.h"
#include "form_helpers.h"
#include "hotkey_catalogue.h"
#include "keymap_working_copy.h"
#include "rich_list_box.h"
#include "windows_services.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>

namespace {

constexpr int clientWidth = 369;
constexpr int clientHeight = 345;
constexpr int modifyOuterHeight = 200;
constexpr int keyRowHeight = 13;
constexpr int keyColumns = 5;
constexpr int actionRowHeight = 18;
constexpr int panelTop = 176;
constexpr int panelHeight = 169;
const QColor activeCaption(0, 0, 128);

QPushButton* makeToggle(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setAutoDefault(false);
    return button;
}

} // namespace

Form2::Form2(WindowsServices& services, KeymapWorkingCopy& keymap, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , services_(services)
    , keymap_(keymap) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Add / modify hotkey"));
    setFormFont(*this, QStringLiteral("Tahoma"), 11);
    setFixedSize(clientWidth, clientHeight);
    buildHotkeyPart();
    buildActionPanel();
    buildGroupMenu();
    setTabOrder(btnShift, btnCtrl);
    setTabOrder(btnCtrl, btnAlt);
    setTabOrder(btnAlt, ListBox1);
    setTabOrder(ListBox1, BitBtn1);
    setTabOrder(BitBtn1, lstHotkeys);
    setTabOrder(lstHotkeys, Button1);
    setTabOrder(Button1, Button2);
    centreOnScreen(*this);
}

void Form2::buildHotkeyPart() {
    Label1 = new QLabel(QStringLiteral("Choose hotkey : "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 120, 14);

    btnShift = makeToggle(QStringLiteral("Shift"), QStringLiteral("btnShift"), this);
    btnCtrl = makeToggle(QStringLiteral("Ctrl"), QStringLiteral("btnCtrl"), this);
    btnAlt = makeToggle(QStringLiteral("Alt"), QStringLiteral("btnAlt"), this);
    btnShift->setGeometry(8, 26, 60, 22);
    btnCtrl->setGeometry(72, 26, 60, 22);
    btnAlt->setGeometry(136, 26, 60, 22);
    for (QPushButton* toggle : {btnShift, btnCtrl, btnAlt})
        connect(toggle, &QPushButton::clicked, this,
                guarded(services_, [this] { updatePreview(); }));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Choose hotkey : "));
    Label1->setBuddy(ListBox1);
    ListBox1->setGeometry(8, 54, 353, 92);
    ListBox1->setViewMode(QListView::ListMode);
    ListBox1->setFlow(QListView::TopToBottom);
    ListBox1->setWrapping(true);
    ListBox1->setResizeMode(QListView::Adjust);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->addItems(HotkeyCatalogue::keyNames());
    // Five columns across the visible width; the rest scrolls sideways.
    const int columnWidth = (ListBox1->width() - 2 * ListBox1->frameWidth()) / keyColumns;
    ListBox1->setGridSize(QSize(columnWidth, keyRowHeight));
    for (int row = 0; row < ListBox1->count(); ++row)
        ListBox1->item(row)->setSizeHint(QSize(columnWidth, keyRowHeight));
    connect(ListBox1, &QListWidget::itemSelectionChanged, this,
            guarded(services_, [this] { updatePreview(); }));
    connect(ListBox1, &QListWidget::itemPressed, this,
            guarded(services_, [this] { updatePreview(); }));

    StaticText1 = new QLabel(QStringLiteral("a"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setAccessibleName(QStringLiteral("Hotkey"));
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setGeometry(8, 152, 200, 18);
}

void Form2::buildActionPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    Panel1->setGeometry(0, panelTop, clientWidth, panelHeight);

    Label2 = new QLabel(QStringLiteral("Choose action : "), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 8, 120, 14);

    BitBtn1 = new QPushButton(QStringLiteral("Groups"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    BitBtn1->setGeometry(clientWidth - 8 - 75, 4, 75, 22);
    connect(BitBtn1, &QPushButton::clicked, this, guarded(services_, [this] { BitBtn1Click(); }));

    lstHotkeys = new RichListBox(Panel1);
    lstHotkeys->setObjectName(QStringLiteral("lstHotkeys"));
    lstHotkeys->setAccessibleName(QStringLiteral("Choose action : "));
    Label2->setBuddy(lstHotkeys);
    lstHotkeys->setGeometry(8, 30, clientWidth - 16, 6 * actionRowHeight + 4);
    lstHotkeys->setItemHeight(actionRowHeight);
    lstHotkeys->setSelectionMode(QAbstractItemView::SingleSelection);
    lstHotkeys->setSelectionColor(activeCaption);
    lstHotkeys->addItems(HotkeyCatalogue::actionRows());
    lstHotkeys->setBeforeDraw(&Form2::drawHeaderRow);

    Button1 = new QPushButton(QStringLiteral("OK"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setGeometry(clientWidth - 8 - 2 * 75 - 6, panelHeight - 30, 75, 24);
    connect(Button1, &QPushButton::clicked, this, guarded(services_, [this] { Button1Click(); }));

    Button2 = new QPushButton(QStringLiteral("Cancel"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    Button2->setGeometry(clientWidth - 8 - 75, panelHeight - 30, 75, 24);
    connect(Button2, &QPushButton::clicked, this, guarded(services_, [this] { Button2Click(); }));
}

void Form2::buildGroupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    for (const QString& caption : HotkeyCatalogue::groupCaptions()) {
        QAction* item = PopupMenu1->addAction(caption);
        connect(item, &QAction::triggered, this,
                guarded(services_, [this, item] { Cheating1Click(item); }));
    }
}

void Form2::selectDefaults() {
    // Selections made here are the caller's, not the user's: no preview.
    const QSignalBlocker blockKeys(ListBox1);
    ListBox1->setCurrentRow(0);
    lstHotkeys->setCurrentRow(1);
}

void Form2::enterModifyMode(const QString& currentAction) {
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
    Panel1->move(0, 0);
    Panel1->raise();
    // Covered, so out of reach of the keyboard and the screen reader too.
    for (QWidget* covered : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(btnShift),
                             static_cast<QWidget*>(btnCtrl), static_cast<QWidget*>(btnAlt),
                             static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(StaticText1)})
        covered->hide();
    mode_ = ModifyMode;
    fitModifyHeight();
}

void Form2::fitModifyHeight() {
    // The outer height counts the frame, which is known once the window exists.
    const int frameExtra = frameGeometry().height() - geometry().height();
    setFixedSize(clientWidth, modifyOuterHeight - frameExtra);
}

void Form2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (mode_ == ModifyMode)
        fitModifyHeight();
}

QString Form2::GetShortcut() const {
    QString name;
    if (btnShift->isChecked())
        name += QStringLiteral("shift+");
    if (btnCtrl->isChecked())
        name += QStringLiteral("ctrl+");
    if (btnAlt->isChecked())
        name += QStringLiteral("alt+");
    const QListWidgetItem* key = ListBox1->currentItem();
    if (!key || !key->isSelected())
        return QString();
    return HotkeyCatalogue::lowerAscii(name + key->text());
}

QString Form2::chosenAction() const {
    const int row = selectedActionRow();
    return row < 0 ? QString() : lstHotkeys->item(row)->text().trimmed();
}

void Form2::updatePreview() {
    StaticText1->setText(GetShortcut());
}

void Form2::BitBtn1Click() {
    PopupMenu1->popup(BitBtn1->mapToGlobal(QPoint(0, BitBtn1->height())));
}

void Form2::Cheating1Click(QAction* item) {
    const QString header = QLatin1Char('>') + item->text().toUpper();
    for (int row = 0; row < lstHotkeys->count(); ++row) {
        if (lstHotkeys->item(row)->text().compare(header, Qt::CaseInsensitive) == 0) {
            lstHotkeys->setCurrentRow(row + 1);
            lstHotkeys->scrollToItem(lstHotkeys->item(row), QAbstractItemView::PositionAtTop);
            lstHotkeys->setFocus();
            return;
        }
    }
}

void Form2::Button1Click() {
    const int row = selectedActionRow();
    if (row < 0)
        throw AppError(QStringLiteral("List index out of bounds (%1)").arg(row));
    if (HotkeyCatalogue::isHeaderRow(lstHotkeys->item(row)->text())) {
        services_.showMessage(this, selectActionMessage);
        return;
    }
    if (mode_ == ModifyMode) {
        accept();
        return;
    }
    const QString hotkey = GetShortcut();
    if (!storableInKeymap(hotkey)) {
        services_.showMessage(this, unstorableMessage);
        return;
    }
    if (keymap_.IsBound(hotkey)) {
        services_.showMessage(this, inUseMessage);
        return;
    }
    accept();
}

void Form2::Button2Click() {
    reject();
}

int Form2::selectedActionRow() const {
    const QListWidgetItem* item = lstHotkeys->currentItem();
    return item && item->isSelected() ? lstHotkeys->row(item) : -1;
}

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
                      QStringLiteral("+ ") + text.mid(1));
    painter->restore();
    return true;
}
