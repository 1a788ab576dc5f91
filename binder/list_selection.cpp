/*
 * Links a list's selection to its current row: one function reads the row from the selection, the
 * other makes the current row follow it.
 */
#include "list_selection.h"

#include <QItemSelectionModel>
#include <QListWidget>

int selectedRow(const QListWidget& list) {
    const QModelIndexList rows = list.selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void keepCurrentRowOnSelection(QListWidget& list) {
    QItemSelectionModel* model = list.selectionModel();
    QObject::connect(model, &QItemSelectionModel::selectionChanged, &list,
                     [model](const QItemSelection& selected) {
                         // The signal carries only newly selected items, so a pure deselection
                         // changes nothing. NoUpdate keeps the move from altering the selection.
                         if (!selected.indexes().isEmpty() &&
                             model->currentIndex() != selected.indexes().first())
                             model->setCurrentIndex(selected.indexes().first(),
                                                    QItemSelectionModel::NoUpdate);
                     });
}
