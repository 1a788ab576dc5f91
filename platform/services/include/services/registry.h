// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/windows_services.h"

#include <functional>
#include <memory>
#include <optional>
#include <QString>

class ProfileFile;

// HKEY_CURRENT_USER kept in registry.ini (see registryFilePath()): one section
// per key path, written without a leading backslash, one line per string value.
// Key paths and value names match without regard to case. Reading creates
// nothing; a write creates the settings root and the file (with a UTF-8 mark).
// Values registry.ini lacks may come from elsewhere (the game's Wine prefix):
// the fallback, when given, is asked for them. Writes always go to registry.ini.
using RegistryFallback =
    std::function<std::optional<QString>(const QString& keyPath, const QString& valueName)>;

// The section name of a key path: a leading backslash names the same key.
QString registrySection(const QString& keyPath);

// registry.ini held open for reading: after the first read, a read costs a
// look at the file's identity (ProfileFile refreshes when it changed), not a
// parse. Follows XDG_CONFIG_HOME as it is at each read.
class RegistryIni {
public:
    RegistryIni();
    ~RegistryIni();
    // The value as the file holds it; empty when it lacks it.
    std::optional<QString> value(const QString& keyPath, const QString& valueName);

private:
    std::unique_ptr<ProfileFile> file_;
};

// The value as registry.ini holds it; empty when the file lacks it.
std::optional<QString> registryIniValue(const QString& keyPath, const QString& valueName);

// The value's text: registry.ini's, else the desktop's own for a well-known
// value (Startup), else the fallback's; empty when none has it.
QString readRegistryValue(RegistryIni& registry, const QString& keyPath, const QString& valueName,
                          const RegistryFallback& fallback = {});
QString readRegistryValue(const QString& keyPath, const QString& valueName,
                          const RegistryFallback& fallback = {});

// Throws AppError("Unable to write to <path>") when registry.ini cannot be written.
void writeRegistryValue(const QString& keyPath, const QString& valueName, const QString& value);

// The store of a key's subkeys: section S of key K is the registry.ini section
// "K\S"; a value it lacks is asked of the fallback. Opening creates nothing.
std::unique_ptr<SettingsStore> openRegistrySettings(const QString& keyName,
                                                    RegistryFallback fallback = {});
