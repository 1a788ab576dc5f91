// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class KeymapWorkingCopy;

// A binding found by the finder, and the section that holds it.
struct FoundBinding {
    QString section;
    QString hotkey;
    QString displayAction;
};

// Every binding of every section of the working copy, gathered once, in file
// order, and searched by hotkey or by part of an action name.
class BindingFinder {
public:
    explicit BindingFinder(KeymapWorkingCopy& keymap);

    // The bindings whose hotkey is hotkey, letter case ignored as the keymap
    // files ignore it.
    QList<qsizetype> byHotkey(const QString& hotkey) const;
    // The bindings whose action holds part, letter case ignored; none for an
    // empty part.
    QList<qsizetype> byAction(const QString& part) const;

    const FoundBinding& at(qsizetype index) const { return bindings_.at(index); }
    qsizetype size() const { return bindings_.size(); }
    // "[Section] hotkey = action"
    static QString rowText(const FoundBinding& binding);

private:
    QList<FoundBinding> bindings_;
    QList<QString> foldedHotkeys_;
};
