// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's undo: every edit keeps what it replaced in the working copy
// and the rows it touched, and Undo puts back the latest one.
#include "GRVBinder1.h"

#include "services/error_handler.h"
#include "widgets/form_helpers.h"
#include "widgets/list_selection.h"
#include "widgets/rich_list_box.h"
#include "widgets/screen_reader_support.h"
#include "widgets/svg_images.h"
#include "widgets/toolbar_button.h"

#include <QComboBox>
#include <QKeySequence>
#include <QShortcut>

namespace binder {

void Form1::buildUndo() {
    ToolbarButton976 = new ToolbarButton(this);
    setUpSpeedButton(*ToolbarButton976, QStringLiteral("ToolbarButton976"), tr("Undo"), tr("Undo"),
                     svgIcon(QStringLiteral(":/binder/icons/undo.svg")));
    ToolbarButton976->setGeometry(227, 254, 60, 22);
    ToolbarButton976->setShortcut(QKeySequence::Undo);
    // A screen reader reads a button's accelerator from its caption only.
    ToolbarButton976->setAccessibleDescription(
        ToolbarButton976->shortcut().toString(QKeySequence::NativeText));
    connect(ToolbarButton976, &ToolbarButton::clicked, this,
            gate_.wrap([this] { ToolbarButton976Click(); }));
    // The button's own shortcut is off with it; a key that does nothing
    // would leave a screen reader's user guessing.
    nothingToUndo_ = new QShortcut(QKeySequence::Undo, this);
    connect(nothingToUndo_, &QShortcut::activated, this,
            gate_.wrap([this] { announce(*this, tr("Nothing to undo.")); }));
}

void Form1::showUndo() {
    const bool canUndo = keymap_.editable() && !edits_.isEmpty();
    // Off, the button would hand the focus on to whatever follows it.
    if (!canUndo && ToolbarButton976->hasFocus())
        lstHotkeys->setFocus();
    ToolbarButton976->setEnabled(canUndo);
    nothingToUndo_->setEnabled(!canUndo);
}

int Form1::rowOfHotkey(const QString& hotkey) const {
    for (int row = 0; row < lstHotkeys->count(); ++row) {
        if (lstHotkeys->item(row)->text().compare(hotkey, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

void Form1::removeRowsOf(const QString& hotkey) {
    for (int row = rowOfHotkey(hotkey); row >= 0; row = rowOfHotkey(hotkey))
        delete lstHotkeys->takeItem(row);
}

void Form1::recordEdit(const QString& section, const QStringList& hotkeys, const QString& undone,
                       const std::function<void()>& edit) {
    Edit kept{{}, section, {}, undone};
    for (const QString& hotkey : hotkeys) {
        const int row = rowOfHotkey(hotkey);
        kept.rows.append({row < 0 ? hotkey : lstHotkeys->item(row)->text(), row});
    }
    const QByteArray before = keymap_.contents();
    edit();
    kept.bytes = ByteSplice::between(before, keymap_.contents());
    edits_.append(std::move(kept));
    showUndo();
}

void Form1::undoLastEdit() {
    if (edits_.isEmpty() || !keymap_.editable())
        return;
    // Raises when it cannot be undone; the edit then stays the latest.
    keymap_.undo(edits_.last().bytes);
    const Edit undone = edits_.takeLast();
    showUndo();
    putRowsBack(undone);
    announce(*this, tr("Undone: %1.").arg(undone.undone));
}

void Form1::putRowsBack(const Edit& edit) {
    if (cmbSections->currentText().compare(edit.section, Qt::CaseInsensitive) != 0) {
        // Another section is shown: the edit's section is shown as it now is.
        const int index = int(keymap_.sections().indexOf(edit.section));
        cmbSections->setCurrentIndex(index);
        LoadSection();
    } else {
        const QList<KeymapBinding> bindings = keymap_.LoadSection(edit.section);
        for (const auto& [text, place] : edit.rows) {
            removeRowsOf(text);
            for (const KeymapBinding& binding : bindings) {
                if (binding.hotkey.compare(text, Qt::CaseInsensitive) != 0)
                    continue;
                const int row = place < 0 ? lstHotkeys->count() : qMin(place, lstHotkeys->count());
                lstHotkeys->insertItem(row, text);
                setRowAction(row, binding.displayAction);
                break;
            }
        }
        lstHotkeys->viewport()->update();
    }
    // The row the edit was about, when it is there again.
    for (const auto& [text, place] : edit.rows) {
        const int row = rowOfHotkey(text);
        if (row >= 0) {
            lstHotkeys->setCurrentRow(row);
            lstHotkeys->scrollToItem(lstHotkeys->item(row));
            return;
        }
    }
}

} // namespace binder
