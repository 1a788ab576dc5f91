// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>
#include <vector>

enum class OptionTab;

class QPushButton;
class QWidget;

// The controls in form of the catalogue's options on tabs take the game's
// defaults, through the rules a load uses: entry by entry in catalogue order,
// rasterizerRule right after the rasterizer, as a load runs it. Only the
// window changes; returns how many options changed.
int resetToDefaults(QWidget& form, const std::vector<OptionTab>& tabs,
                    const std::function<void()>& rasterizerRule);

// A "Reset to defaults" button, which a screen reader describes.
// what names the options' place for the description ("this tab", "this page").
QPushButton* makeResetButton(const QString& what, QWidget* parent);
