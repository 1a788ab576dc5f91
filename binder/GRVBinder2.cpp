#include "GRVBinder2.h"

#include "app_error.h"
#include "error_handler.h"
#include "form_helpers.h"
#include "hotkey_catalogue.h"
#include "keymap_working_copy.h"
#include "list_selection.h"
#include "readable_text.h"
#include "rich_list_box.h"
#include "windows_services.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QStylePainter>

namespace {

constexpr int clientWidth = 369;
constexpr int clientHeight = 345;
constexpr int modifyOuterHeight = 200;
constexpr int keyRowHeight = 13;
constexpr int keyColumns = 5;
constexpr int actionRowHeight = 18;
constexpr int visibleActionRows = 5;
constexpr int panelTop = 176;
constexpr int panelHeight = 169;
constexpr int buttonTop = panelHeight - 30;
const QColor activeCaption(0, 0, 128);

const QString selectActionMessage = QStringLiteral("Select an action.");
const QString inUseMessage =
    QStringLiteral("Hotkey already in use. Choose another one or delete the previous");
const QString unstorableMessage =
    QStringLiteral("This hotkey cannot be stored in a keymap file. Choose another one");

// A modifier toggle that is down is drawn with the button's colours swapped:
// a pressed look that stands out from the up state as far as the palette's
// own text does from its buttons, in light, dark and high-contrast palettes
// alike (the style's sunken look alone differs by a shade).
class ModifierToggle : public QPushButton {
public:
    ModifierToggle(const QString& caption, QWidget* parent)
        : QPushButton(caption, parent) {
        setCheckable(true);
        setAutoDefault(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        if (isChecked()) {
            option.palette.setColor(QPalette::Button, palette().color(QPalette::ButtonText));
            option.palette.setColor(QPalette::ButtonText, palette().color(QPalette::Button));
        }
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

QPushButton* makeToggle(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new ModifierToggle(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

Form2::Form2(WindowsServices& services, KeymapWorkingCopy& keymap, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , services_(services)
    , keymap_(keymap)
    , gate_(services) {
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
    // Installed before the centring, so that once the frame is known the
    // height is fitted first and the dialog then centred at that height.
    whenFrameKnown(*this, [this] { fitModifyHeight(); });
    centreOnScreen(*this);
}

void Form2::buildHotkeyPart() {
    Label1 = new QLabel(QStringLiteral("Choose hotkey : "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 100, 14);

    btnShift = makeToggle(QStringLiteral("Shift"), QStringLiteral("btnShift"), this);
    btnCtrl = makeToggle(QStringLiteral("Ctrl"), QStringLiteral("btnCtrl"), this);
    btnAlt = makeToggle(QStringLiteral("Alt"), QStringLiteral("btnAlt"), this);
    btnShift->setGeometry(112, 4, 60, 22);
    btnCtrl->setGeometry(176, 4, 60, 22);
    btnAlt->setGeometry(240, 4, 60, 22);
    // Toggled, not clicked: a screen reader toggles without clicking.
    for (QPushButton* toggle : {btnShift, btnCtrl, btnAlt})
        connect(toggle, &QPushButton::toggled, this,
                guarded(services_, [this] { updatePreview(); }));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Choose hotkey : "));
    Label1->setBuddy(ListBox1);
    ListBox1->setGeometry(8, 32, 353, 92);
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
    // The text margins of a row, as the list's delegate leaves them.
    const int textMargin = ListBox1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    tipCutItems(*ListBox1, columnWidth - 2 * textMargin);
    keepCurrentRowOnSelection(*ListBox1);
    connect(ListBox1, &QListWidget::itemSelectionChanged, this,
            guarded(services_, [this] { updatePreview(); }));
    connect(ListBox1, &QListWidget::itemPressed, this,
            guarded(services_, [this] { updatePreview(); }));

    // Both are read by their whole text, and Qt announces each change of it.
    StaticText1 = new QLabel(QStringLiteral("a"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setGeometry(8, 130, 200, 18);
    describeAsControlledBy(*StaticText1, QStringLiteral("Hotkey being composed"), *ListBox1);

    lblConflict = new QLabel(this);
    lblConflict->setObjectName(QStringLiteral("lblConflict"));
    lblConflict->setGeometry(8, 152, 353, 16);
    describeAsControlledBy(*lblConflict, QStringLiteral("Whether the hotkey is free"), *ListBox1);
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
    // Whole rows, ending clear of the buttons.
    lstHotkeys->setGeometry(8, 30, clientWidth - 16,
                            visibleActionRows * actionRowHeight + 2 * lstHotkeys->frameWidth());
    lstHotkeys->setItemHeight(actionRowHeight);
    lstHotkeys->setSelectionMode(QAbstractItemView::SingleSelection);
    lstHotkeys->setSelectionColor(activeCaption);
    lstHotkeys->addItems(HotkeyCatalogue::actionRows());
    lstHotkeys->setBeforeDraw(&Form2::drawHeaderRow);
    keepCurrentRowOnSelection(*lstHotkeys);

    // Beside the buttons, on two lines for the longest names.
    lblHotkey = new QLabel(Panel1);
    lblHotkey->setObjectName(QStringLiteral("lblHotkey"));
    lblHotkey->setGeometry(8, buttonTop - 3, clientWidth - 8 - 2 * 75 - 6 - 8 - 8, 30);
    lblHotkey->setWordWrap(true);
    lblHotkey->hide();

    Button1 = new QPushButton(QStringLiteral("OK"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setGeometry(clientWidth - 8 - 2 * 75 - 6, buttonTop, 75, 24);
    connect(Button1, &QPushButton::clicked, this, gate_.wrap([this] { Button1Click(); }));

    Button2 = new QPushButton(QStringLiteral("Cancel"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    Button2->setGeometry(clientWidth - 8 - 75, buttonTop, 75, 24);
    connect(Button2, &QPushButton::clicked, this, gate_.wrap([this] { Button2Click(); }));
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
    showConflict(GetShortcut());
    // An early Space or Enter then goes to the key list, not to OK.
    ListBox1->setFocus();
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
    lblHotkey->setText(QStringLiteral("Hotkey : ") + hotkey);
    lblHotkey->show();
    Panel1->move(0, 0);
    Panel1->raise();
    // Covered, so out of reach of the keyboard and the screen reader too.
    for (QWidget* covered : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(btnShift),
                             static_cast<QWidget*>(btnCtrl), static_cast<QWidget*>(btnAlt),
                             static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(StaticText1),
                             static_cast<QWidget*>(lblConflict)})
        covered->hide();
    lstHotkeys->setFocus();
    mode_ = ModifyMode;
    fitModifyHeight();
    // Centred again now at the height it is shown with, until the frame is known.
    centreOnScreen(*this);
}

void Form2::fitModifyHeight() {
    if (mode_ != ModifyMode)
        return;
    // The outer height counts the frame, which is known only once the window
    // manager has put one round the window.
    const int frameExtra = frameGeometry().height() - geometry().height();
    setFixedSize(clientWidth, modifyOuterHeight - frameExtra);
}

QString Form2::GetShortcut() const {
    QString name;
    if (btnShift->isChecked())
        name += QStringLiteral("shift+");
    if (btnCtrl->isChecked())
        name += QStringLiteral("ctrl+");
    if (btnAlt->isChecked())
        name += QStringLiteral("alt+");
    const int key = selectedRow(*ListBox1);
    if (key < 0)
        return QString();
    return HotkeyCatalogue::lowerAscii(name + ListBox1->item(key)->text());
}

QString Form2::chosenAction() const {
    const int row = selectedRow(*lstHotkeys);
    return row < 0 ? QString() : lstHotkeys->item(row)->text().trimmed();
}

void Form2::updatePreview() {
    const QString hotkey = GetShortcut();
    StaticText1->setText(hotkey);
    showConflict(hotkey);
}

void Form2::showConflict(const QString& hotkey) {
    if (hotkey.isEmpty()) {
        showConflictText(QString());
    } else if (!storableInKeymap(hotkey)) {
        showConflictText(QStringLiteral("Cannot be stored in a keymap file"));
    } else if (const std::optional<BoundAt> bound = keymap_.findBinding(hotkey)) {
        showConflictText(
            QStringLiteral("In use in [%1]: %2").arg(bound->section, bound->displayAction));
    } else {
        showConflictText(QStringLiteral("Free"));
    }
}

// A long section name is cut on screen, never for the screen reader or the tooltip.
void Form2::showConflictText(const QString& text) {
    setFittedText(*lblConflict, text);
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
    const int row = selectedRow(*lstHotkeys);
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
