// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>
#include <vector>

enum class OptionTab;

class QPushButton;
class QWidget;

struct CatalogueEntry;

// The controls in form of the catalogue's options on tabs take the game's
// defaults, through the rules a load uses: entry by entry in catalogue order,
// rasterizerRule right after the rasterizer, as a load runs it. Only the
// window changes; returns the options that changed, in catalogue order.
std::vector<const CatalogueEntry*> resetToDefaults(QWidget& form,
                                                   const std::vector<OptionTab>& tabs,
                                                   const std::function<void()>& rasterizerRule);

// What a reset says it did: up to three options by name with the value each
// took in form, more by the first three and how many others.
QString resetSummary(QWidget& form, const std::vector<const CatalogueEntry*>& changed);

// A "Reset to defaults" button, which a screen reader describes.
// what names the options' place for the description ("this tab", "this page").
QPushButton* makeResetButton(const QString& what, QWidget* parent);
