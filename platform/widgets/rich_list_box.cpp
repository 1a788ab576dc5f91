// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/rich_list_box.h"

#include "profile/app_error.h"

#include <optional>
#include <QCoreApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Room between the list's edge or the image and the text.
constexpr int textGap = 2;

} // namespace

// Draws the rows of a list and holds the settings that shape them: row height, images, selection
// colour and the two hooks. RichListBox's setters write into these fields, then ask for a new
// layout where row sizes may change and for a plain repaint where they cannot. The view calls
// sizeHint() and paint(), which read the fields together with the image index kept in the item's
// role. The row accessors reach their item through checkedItem(), so a bad row raises AppError
// instead of yielding a null item.
class RichListBox::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(RichListBox* list)
        : QStyledItemDelegate(list)
        , list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Each step starts from the same prepared painter, whatever the
        // previous one left behind.
        const auto step = [&](const auto& draw) {
            painter->save();
            prepare(painter, option);
            draw();
            painter->restore();
        };
        // Stays false without a before hook, so the list draws the row. The after hook runs even
        // when the before hook took the row over.
        bool drawn = false;
        if (before)
            step([&] { drawn = before(painter, option, index); });
        if (!drawn)
            step([&] { drawOwn(painter, option, index); });
        if (after)
            step([&] { after(painter, option, index); });
    }

    // Has to agree with the layout in drawOwn(): a 50 px text with a 16 px image needs 2 * 2 + 50
    // + 16 = 70 px.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        int width = 2 * textGap +
                    list_->fontMetrics().horizontalAdvance(index.data(Qt::DisplayRole).toString());
        if (imageFor(index))
            width += imageSize.width();
        return QSize(width, list_->itemHeight());
    }

    QColor fillColor() const {
        return selection.value_or(list_->palette().color(QPalette::Active, QPalette::Highlight));
    }

    int height = 0; // 0: follows the font
    QList<QIcon> images;
    QSize imageSize;
    std::optional<QColor> selection;
    BeforeDraw before;
    AfterDraw after;

private:
    // Null when the index is unset, negative or past the end; the row is then laid out without an
    // image. The pointer goes into images, so it must not outlive a change of that list.
    const QIcon* imageFor(const QModelIndex& index) const {
        const QVariant value = index.data(ImageIndexRole);
        const int i = value.isValid() ? value.toInt() : -1;
        return i >= 0 && i < images.size() ? &images[i] : nullptr;
    }

    // The selected look does not depend on the focus, so colours come from the
    // active group whatever group the view hands over.
    void prepare(QPainter* painter, const QStyleOptionViewItem& option) const {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            list_->isEnabled() ? QPalette::Active : QPalette::Disabled;
        // Narrows the clip already in force instead of replacing it, so drawing stays inside both.
        painter->setClipRect(option.rect, Qt::IntersectClip);
        painter->setBrush(selected ? fillColor() : list_->palette().color(group, QPalette::Base));
        painter->setPen(
            list_->palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(list_->font());
    }

    void drawOwn(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const {
        const QRect rect = option.rect;
        painter->fillRect(rect, painter->brush());
        int textLeft = rect.left() + textGap;
        if (const QIcon* image = imageFor(index)) {
            // Centred by height: a 16 px image in a 20 px row starts 2 px down, and a 24 px one
            // starts 2 px above the row and is clipped.
            const QRect imageRect(rect.left(),
                                  rect.top() + (rect.height() - imageSize.height()) / 2,
                                  imageSize.width(), imageSize.height());
            image->paint(painter, imageRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
            // QRect::right() is the last pixel inside, hence the 1: a 16 px image at 0 ends at 15
            // and the text starts at 18.
            textLeft = imageRect.right() + 1 + textGap;
        }
        const QRect textRect(textLeft, rect.top(), rect.right() - textLeft + 1, rect.height());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
    }

    RichListBox* list_;
};

// The list is the delegate's QObject parent and so deletes it; setItemDelegate() takes no
// ownership.
RichListBox::RichListBox(QWidget* parent)
    : QListWidget(parent)
    , delegate_(new Delegate(this)) {
    setItemDelegate(delegate_);
    // Lets the view measure one row for all, which holds for the height because sizeHint() gives
    // each row itemHeight().
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A list box scrolls vertically only; wide rows are clipped.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void RichListBox::setItemHeight(int height) {
    delegate_->height = qMax(0, height);
    scheduleDelayedItemsLayout();
}

int RichListBox::itemHeight() const {
    return delegate_->height > 0 ? delegate_->height : fontMetrics().height();
}

QList<QIcon> RichListBox::images() const {
    return delegate_->images;
}

void RichListBox::setImages(const QList<QIcon>& images, QSize size) {
    delegate_->images = images;
    delegate_->imageSize = size;
    scheduleDelayedItemsLayout();
}

void RichListBox::setSelectionColor(const QColor& color) {
    // Rows are painted on the viewport, so that is the widget to repaint.
    delegate_->selection = color;
    viewport()->update();
}

QColor RichListBox::selectionColor() const {
    return delegate_->fillColor();
}

void RichListBox::setBeforeDraw(BeforeDraw hook) {
    delegate_->before = std::move(hook);
    viewport()->update();
}

void RichListBox::setAfterDraw(AfterDraw hook) {
    delegate_->after = std::move(hook);
    viewport()->update();
}

namespace {

QListWidgetItem* checkedItem(const QListWidget& list, int row) {
    if (QListWidgetItem* item = list.item(row))
        return item;
    throw AppError(
        QCoreApplication::translate("AppError", "List index out of bounds (%1)").arg(row));
}

} // namespace

QString RichListBox::itemText(int row) const {
    return checkedItem(*this, row)->text();
}

int RichListBox::imageIndex(int row) const {
    // An unset role must be told apart here, since toInt() would turn it into 0, a real image
    // index.
    const QVariant value = checkedItem(*this, row)->data(ImageIndexRole);
    return value.isValid() ? value.toInt() : -1;
}

void RichListBox::setImageIndex(int row, int index) {
    checkedItem(*this, row)->setData(ImageIndexRole, index);
}

QString RichListBox::freeText(int row) const {
    return checkedItem(*this, row)->data(FreeTextRole).toString();
}

void RichListBox::setFreeText(int row, const QString& text) {
    checkedItem(*this, row)->setData(FreeTextRole, text);
}
