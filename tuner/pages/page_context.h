// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QString>
#include <vector>

enum class OptionTab;
class HandlerGate;
class QPushButton;
class QWidget;
class SaveView;
class WindowsServices;

// What the options window hands the pages it makes: its services and gate,
// the view of what a save writes, the form the catalogue's controls are bound
// to, and what its "Reset to defaults" buttons do.
struct PageContext {
    WindowsServices& services;
    HandlerGate& gate;
    SaveView& saveView;
    QWidget& form;
    std::function<void(const std::vector<OptionTab>&)> reset;
};

// A "Reset to defaults" button for the options on tabs; what names them for
// a screen reader ("this tab", "this page").
QPushButton* resetButton(const PageContext& context, const std::vector<OptionTab>& tabs,
                         const QString& what, QWidget* parent);
