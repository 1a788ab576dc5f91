// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QIcon>
#include <QList>
#include <QListWidget>

class QPainter;
class QStyleOptionViewItem;

// An owner-drawn list: every row carries a properties record (an image index
// and a free text) in item roles, and the owner can draw before and after the
// list's own drawing of a row.
class RichListBox : public QListWidget {
    Q_OBJECT
public:
    enum Role { ImageIndexRole = Qt::UserRole + 1, FreeTextRole };

    // Both hooks get a painter clipped to the row, with the row's fill as its
    // brush, its text colour as its pen and the list's font. The before hook
    // returns true when it has drawn the row itself and the list's own drawing
    // is to be suppressed.
    using BeforeDraw =
        std::function<bool(QPainter*, const QStyleOptionViewItem&, const QModelIndex&)>;
    using AfterDraw =
        std::function<void(QPainter*, const QStyleOptionViewItem&, const QModelIndex&)>;

    explicit RichListBox(QWidget* parent = nullptr);

    void setItemHeight(int height);
    int itemHeight() const;
    // The image list; a row shows images()[imageIndex] before its text.
    void setImages(const QList<QIcon>& images, QSize size);
    QList<QIcon> images() const;
    // Fill of the selected row, kept while the list has no focus.
    void setSelectionColor(const QColor& color);
    QColor selectionColor() const;

    void setBeforeDraw(BeforeDraw hook);
    void setAfterDraw(AfterDraw hook);

    // Reading or writing a row that does not exist raises AppError
    // "List index out of bounds (row)"; a row's image index is -1 until set.
    QString itemText(int row) const;
    int imageIndex(int row) const;
    void setImageIndex(int row, int index);
    QString freeText(int row) const;
    void setFreeText(int row, const QString& text);

private:
    class Delegate;
    Delegate* delegate_;
};
