// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>

class QPushButton;
class QWidget;

// The catalogue's controls inside area (a page or a tab of form) take the
// game's defaults, through the rules a load uses: entry by entry in catalogue
// order, rasterizerRule right after the rasterizer, as a load runs it. Only the
// window changes; returns how many options changed.
int resetToDefaults(QWidget& form, const QWidget& area,
                    const std::function<void()>& rasterizerRule);

// A "Reset to defaults" button for area, which a screen reader describes.
// what names the area for the description ("this tab", "this page").
QPushButton* makeResetButton(const QString& what, QWidget* parent);
