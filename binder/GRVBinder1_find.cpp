// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's finder: what any key does, in every section.
#include "GRVBinder1.h"

#include "GRVBinder3.h"

#include "widgets/form_helpers.h"
#include "widgets/rich_list_box.h"
#include "widgets/svg_images.h"
#include "widgets/toolbar_button.h"

#include <QComboBox>

namespace binder {

namespace {

// Adds the button beside the section chooser that opens the finder over the working copy. An
// accepted choice comes back as a section and a hotkey, and showBinding then brings that section
// into the list and selects the row.
constexpr int findKeyWidth = 80;

} // namespace

int runKeyFinderModally(Form3& finder) {
    return finder.exec();
}

void Form1::setKeyFinderRunner(KeyFinderRunner runKeyFinder) {
    runKeyFinder_ = std::move(runKeyFinder);
}

void Form1::buildFindKey() {
    ToolbarButton977 = new ToolbarButton(this);
    setUpSpeedButton(*ToolbarButton977, QStringLiteral("ToolbarButton977"), tr("Find key…"),
                     tr("Find key…"), svgIcon(QStringLiteral(":/binder/icons/find.svg")));
    connect(ToolbarButton977, &ToolbarButton::clicked, this,
            gate_.wrap([this] { ToolbarButton977Click(); }));
    placeFindKey();
}

void Form1::placeFindKey() {
    const QRect chooser = cmbSections->geometry();
    // QRect::right() is the last pixel inside, hence the + 1; 86 - 80 then leaves a gap of 6
    // pixels after the chooser. The button starts one pixel higher and ends level with it.
    ToolbarButton977->setGeometry(chooser.right() + 1 + findKeyRoom - findKeyWidth,
                                  chooser.top() - 1, findKeyWidth, chooser.height() + 1);
}

void Form1::findKey() {
    Form3 finder(services_, keymap_, this);
    // Accepted without a choice counts as cancelled, so chosen() is never dereferenced empty.
    if (runKeyFinder_(finder) != QDialog::Accepted || !finder.chosen())
        return;
    showBinding(finder.chosen()->section, finder.chosen()->hotkey);
}

void Form1::showBinding(const QString& section, const QString& hotkey) {
    if (cmbSections->currentText().compare(section, Qt::CaseInsensitive) != 0) {
        cmbSections->setCurrentIndex(int(keymap_.sections().indexOf(section)));
        LoadSection();
    }
    // Searched only now, because rowOfHotkey looks through the rows on show; -1 leaves the
    // selection alone.
    const int row = rowOfHotkey(hotkey);
    if (row >= 0) {
        lstHotkeys->setCurrentRow(row);
        lstHotkeys->scrollToItem(lstHotkeys->item(row));
    }
    lstHotkeys->setFocus();
}

} // namespace binder
