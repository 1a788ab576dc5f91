// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// Small pieces the pages of the options window are made of.
namespace pages {

// A page or tab with a vertical layout of compact spacing.
QWidget* makePage(QWidget* parent, QVBoxLayout** layout);

// A group caption over the two-pixel etched line; returns the grid that holds
// the group's rows, and the caption in title when asked for.
QGridLayout* addGroup(QVBoxLayout* layout, const QString& caption, QWidget* parent,
                      QLabel** title = nullptr);

// Where a caption stands: beside its control, or over it for a choice list
// whose longest item leaves no room for the caption beside it.
enum class CaptionPlace { Beside, Above };

// The catalogue control named control as a row of grid: its caption (the
// control's buddy), the control, and its unit. A check box is one whole row.
QWidget* addCatalogueRow(QGridLayout* grid, const QString& control, QWidget* parent,
                         CaptionPlace place = CaptionPlace::Beside);

// A row of a caption and any input control, the caption announced for it.
void addRow(QGridLayout* grid, const QString& caption, QWidget* input, QWidget* parent,
            CaptionPlace place = CaptionPlace::Beside);

QLabel* addText(QVBoxLayout* layout, const QString& text, QWidget* parent);

} // namespace pages
