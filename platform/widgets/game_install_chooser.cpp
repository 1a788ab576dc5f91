// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/game_install_chooser.h"

#include "services/registry.h"
#include "services/registry_names.h"
#include "services/windows_services.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Puts up a chooser over the installs and waits for the runner to finish with it. Empty has two
// causes: the runner answered something other than Accepted, or it accepted while no row was
// current. The answer is a copy, so it outlives the dialog, which ends with this call.
std::optional<GameInstall> ask(const QList<GameInstall>& installs, int inUse,
                               const InstallChooserRunner& run, QWidget* parent) {
    GameInstallChooser chooser(installs, inUse, parent);
    if (run(chooser) != QDialog::Accepted)
        return std::nullopt;
    return chooser.chosen();
}

} // namespace

// Rows are added in the order of installs and the list is not sorted, so a row's number is its
// install's position in installs_. Both inUse and chosen() count on that; sorting the rows would
// need another link from row to install.
GameInstallChooser::GameInstallChooser(const QList<GameInstall>& installs, int inUse,
                                       QWidget* parent)
    : QDialog(parent)
    , installs_(installs) {
    setObjectName(QStringLiteral("GameInstallChooser"));
    setWindowTitle(tr("Choose the game's folder"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(
        tr("The game is installed in more than one place. Choose the one to use:"), this);
    caption->setWordWrap(true);
    layout->addWidget(caption);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstInstalls"));
    list_->setAccessibleName(caption->text());
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    // The short columns first: the folders are long, and the game folder
    // mostly lies inside the prefix.
    const QStringList columns{tr("Manager"), tr("Last changed"), tr("Game folder"), tr("Prefix")};
    list_->setHeaderLabels(columns);
    const QLocale locale;
    for (const GameInstall& install : installs) {
        auto* row = new QTreeWidgetItem(
            list_,
            {install.manager, locale.toString(install.changed.toLocalTime(), QLocale::ShortFormat),
             install.gameFolder, install.prefix});
        for (int column = 0; column < columns.size(); ++column) {
            row->setToolTip(column, row->text(column));
            // A screen reader moving down a column names none of them.
            row->setData(column, Qt::AccessibleTextRole,
                         tr("%1: %2", "column name, cell").arg(columns[column], row->text(column)));
        }
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list_);
    caption->setBuddy(list_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    // Connected before the first row is picked below: picking it is what enables OK when the
    // dialog opens with an install in use.
    connect(list_, &QTreeWidget::currentItemChanged, ok,
            [ok](const QTreeWidgetItem* current) { ok->setEnabled(current != nullptr); });
    // Any position outside the list leaves no row current: with two installs, 0 and 1 pick a row,
    // while -1 and 2 leave OK disabled.
    if (inUse >= 0 && inUse < installs.size())
        list_->setCurrentItem(list_->topLevelItem(inUse));
    else
        // Set, so that the list's focus does not pick the first row itself.
        list_->setCurrentIndex(QModelIndex());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Double-click or Enter on a row accepts at once, without going through the OK button.
    connect(list_, &QTreeWidget::itemActivated, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(900, 260);
}

// With no current item the lookup gives -1, which the range check turns into an empty answer.
std::optional<GameInstall> GameInstallChooser::chosen() const {
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0 || row >= installs_.size())
        return std::nullopt;
    return installs_[row];
}

int runInstallChooserModally(GameInstallChooser& chooser) {
    return chooser.exec();
}

void askForGameInstallAtStart(WindowsServices& services, const InstallChooserRunner& run) {
    // Checked before the search, so a folder named there spares the start a look through the
    // prefixes.
    if (registryIniValue(RegistryNames::gameKey, RegistryNames::installPath))
        return;
    const GameSearch& search = services.gameSearch(SearchReach::UntilChosen);
    if (search.chosenHoldsGame || search.installs.size() < 2)
        return;
    // The first is the one used without a choice, so Escape takes what is picked.
    if (const std::optional<GameInstall> install = ask(search.installs, 0, run, nullptr))
        services.chooseGameInstall(*install);
}

std::optional<GameInstall> pickGameInstall(WindowsServices& services,
                                           const InstallChooserRunner& run, QWidget* parent,
                                           const QString& folderInUse) {
    // A copy of its own, so positions stay valid while the dialog runs its event loop.
    const QList<GameInstall> installs = services.gameSearch(SearchReach::Everywhere).installs;
    int inUse = -1;
    for (int i = 0; i < installs.size() && inUse < 0; ++i) {
        // Compared as cleaned text, so /g/Game/ and /g//Game match; links are not resolved and
        // case counts. The first match ends the loop, and without one inUse stays -1.
        if (QDir::cleanPath(installs[i].gameFolder) == QDir::cleanPath(folderInUse))
            inUse = i;
    }
    return ask(installs, inUse, run, parent);
}
