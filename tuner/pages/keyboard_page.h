// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/page_context.h"

#include <functional>
#include <QString>
#include <QWidget>

class NumberField;
class QLineEdit;
class QToolButton;

// Page 4 of the options window, "Keyboard": the keymap file the game uses
// with its picker, the keymap editor's start, and the other keyboard options.
class KeyboardPage : public QWidget {
    Q_OBJECT
public:
    // gameFolder: the folder field's text, where the picker starts.
    KeyboardPage(const PageContext& context, std::function<QString()> gameFolder, QWidget* parent);

    // Binds the page's options to the values held for them and wires its buttons.
    void bind();
    void SpeedButton12Click() { chooseKeymap(); }
    void SpeedButton14Click() { startKeymapEditor(); }

    QLineEdit* txtKeymap = nullptr;
    QToolButton* SpeedButton12 = nullptr; // keymap file picker for txtKeymap
    QToolButton* SpeedButton14 = nullptr; // "Launch Keymap editor": starts GRVBinder
    NumberField* speArrows = nullptr;

private:
    // Picks a keymap file for the game to use.
    void chooseKeymap();
    void startKeymapEditor();

    PageContext context_;
    std::function<QString()> gameFolder_;
};
