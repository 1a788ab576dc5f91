#include "hotkey_composer.h"

#include "hotkey_catalogue.h"
#include "list_selection.h"

#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int keyRowHeight = 13;
constexpr int keyColumns = 5;

// A modifier toggle that is down is drawn with the button's colours swapped:
// a pressed look that stands out from the up state as far as the palette's
// own text does from its buttons, in light, dark and high-contrast palettes
// alike (the style's sunken look alone differs by a shade).
class ModifierToggle : public QPushButton {
public:
    ModifierToggle(const QString& caption, const QString& name, QWidget* parent)
        : QPushButton(caption, parent) {
        setObjectName(name);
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

} // namespace

HotkeyComposer::HotkeyComposer(QWidget* parent)
    : QObject(parent)
    , btnShift(new ModifierToggle(QStringLiteral("Shift"), QStringLiteral("btnShift"), parent))
    , btnCtrl(new ModifierToggle(QStringLiteral("Ctrl"), QStringLiteral("btnCtrl"), parent))
    , btnAlt(new ModifierToggle(QStringLiteral("Alt"), QStringLiteral("btnAlt"), parent))
    , ListBox1(new QListWidget(parent)) {
    // Toggled, not clicked: a screen reader toggles without clicking.
    for (QPushButton* toggle : {btnShift, btnCtrl, btnAlt})
        connect(toggle, &QPushButton::toggled, this, &HotkeyComposer::modifiersChanged);

    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setViewMode(QListView::ListMode);
    ListBox1->setFlow(QListView::TopToBottom);
    ListBox1->setWrapping(true);
    ListBox1->setResizeMode(QListView::Adjust);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->addItems(HotkeyCatalogue::keyNames());
    keepCurrentRowOnSelection(*ListBox1);
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &HotkeyComposer::keyChosen);
    connect(ListBox1, &QListWidget::itemPressed, this, &HotkeyComposer::keyChosen);
}

void HotkeyComposer::placeToggles(const QRect& first, int gap) {
    QRect rect = first;
    for (QPushButton* toggle : {btnShift, btnCtrl, btnAlt}) {
        toggle->setGeometry(rect);
        rect.translate(rect.width() + gap, 0);
    }
}

void HotkeyComposer::placeKeys(const QRect& rect) {
    ListBox1->setGeometry(rect);
    // Five columns across the visible width; the rest scrolls sideways.
    const int columnWidth = (ListBox1->width() - 2 * ListBox1->frameWidth()) / keyColumns;
    ListBox1->setGridSize(QSize(columnWidth, keyRowHeight));
    for (int row = 0; row < ListBox1->count(); ++row)
        ListBox1->item(row)->setSizeHint(QSize(columnWidth, keyRowHeight));
}

QString HotkeyComposer::nameWithKey(int keyRow) const {
    QListWidgetItem* key = ListBox1->item(keyRow);
    if (!key)
        return QString();
    QString name;
    if (btnShift->isChecked())
        name += QStringLiteral("shift+");
    if (btnCtrl->isChecked())
        name += QStringLiteral("ctrl+");
    if (btnAlt->isChecked())
        name += QStringLiteral("alt+");
    return HotkeyCatalogue::lowerAscii(name + key->text());
}

QString HotkeyComposer::name() const {
    return nameWithKey(selectedRow(*ListBox1));
}
