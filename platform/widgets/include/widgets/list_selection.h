// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QListWidget;

// Mouse and keys move a list's current row and its selection together; a
// screen reader selects a row without making it current. These keep the two
// the same, so the row that is highlighted is the row the program acts on.

// The row the selection holds, whatever made it; -1 when none is selected.
int selectedRow(const QListWidget& list);

// Makes the selected row the current row, and the only one selected.
void makeSelectedRowCurrent(QListWidget& list);

// From now on, does makeSelectedRowCurrent at every change of the selection.
void keepCurrentRowOnSelection(QListWidget& list);

// Selects the current row again when nothing is selected (a click below the
// last row, a Ctrl+click on the selected one), for a list that always shows
// which row is current.
void keepCurrentRowSelected(QListWidget& list);
