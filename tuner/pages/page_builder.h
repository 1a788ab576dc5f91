// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

struct CatalogueEntry;
enum class OptionTab;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// Small pieces the pages of the options window are made of.
namespace pages {

// The vertical layout of compact spacing of a page or tab.
QVBoxLayout* pageLayout(QWidget& page);
// A page or tab with such a layout.
QWidget* makePage(QWidget* parent, QVBoxLayout** layout);

// A group caption over the two-pixel etched line; returns the grid that holds
// the group's rows, and the caption in title when asked for.
QGridLayout* addGroup(QVBoxLayout* layout, const QString& caption, QWidget* parent,
                      QLabel** title = nullptr);

// Where a caption stands: beside its control, or over it for a choice list
// whose longest item leaves no room for the caption beside it.
enum class CaptionPlace { Beside, Above };

// How a tab's rows outside any group are laid out.
struct PlainRows {
    int verticalSpacing = -1;    // -1: the style's
    bool stretchCaptions = true; // the captions' column takes the room left
};

// The rows the catalogue places on tab, but those on their own row: the rows
// outside any group in one grid, each group under its caption, grids in the
// order the catalogue first names them. Returns the grids in that order.
std::vector<QGridLayout*> addCatalogueRows(QVBoxLayout* layout, OptionTab tab, QWidget* parent,
                                           const PlainRows& plain = {});

// The entry's control as a row of grid: its caption (the control's buddy), the
// control, and its unit. A check box is one whole row.
QWidget* addCatalogueRow(QGridLayout* grid, const CatalogueEntry& entry, QWidget* parent);

// A row of a caption and any input control, the caption announced for it.
void addRow(QGridLayout* grid, const QString& caption, QWidget* input, QWidget* parent,
            CaptionPlace place = CaptionPlace::Beside);

QLabel* addText(QVBoxLayout* layout, const QString& text, QWidget* parent);

} // namespace pages
