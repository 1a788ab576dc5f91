#include "list_selection.h"

#include <QListWidget>

void makeSelectedRowCurrent(QListWidget& list) {
    // A screen reader may add its row to the one already selected; the new
    // one wins, and becoming current leaves it the only one.
    for (QListWidgetItem* item : list.selectedItems()) {
        if (item != list.currentItem()) {
            list.setCurrentItem(item);
            return;
        }
    }
}

void keepCurrentRowSelected(QListWidget& list) {
    if (list.selectedItems().isEmpty() && list.currentItem())
        list.currentItem()->setSelected(true);
}
