#pragma once

class QListWidget;

// The row a single-selection list's selection holds, whatever made it: the
// mouse and the keys move the current row with it, but a screen reader
// selecting through the accessibility interface leaves the current row where
// it was. -1 when no row is selected.
int selectedRow(const QListWidget& list);

// Moves the current row to each newly selected row, so that the keys go on
// from the row a screen reader selected.
void keepCurrentRowOnSelection(QListWidget& list);
