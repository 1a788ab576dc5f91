#pragma once

class QListWidget;

// Mouse and keys move a list's current row and its selection together; a
// screen reader selects a row without making it current. Called on every
// change of the selection, these keep the two the same, so the row that is
// highlighted is the row the program acts on.

// Makes the selected row the current row, and the only one selected.
void makeSelectedRowCurrent(QListWidget& list);

// Selects the current row again when nothing is selected (a click below the
// last row, a Ctrl+click on the selected one), for a list that always shows
// which row is current.
void keepCurrentRowSelected(QListWidget& list);
