// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotkey_composer.h"

#include "hotkey_catalogue.h"

#include "widgets/list_selection.h"
#include "widgets/readable_text.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// Used for both the grid and the size hint of each item, which have to agree.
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
        // In a dialog push buttons are auto-default, so Enter on a focused toggle would press it.
        setAutoDefault(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        if (isChecked()) {
            // Both colours are read from the widget's own palette, not from option.palette, so the
            // second line does not pick up the colour the first has just set.
            option.palette.setColor(QPalette::Button, palette().color(QPalette::ButtonText));
            option.palette.setColor(QPalette::ButtonText, palette().color(QPalette::Button));
        }
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

} // namespace

HotkeyComposer::HotkeyComposer(QWidget* parent)
    : QObject(parent)
    , btnShift(new ModifierToggle(tr("Shift"), QStringLiteral("btnShift"), parent))
    , btnCtrl(new ModifierToggle(tr("Ctrl"), QStringLiteral("btnCtrl"), parent))
    , btnAlt(new ModifierToggle(tr("Alt"), QStringLiteral("btnAlt"), parent))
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
        // With a width of 50 and a gap of 5, a first toggle at 10 puts the others at 65 and 120.
        rect.translate(rect.width() + gap, 0);
    }
}

void HotkeyComposer::placeKeys(const QRect& rect) {
    // Set before the division below, which reads the new width: 512 with a frame of 1 leaves 510,
    // or 102 a column.
    ListBox1->setGeometry(rect);
    // Five columns across the visible width; the rest scrolls sideways.
    columnWidth_ = (ListBox1->width() - 2 * ListBox1->frameWidth()) / keyColumns;
    ListBox1->setGridSize(QSize(columnWidth_, keyRowHeight));
    setKeySizes();
}

// Size hints belong to the items and go with them, so this runs again after each refill.
// columnWidth_ is 0 until placeKeys() has run.
void HotkeyComposer::setKeySizes() {
    for (int row = 0; row < ListBox1->count(); ++row)
        ListBox1->item(row)->setSizeHint(QSize(columnWidth_, keyRowHeight));
    // The text margins of a row, as the list's delegate leaves them.
    const int textMargin = ListBox1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    tipCutItems(*ListBox1, columnWidth_ - 2 * textMargin);
}

void HotkeyComposer::offerKeys(const std::function<bool(const QString& hotkey)>& offered) {
    // The selection is remembered by its text, since row numbers shift when keys are left out.
    const int selected = selectedRow(*ListBox1);
    const QString selectedKey = selected < 0 ? QString() : ListBox1->item(selected)->text();
    // Rows left out, not hidden: a screen reader lists hidden rows too.
    QStringList keys;
    // Starts from the full catalogue, not from the rows now listed, so keys left out earlier can
    // come back.
    for (const QString& key : HotkeyCatalogue::keyNames()) {
        if (!offered || offered(nameWithKeyText(key)))
            keys << key;
    }
    if (keys.size() == ListBox1->count()) {
        bool same = true;
        for (int row = 0; same && row < keys.size(); ++row)
            same = ListBox1->item(row)->text() == keys[row];
        // An unchanged list is left alone, with its selection and scroll position, and nothing is
        // emitted.
        if (same)
            return;
    }
    {
        // Emptying and refilling the list is not a choice by the user, so keyChosen stays silent
        // while the old key is selected again.
        const QSignalBlocker block(ListBox1);
        ListBox1->clear();
        ListBox1->addItems(keys);
        setKeySizes();
        const int kept = int(keys.indexOf(selectedKey));
        if (kept >= 0)
            ListBox1->setCurrentRow(kept);
    }
    // Only a key that was selected and is now gone is replaced; with none selected before, none is
    // chosen.
    if (selectedRow(*ListBox1) < 0 && !selectedKey.isEmpty()) {
        ListBox1->setCurrentRow(keys.isEmpty() ? -1 : 0);
        // Emitted even when no key is left to select, so that listeners learn that name() is now
        // empty.
        emit keyChosen();
    }
}

// item() gives null for a row out of range, such as the negative row that stands for no selection.
QString HotkeyComposer::nameWithKey(int keyRow) const {
    QListWidgetItem* key = ListBox1->item(keyRow);
    return key ? nameWithKeyText(key->text()) : QString();
}

// The order does not depend on which toggle went down first: Alt, then Shift, with "PageUp" gives
// "shift+alt+pageup".
QString HotkeyComposer::nameWithKeyText(const QString& key) const {
    QString name;
    if (btnShift->isChecked())
        name += QStringLiteral("shift+");
    if (btnCtrl->isChecked())
        name += QStringLiteral("ctrl+");
    if (btnAlt->isChecked())
        name += QStringLiteral("alt+");
    return HotkeyCatalogue::lowerAscii(name + key);
}

QString HotkeyComposer::name() const {
    return nameWithKey(selectedRow(*ListBox1));
}
