#pragma once

#include "windows_services.h"

#include <memory>
#include <QString>

// HKEY_CURRENT_USER kept in registry.ini (see registryFilePath()): one section
// per key path, written without a leading backslash, one line per string value.
// Key paths and value names match without regard to case. Reading creates
// nothing; a write creates the settings root and the file (with a UTF-8 mark).

// The section name of a key path: a leading backslash names the same key.
QString registrySection(const QString& keyPath);

// The value's text; empty when the key or value is missing.
QString readRegistryValue(const QString& keyPath, const QString& valueName);

// Throws AppError("Unable to write to <path>") when registry.ini cannot be written.
void writeRegistryValue(const QString& keyPath, const QString& valueName, const QString& value);

// The store of a key's subkeys: section S of key K is the registry.ini section
// "K\S". Opening creates nothing.
std::unique_ptr<SettingsStore> openRegistrySettings(const QString& keyName);
