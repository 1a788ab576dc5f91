#pragma once

#include <memory>
#include <optional>
#include <QString>

class RegistryIni;

// The Wine prefix the game is installed in, for one run of a program: looked
// for (findGamePrefix) the first time it is needed, then remembered.
class GamePrefix {
public:
    // registry is where the player's own choice of prefix is read.
    explicit GamePrefix(std::shared_ptr<RegistryIni> registry);

    // Empty when no prefix holds the game.
    const QString& folder();

    // A string value of the prefix's user.reg; a drive path (C:\...) is given
    // as its Linux path. Empty when there is no such prefix or value.
    std::optional<QString> readValue(const QString& keyPath, const QString& valueName);

private:
    std::shared_ptr<RegistryIni> registry_;
    std::optional<QString> folder_;
};
