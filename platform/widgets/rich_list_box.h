#pragma once

#include <QIcon>
#include <QList>
#include <QListWidget>
#include <functional>

class QPainter;
class QStyleOptionViewItem;

// An owner-drawn list: every row carries a properties record (an image index
// and a free text) in item roles, and the owner can draw before and after the
// list's own drawing of a row.
class RichListBox : public QListWidget {
    Q_OBJECT
public:
    enum Role { ImageIndexRole = Qt::UserRole + 1, FreeTextRole };

    // Returns true when it has drawn the row itself and the list's own
    // drawing is to be suppressed.
    using BeforeDraw =
        std::function<bool(QPainter*, const QStyleOptionViewItem&, const QModelIndex&)>;
    using AfterDraw =
        std::function<void(QPainter*, const QStyleOptionViewItem&, const QModelIndex&)>;

    explicit RichListBox(QWidget* parent = nullptr);

    void setItemHeight(int height);
    int itemHeight() const;
    // The image list; a row shows images()[imageIndex] before its text.
    void setImages(const QList<QIcon>& images, QSize size);
    // Fill of the selected row, kept while the list has no focus.
    void setSelectionColor(const QColor& color);

    void setBeforeDraw(BeforeDraw hook);
    void setAfterDraw(AfterDraw hook);

    int imageIndex(int row) const;
    void setImageIndex(int row, int index);
    QString freeText(int row) const;
    void setFreeText(int row, const QString& text);

private:
    class Delegate;
    Delegate* delegate_;
};
