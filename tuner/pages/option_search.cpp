// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/option_search.h"

#include "catalogue/catalogue_binding.h"
#include "catalogue/catalogue_pages.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"

#include "services/error_handler.h"
#include "widgets/button_tabs.h"
#include "widgets/rich_list_box.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyledItemDelegate>

namespace {
// Finds catalogue entries by text and takes the player to the control of the chosen one. Each edit
// of the field runs findOptions, keeps the positions in found_ and rebuilds the list in the same
// order, so the row of a match is also its index in found_. While the field holds text the list
// stands in for the page list; choosing a match focuses its control and clears the field, which
// brings the pages back. The event filter moves the focus between field and list.
constexpr int fieldHeight = 24;
constexpr int padding = 3;

// A match, its text "caption\nplace", drawn as two parts: the caption, and
// under it, smaller and dimmed, where it is; a line under each match parts
// it from the next. Any other row is drawn as a list draws it.
class MatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QStringList parts = index.data(Qt::DisplayRole).toString().split(u'\n');
        // A row of one line, such as the note that nothing matches, has one part and takes the
        // standard drawing; sizeHint makes the same test, so size and drawing agree.
        if (parts.size() != 2)
            return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        // Emptied so that the style draws the row's background and selection without text; both
        // parts are painted over that below.
        item.text.clear();
        const QWidget* view = item.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

        const bool selected = item.state & QStyle::State_Selected;
        const QRect text = textRect(item.rect);
        // Measured at the origin and moved into the row when drawn; its height is also where the
        // place text starts.
        const QRect caption = captionRect(item, parts[0], text.width());
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(caption.translated(text.topLeft()), Qt::TextWordWrap, parts[0]);
        painter->setFont(placeFont(item.font));
        QColor dimmed = item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        dimmed.setAlphaF(0.65f);
        painter->setPen(dimmed);
        painter->drawText(QRect(text.left(), text.top() + caption.height(), text.width(),
                                text.height() - caption.height()),
                          Qt::TextWordWrap, parts[1]);
        painter->setPen(item.palette.color(QPalette::Mid));
        painter->drawLine(item.rect.left(), item.rect.bottom(), item.rect.right(),
                          item.rect.bottom());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QStringList parts = index.data(Qt::DisplayRole).toString().split(u'\n');
        if (parts.size() != 2)
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const auto* view = qobject_cast<const QAbstractItemView*>(item.widget);
        // Height depends on where the text wraps, so it is measured at the viewport's width. Only
        // the width of this rectangle counts: a viewport 200 wide leaves 200 - 3 - 3 = 194 for
        // text.
        const int width =
            textRect(QRect(0, 0, view ? view->viewport()->width() : item.rect.width(), 1)).width();
        const QRect place =
            QFontMetrics(placeFont(item.font))
                .boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, parts[1]);
        // Adds back what textRect takes off: a caption 16 high over a place 13 high needs 16 + 13
        // + 6 + 1 = 36.
        return {width + 2 * padding,
                captionRect(item, parts[0], width).height() + place.height() + 2 * padding + 1};
    }

private:
    // Keeps one pixel more at the bottom for the dividing line. Drawing and measuring both take
    // their width from here; with different widths the text could wrap to more lines than the row
    // has room for.
    static QRect textRect(const QRect& row) {
        return row.adjusted(padding, padding, -padding, -padding - 1);
    }
    static QRect captionRect(const QStyleOptionViewItem& item, const QString& caption, int width) {
        // The 10000 is only room to wrap in; the result is as high as the lines need.
        return QFontMetrics(item.font).boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap,
                                                    caption);
    }
    static QFont placeFont(const QFont& font) {
        QFont smaller = font;
        // A font set in points reports a pixel size of -1, so the size shrinks in the unit it was
        // given in: 12 pixels become 10, 9 points become 7.5.
        if (smaller.pixelSize() > 0)
            smaller.setPixelSize(smaller.pixelSize() - 2);
        else
            smaller.setPointSizeF(smaller.pointSizeF() - 1.5);
        return smaller;
    }
};
} // namespace

std::vector<int> findOptions(const QString& text) {
    // Outer blanks go and inner runs become one space, so "  sound   volume " looks for "sound
    // volume", the words together and in that order.
    const QString wanted = text.simplified();
    std::vector<int> found;
    // Every text contains the empty string, so without this a blank field would match the whole
    // catalogue.
    if (wanted.isEmpty())
        return found;
    const auto& catalogue = optionsCatalogue();
    for (int i = 0; i < int(catalogue.size()); ++i) {
        const CatalogueEntry& entry = catalogue[size_t(i)];
        if (entryLabel(entry).contains(wanted, Qt::CaseInsensitive) ||
            shownHelp(entry).contains(wanted, Qt::CaseInsensitive))
            found.push_back(i);
    }
    return found;
}

OptionSearch::OptionSearch(WindowsServices& services, QWidget& form, RichListBox& pagesList,
                           QStackedWidget& pages)
    : QObject(&form)
    , services_(services)
    , form_(form)
    , pagesList_(pagesList)
    , pages_(pages) {
    // Read before the list moves: a list at y 10 and 300 high gives its top 24 to the field and
    // goes on at y 34, 276 high.
    const QRect place = pagesList.geometry();
    txtFind = new QLineEdit(&form);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setPlaceholderText(tr("Find an option"));
    txtFind->setAccessibleName(tr("Find an option"));
    txtFind->setAccessibleDescription(
        tr("Type part of an option's caption or help; Down goes to the matches, "
           "Escape clears. Ctrl+F comes here from anywhere in the window."));
    txtFind->setToolTip(tr("Find an option (Ctrl+F)"));
    // Reached by Tab only from the page list or Help otherwise.
    auto* shortcut = new QShortcut(QKeySequence::Find, &form);
    connect(shortcut, &QShortcut::activated, this,
            [this] { txtFind->setFocus(Qt::ShortcutFocusReason); });
    txtFind->setGeometry(place.x(), place.y(), place.width(), fieldHeight);
    pagesList.setGeometry(place.adjusted(0, fieldHeight, 0, 0));
    // The field comes before the page list in the Tab round, as it stands above it.
    QWidget::setTabOrder(txtFind, &pagesList);
    txtFind->installEventFilter(this);
    connect(txtFind, &QLineEdit::textChanged, this,
            guarded(services_, [this] { txtFindChange(); }));
}

void OptionSearch::txtFindChange() {
    found_ = findOptions(txtFind->text());
    // Made at the first change of the text, so eventFilter has to allow for a null list until
    // then.
    if (!lstFound) {
        lstFound = new QListWidget(&form_);
        lstFound->setObjectName(QStringLiteral("lstFound"));
        lstFound->setAccessibleName(tr("Options found"));
        lstFound->setGeometry(pagesList_.geometry());
        lstFound->setWordWrap(true);
        lstFound->setItemDelegate(new MatchDelegate(lstFound));
        // Laid out again when a scroll bar narrows the rows.
        lstFound->setResizeMode(QListView::Adjust);
        lstFound->installEventFilter(this);
        // Queued: choosing clears the list, which must not happen under its own signal.
        const auto chooseItem = [this](QListWidgetItem* item) {
            // The row number is carried over, not the item, which a new search could delete before
            // the queued call runs.
            const int row = lstFound->row(item);
            QMetaObject::invokeMethod(this, guarded(services_, [this, row] { choose(row); }),
                                      Qt::QueuedConnection);
        };
        connect(lstFound, &QListWidget::itemActivated, this, chooseItem);
        connect(lstFound, &QListWidget::itemClicked, this, chooseItem);
        QWidget::setTabOrder(txtFind, lstFound);
    }
    lstFound->clear();
    for (int index : found_) {
        const QString caption = entryLabel(optionsCatalogue()[size_t(index)]);
        auto* item = new QListWidgetItem(caption + u'\n' + placeOf(index), lstFound);
        item->setData(Qt::AccessibleTextRole,
                      tr("%1, %2", "option, where it is").arg(caption, placeOf(index)));
    }
    // This note has no partner in found_, so choosing it ends at the range check in choose.
    if (found_.empty() && !txtFind->text().trimmed().isEmpty())
        new QListWidgetItem(tr("No option matches."), lstFound);
    // The text decides, not the matches: a search without a match still hides the pages and shows
    // the note.
    const bool searching = !txtFind->text().trimmed().isEmpty();
    lstFound->setVisible(searching);
    pagesList_.setVisible(!searching);
    if (searching)
        lstFound->raise();
}

QString OptionSearch::placeOf(int index) const {
    const TabPlace& place = tabPlace(optionsCatalogue()[size_t(index)].tab);
    QString named = pagesList_.item(place.pageRow)->text();
    if (place.position >= 0)
        named = tr("%1: %2", "page: tab").arg(named, tabCaption(place.tab));
    return named;
}

void OptionSearch::showOption(int index) {
    const CatalogueEntry& entry = optionsCatalogue()[size_t(index)];
    const TabPlace& place = tabPlace(entry.tab);
    // Choosing the page first builds it, should it not be yet.
    pagesList_.setCurrentRow(place.pageRow);
    if (place.position >= 0) {
        // pageRow counts in both the page list and the stack, so the two must keep the same order.
        // A place with a position needs a ButtonTabs on its page.
        auto* tabs = pages_.widget(place.pageRow)->findChild<ButtonTabs*>();
        if (tabs->currentIndex() != place.position)
            tabs->tabButton(place.position)->click();
    }
    // As a Tab arrives, so that a field's text is chosen and typing replaces it.
    CatalogueBinding::of(form_).widget(entry).setFocus(Qt::TabFocusReason);
}

void OptionSearch::choose(int row) {
    // found_ may have changed since the call was queued. If one click sends both list signals, the
    // first call empties found_ and the second ends here.
    if (row < 0 || row >= int(found_.size()))
        return;
    const int index = found_[size_t(row)];
    // The focus goes to the control before the list it leaves goes away, so
    // it never passes through another widget on the way.
    // The screen reader reads the control the focus lands on; where it is
    // was read with the match.
    showOption(index);
    // The change signal runs txtFindChange, which empties found_, hides the matches and shows the
    // page list again.
    txtFind->clear();
}

bool OptionSearch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == txtFind) {
        if (key == Qt::Key_Down && lstFound && lstFound->isVisible() && lstFound->count() > 0) {
            lstFound->setFocus(Qt::TabFocusReason);
            lstFound->setCurrentRow(0);
            return true;
        }
        // Takes the first match straight from the field. found_ is tested because the list's count
        // includes the note. No queueing is needed, as the key does not come from the list being
        // cleared.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !found_.empty()) {
            runGuarded(services_, [this] { choose(0); });
            return true;
        }
        if (key == Qt::Key_Escape && !txtFind->text().isEmpty()) {
            txtFind->clear();
            return true;
        }
    }
    if (watched == lstFound) {
        // Keeps the search and selects its text, so typing replaces it; a second Escape, now in
        // the field, clears it.
        if (key == Qt::Key_Escape) {
            txtFind->setFocus(Qt::OtherFocusReason);
            txtFind->selectAll();
            return true;
        }
        // Covers the top row and, as -1, no current row; from lower rows Up moves within the list.
        if (key == Qt::Key_Up && lstFound->currentRow() <= 0) {
            txtFind->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}
