// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/game_prefix.h"

#include "registry_memo.h"

#include "services/paths.h"
#include "services/registry.h"
#include "services/registry_names.h"
#include "services/windows_path.h"

#include <QDir>

// Finds the Wine prefix that holds the game and answers registry reads from it. The ordinary
// search runs once, on first need, and its result and folder_ are kept together. choose then
// rearranges that kept result, so later reads follow the new choice without another search.
GamePrefix::GamePrefix(std::shared_ptr<RegistryIni> registry)
    : registry_(std::move(registry)) {}

PrefixPlaces GamePrefix::places() const {
    return {registry_->value(RegistryNames::wineKey, RegistryNames::winePrefix).value_or(QString()),
            qEnvironmentVariable("WINEPREFIX"), QDir::homePath()};
}

const GameSearch& GamePrefix::search(SearchReach reach) {
    // A full search is repeated on each call and overwrites everywhere_, so an earlier reference
    // shows the new result. The kept search and folder_ are untouched.
    if (reach == SearchReach::Everywhere) {
        everywhere_ = searchGame(places(), reach);
        return everywhere_;
    }
    if (!search_) {
        search_ = searchGame(places(), reach);
        folder_ = search_->installs.isEmpty() ? QString() : search_->installs.first().prefix;
    }
    return *search_;
}

const QString& GamePrefix::folder() {
    search();
    return folder_;
}

std::optional<QString> GamePrefix::readValue(const QString& keyPath, const QString& valueName) {
    const GameSearch& found = search();
    if (found.installs.isEmpty())
        return std::nullopt;
    if (registrySection(keyPath).compare(RegistryNames::gameKey, Qt::CaseInsensitive) == 0 &&
        valueName.compare(RegistryNames::installPath, Qt::CaseInsensitive) == 0)
        return found.installs.first().gameFolder;
    RegistryMemo& memo = RegistryMemo::shared();
    const std::optional<QString> value =
        memo.read(folderJoin(folder_, QStringLiteral("user.reg")), {keyPath}, valueName);
    memo.save();
    if (!value || !isWindowsFolderPath(*value))
        return std::nullopt;
    return linuxPathInPrefix(folder_, *value);
}

void GamePrefix::choose(const GameInstall& install) {
    writeRegistryValue(RegistryNames::wineKey, RegistryNames::winePrefix, install.prefix);
    // Updated only if already present, so that an old entry does not contradict the choice.
    if (registry_->value(RegistryNames::gameKey, RegistryNames::installPath))
        writeRegistryValue(RegistryNames::gameKey, RegistryNames::installPath, install.gameFolder);
    // Makes sure search_ holds a value before it is dereferenced.
    search();
    GameSearch& found = *search_;
    for (qsizetype i = 0; i < found.installs.size(); ++i)
        if (found.installs[i].prefix == install.prefix) {
            found.installs.move(i, 0);
            break;
        }
    // An install from the full search may be missing from the kept one, so it is added in front.
    if (found.installs.isEmpty() || found.installs.first().prefix != install.prefix)
        found.installs.prepend(install);
    found.chosenHoldsGame = true;
    folder_ = install.prefix;
}
