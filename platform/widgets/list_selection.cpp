// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/list_selection.h"

#include <QItemSelectionModel>
#include <QListWidget>

int selectedRow(const QListWidget& list) {
    const QModelIndexList rows = list.selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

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

void keepCurrentRowOnSelection(QListWidget& list) {
    QObject::connect(list.selectionModel(), &QItemSelectionModel::selectionChanged, &list,
                     [&list] { makeSelectedRowCurrent(list); });
}

void keepCurrentRowSelected(QListWidget& list) {
    if (list.selectedItems().isEmpty() && list.currentItem())
        list.currentItem()->setSelected(true);
}
