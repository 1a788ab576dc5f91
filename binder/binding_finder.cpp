// SPDX-License-Identifier: GPL-3.0-or-later
#include "binding_finder.h"

#include "keymap_working_copy.h"

// bindings_ and foldedHotkeys_ grow in step, so one index means the same binding in both and is
// good for at(). Later edits to the working copy do not reach this snapshot.
BindingFinder::BindingFinder(KeymapWorkingCopy& keymap) {
    for (const QString& section : keymap.sections()) {
        for (const KeymapBinding& binding : keymap.LoadSection(section)) {
            bindings_.append({section, binding.hotkey, binding.displayAction});
            foldedHotkeys_.append(binding.hotkey.toCaseFolded());
        }
    }
}

QList<qsizetype> BindingFinder::byHotkey(const QString& hotkey) const {
    QList<qsizetype> found;
    // A composer with no key selected gives an empty name, which must match nothing.
    if (hotkey.isEmpty())
        return found;
    const QString folded = hotkey.toCaseFolded();
    for (qsizetype i = 0; i < foldedHotkeys_.size(); ++i) {
        if (foldedHotkeys_[i] == folded)
            found.append(i);
    }
    return found;
}

QList<qsizetype> BindingFinder::byAction(const QString& part) const {
    QList<qsizetype> found;
    // Any text contains the empty string, so without this test every binding would match.
    if (part.isEmpty())
        return found;
    for (qsizetype i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].displayAction.contains(part, Qt::CaseInsensitive))
            found.append(i);
    }
    return found;
}

// One arg() call fills all three places at once, so a "%1" inside an action stays as written.
QString BindingFinder::rowText(const FoundBinding& binding) {
    return QStringLiteral("[%1] %2 = %3")
        .arg(binding.section, binding.hotkey, binding.displayAction);
}
