// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QObject>
#include <QString>

class QListWidget;
class QPushButton;
class QRect;
class QWidget;

// The hotkey part of a window: the toggles "Shift", "Ctrl" and "Alt" and the
// key list, composing a hotkey name as the keymap files store it. The hotkey
// dialog and the finder both compose their hotkeys with it.
class HotkeyComposer : public QObject {
    Q_OBJECT
public:
    // Makes btnShift, btnCtrl, btnAlt and ListBox1 as children of parent.
    explicit HotkeyComposer(QWidget* parent);

    // Places the toggles side by side from their first rectangle on, and the
    // key list, in five columns across its visible width.
    void placeToggles(const QRect& first, int gap);
    void placeKeys(const QRect& rect);

    // The hotkey name with the toggles as they are and the given key row:
    // "shift+", "ctrl+", "alt+" in that order, then the key, in lower case.
    QString nameWithKey(int keyRow) const;
    // With the selected key row; empty when none is selected.
    QString name() const;

    // Lists only the keys whose hotkey name, with the toggles as they are,
    // offered accepts; all of them when offered is empty. The selected key
    // stays selected while it is listed; otherwise the first key listed is
    // chosen, as if by the user.
    void offerKeys(const std::function<bool(const QString& hotkey)>& offered);

    QPushButton* btnShift;
    QPushButton* btnCtrl;
    QPushButton* btnAlt;
    QListWidget* ListBox1; // the key names, in five columns

signals:
    // A toggle went up or down.
    void modifiersChanged();
    // The user chose a key: the selection changed, or a row was pressed.
    void keyChosen();

private:
    QString nameWithKeyText(const QString& key) const;
    void setKeySizes();

    int columnWidth_ = 0;
};
