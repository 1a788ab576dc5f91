// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/changes_dialog.h"

#include "catalogue/catalogue_binding.h"
#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"
#include "catalogue/rasterizer_rule.h"

#include "profile/profile_file.h"
#include "services/error_handler.h"
#include "widgets/screen_reader_support.h"

#include <algorithm>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Finds which options a save would change, lists them and undoes them one at a time. The file is
// loaded through the usual load rules into a scratch form, its texts are compared with the view's
// by catalogue position, and each difference becomes a row. Rows of the list and elements of
// changes_ share their index, which the undo relies on; a message row can only come after them. An
// undo restores the view, compares with the file again, and then either adjusts the rows in place
// or rebuilds the list. The list is empty until refresh() is called.
std::vector<QStringList> fileTexts(const QString& optionsPath) {
    // The load's rules run on a binding of their own that holds the values
    // without controls, so the window's stay as they are.
    QWidget scratch;
    new CatalogueBinding(scratch, CatalogueBinding::Controls::Later);
    ProfileFile file(optionsPath);
    loadCatalogue(file, scratch, {});
    SaveView loaded(scratch);
    std::vector<QStringList> texts;
    texts.reserve(optionsCatalogue().size());
    for (int i = 0; i < int(optionsCatalogue().size()); ++i) {
        const CatalogueEntry& entry = optionsCatalogue()[size_t(i)];
        QStringList entryTexts = loaded.texts(i);
        // The key a save writes may not be the one the load read.
        const QStringList written = file.ReadSection(entry.writeSection);
        const QStringList keys = writtenKeys(entry);
        // k indexes both lists, so an entry needs a text for each key it writes. A key missing
        // from the file keeps the text the load gave; one that differs only in case counts as
        // present.
        for (qsizetype k = 0; entry.saved && k < keys.size(); ++k) {
            if (written.contains(keys[k], Qt::CaseInsensitive))
                entryTexts[k] = file.ReadString(entry.writeSection, keys[k], QString());
        }
        texts.push_back(entryTexts);
    }
    return texts;
}

std::vector<OptionChange> changesAgainstFile(const SaveView& view, const QString& optionsPath) {
    const std::vector<QStringList> file = fileTexts(optionsPath);
    std::vector<OptionChange> changes;
    for (int i = 0; i < int(file.size()); ++i) {
        const CatalogueEntry& entry = optionsCatalogue()[size_t(i)];
        if (!entry.saved)
            continue;
        const QStringList now = view.texts(i);
        // The comparison is of texts, not values: "01" in the file against "1" in the view is a
        // change.
        if (now == file[size_t(i)])
            continue;
        changes.push_back({i, file[size_t(i)],
                           ChangesDialog::tr("%1: %2 \u2192 %3", "option: in the file \u2192 shown")
                               .arg(entryLabel(entry), valueDisplay(entry, file[size_t(i)]),
                                    valueDisplay(entry, now))});
    }
    return changes;
}

// The services and the view are kept as references, so both must outlive the dialog. The list
// stays empty until the first refresh().
ChangesDialog::ChangesDialog(WindowsServices& services, SaveView& view,
                             std::function<QString()> optionsPath,
                             std::function<void()> rasterizerRule, std::function<void()> afterUndo,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , services_(services)
    , view_(view)
    , optionsPath_(std::move(optionsPath))
    , rasterizerRule_(std::move(rasterizerRule))
    , afterUndo_(std::move(afterUndo)) {
    setObjectName(QStringLiteral("frmChanges"));
    setWindowTitle(tr("Changes"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(tr("What a save would change in options.ini:"), this);
    layout->addWidget(caption);
    lstChanges = new QListWidget(this);
    lstChanges->setObjectName(QStringLiteral("lstChanges"));
    lstChanges->setAccessibleName(tr("Changes"));
    caption->setBuddy(lstChanges);
    lstChanges->setMinimumSize(420, 200);
    // The filter sits on the list alone, so Delete undoes a line only while the list has the
    // focus.
    lstChanges->installEventFilter(this);
    layout->addWidget(lstChanges);
    auto* buttons = new QHBoxLayout;
    btnUndo = new QPushButton(tr("&Undo this change"), this);
    btnUndo->setObjectName(QStringLiteral("btnUndo"));
    btnUndo->setAccessibleDescription(
        tr("The chosen option takes the value options.ini holds again."));
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // Enter closes the dialog unless another button has the focus, so it does not undo a line by
    // accident.
    btnClose->setDefault(true);
    buttons->addWidget(btnUndo);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnUndo, &QPushButton::clicked, this, guarded(services_, [this] { btnUndoClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // A message row lies past the end of changes_, so the button stays off there. With no changes,
    // row 0 is the message and 0 < 0 fails.
    connect(lstChanges, &QListWidget::currentRowChanged, this,
            [this](int row) { btnUndo->setEnabled(row >= 0 && row < int(changes_.size())); });
}

void ChangesDialog::refresh() {
    // Read before clear(), which loses the current row.
    const int keep = lstChanges->currentRow();
    const QString path = optionsPath_();
    // Replaced before the list is rebuilt, because the row handler checks rows against changes_
    // while the list changes.
    changes_ = changesAgainstFile(view_, path);
    lstChanges->clear();
    for (const OptionChange& change : changes_)
        lstChanges->addItem(change.line);
    // After the lines, whose rows are those of the changes: they are told
    // against the game's defaults, which it plays with until the file is there.
    if (!QFileInfo(path).isFile()) {
        auto* created = new QListWidgetItem(
            tr("There is no options.ini yet: a save creates it with every option."), lstChanges);
        // Enabled but not selectable: the message can be read, not chosen as a change.
        created->setFlags(Qt::ItemIsEnabled);
    } else if (changes_.empty()) {
        auto* none = new QListWidgetItem(tr("No changes."), lstChanges);
        none->setFlags(Qt::ItemIsEnabled);
    }
    // Row 4 with three changes left becomes row 2, and -1 becomes row 0. The empty case is kept
    // apart because std::clamp needs its upper bound to be no lower than 0.
    lstChanges->setCurrentRow(changes_.empty() ? -1
                                               : std::clamp(keep, 0, int(changes_.size()) - 1));
    // Set here as well, since currentRowChanged is not sent when the row ends up the same.
    btnUndo->setEnabled(!changes_.empty());
    if (changes_.empty() && btnUndo->hasFocus())
        btnClose->setFocus();
}

void ChangesDialog::btnUndoClick() {
    const int row = lstChanges->currentRow();
    // The Delete key gets here even while the button is disabled, so the row is checked again.
    if (row < 0 || row >= int(changes_.size()))
        return;
    // A copy, because changes_ is replaced below while the change is still needed for the
    // announcement.
    const OptionChange change = changes_[size_t(row)];
    setInLoadOrder(
        [&](const CatalogueEntry& entry) {
            // One entry matches, yet the walk goes through setInLoadOrder so that undoing the
            // rasterizer also runs its rule. That may add or remove lines for the texture boxes.
            if (entry.number - 1 != change.index)
                return false;
            view_.restore(change.index, change.fileTexts);
            return true;
        },
        rasterizerRule_);
    if (afterUndo_)
        afterUndo_();
    const std::vector<OptionChange> before = changes_;
    changes_ = changesAgainstFile(view_, optionsPath_());
    // True when the new list is the old one without the undone row. With A, B, C and row 1 undone,
    // the new A is compared with before[0] and the new C with before[2]. Anything else, such as a
    // line added by the rasterizer rule, leads to a full refresh.
    bool onlyItGone = changes_.size() + 1 == before.size();
    for (size_t i = 0; onlyItGone && i < changes_.size(); ++i)
        onlyItGone = changes_[i].line == before[i < size_t(row) ? i : i + 1].line;
    if (onlyItGone && !changes_.empty()) {
        // The row the focus is on stays and takes the next line's text (the
        // last row, the line above), and another row goes: taking away the
        // row it is on would have a screen reader read the dialog and the
        // list anew.
        const int rows = int(changes_.size());
        // Four lines with row 1 undone: rows 1 and 2 take the next texts and row 3 goes. With row
        // 3 undone, row 3 takes the text of changes_[2] and row 2 goes. takeItem gives up
        // ownership, hence the delete.
        if (row < rows) {
            for (int i = row; i < rows; ++i)
                lstChanges->item(i)->setText(changes_[size_t(i)].line);
            delete lstChanges->takeItem(rows);
        } else {
            lstChanges->item(row)->setText(changes_[size_t(row - 1)].line);
            delete lstChanges->takeItem(row - 1);
        }
    } else {
        refresh();
    }
    // Orca reads no change of a list item's text: the line the focus is on
    // now (or that nothing is left) is said after what was undone.
    const CatalogueEntry& entry = optionsCatalogue()[size_t(change.index)];
    QString undone =
        tr("Undone: %1 back to %2.").arg(entryLabel(entry), valueDisplay(entry, change.fileTexts));
    // When no change is left there is no current row, and item 0 is the message saying so.
    if (const QListWidgetItem* now =
            lstChanges->currentItem() ? lstChanges->currentItem() : lstChanges->item(0))
        undone += u' ' + now->text();
    announce(*lstChanges, undone);
}

bool ChangesDialog::eventFilter(QObject* watched, QEvent* event) {
    // Delete undoes the chosen line, as the button does.
    if (watched == lstChanges && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        runGuarded(services_, [this] { btnUndoClick(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
