#include "game_prefix.h"

#include "paths.h"
#include "registry.h"
#include "registry_names.h"
#include "windows_path.h"
#include "wine_prefix.h"
#include "wine_registry_file.h"

#include <QDir>

GamePrefix::GamePrefix(std::shared_ptr<RegistryIni> registry)
    : registry_(std::move(registry)) {}

const QString& GamePrefix::folder() {
    if (!folder_) {
        const PrefixPlaces places{
            registry_->value(RegistryNames::wineKey, RegistryNames::winePrefix).value_or(QString()),
            qEnvironmentVariable("WINEPREFIX"), QDir::homePath()};
        folder_ = findGamePrefix(places);
    }
    return *folder_;
}

std::optional<QString> GamePrefix::readValue(const QString& keyPath, const QString& valueName) {
    const QString& prefix = folder();
    if (prefix.isEmpty())
        return std::nullopt;
    const std::optional<QString> value =
        readWineRegistryString(folderJoin(prefix, QStringLiteral("user.reg")), keyPath, valueName);
    if (!value)
        return std::nullopt;
    return linuxPathInPrefix(prefix, *value);
}
