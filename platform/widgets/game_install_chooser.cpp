// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/game_install_chooser.h"

#include "services/registry.h"
#include "services/registry_names.h"
#include "services/windows_services.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Lets the user pick one of several installs of the game and passes the pick to WindowsServices.
// Both entry functions take the installs from a game search and give them to ask, which builds the
// dialog, shows it through the supplied runner and reads the picked row only after Accepted. The
// dialog copies the list and adds its rows in the same order, so a row number is also an index
// into that copy. Without a pick, nothing is passed to the services.
qsizetype latestChanged(const QList<GameInstall>& installs) {
    qsizetype latest = 0;
    for (qsizetype i = 1; i < installs.size(); ++i)
        if (installs[i].changed > installs[latest].changed)
            latest = i;
    return latest;
}

// The dialog lives only for this call, so its pick is copied out before returning. Cancelling and
// accepting with no current row both give an empty result.
std::optional<GameInstall> ask(const QList<GameInstall>& installs, const InstallChooserRunner& run,
                               QWidget* parent) {
    GameInstallChooser chooser(installs, parent);
    if (run(chooser) != QDialog::Accepted)
        return std::nullopt;
    return chooser.chosen();
}

} // namespace

GameInstallChooser::GameInstallChooser(const QList<GameInstall>& installs, QWidget* parent)
    : QDialog(parent)
    , installs_(installs) {
    setObjectName(QStringLiteral("GameInstallChooser"));
    setWindowTitle(QStringLiteral("Choose the game's folder"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(
        QStringLiteral("The game is installed in more than one place. Choose the one to use:"),
        this);
    caption->setWordWrap(true);
    layout->addWidget(caption);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstInstalls"));
    list_->setAccessibleName(caption->text());
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    // The short columns first: the folders are long, and the game folder
    // mostly lies inside the prefix.
    list_->setHeaderLabels({QStringLiteral("Manager"), QStringLiteral("Last changed"),
                            QStringLiteral("Game folder"), QStringLiteral("Prefix")});
    // Times are shown in the user's zone and short format; the preselection compares the stored
    // times, not these strings.
    const QLocale locale;
    // Rows must stay in the order of installs, as chosen() uses the row number as an index;
    // sorting the tree would return the wrong install.
    for (const GameInstall& install : installs) {
        auto* row = new QTreeWidgetItem(
            list_,
            {install.manager, locale.toString(install.changed.toLocalTime(), QLocale::ShortFormat),
             install.gameFolder, install.prefix});
        for (int column = 0; column < 4; ++column)
            row->setToolTip(column, row->text(column));
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // latestChanged answers 0 for an empty list, where no row 0 exists. Only a strictly later time
    // replaces the candidate, so times 10:00, 12:00, 12:00 select row 1.
    if (!installs.isEmpty())
        list_->setCurrentItem(list_->topLevelItem(int(latestChanged(installs))));
    layout->addWidget(list_);
    caption->setBuddy(list_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemActivated, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(900, 260);
}

std::optional<GameInstall> GameInstallChooser::chosen() const {
    // Without a current item the index is -1, which the check below turns into an empty answer.
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0 || row >= installs_.size())
        return std::nullopt;
    return installs_[row];
}

int runInstallChooserModally(GameInstallChooser& chooser) {
    return chooser.exec();
}

void askForGameInstallAtStart(WindowsServices& services, const InstallChooserRunner& run) {
    // A folder named in the registry settles the matter before any search is made.
    if (registryIniValue(RegistryNames::gameKey, RegistryNames::installPath))
        return;
    const GameSearch& search = services.gameSearch(SearchReach::UntilChosen);
    if (search.chosenHoldsGame || search.installs.size() < 2)
        return;
    if (const std::optional<GameInstall> install = ask(search.installs, run, nullptr))
        services.chooseGameInstall(*install);
}

std::optional<GameInstall> chooseGameInstall(WindowsServices& services,
                                             const InstallChooserRunner& run, QWidget* parent) {
    // Neither the registry nor the number of installs is checked here, so the dialog opens even
    // for an empty or single-entry list.
    const QList<GameInstall> installs = services.gameSearch(SearchReach::Everywhere).installs;
    std::optional<GameInstall> install = ask(installs, run, parent);
    if (install)
        services.chooseGameInstall(*install);
    return install;
}
