// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/windows_services.h"

#include <memory>
#include <optional>
#include <QString>

// The registry itself, on Windows. Key paths are below HKEY_CURRENT_USER and
// may start with a backslash. Reading looks in HKEY_CURRENT_USER, then in
// HKEY_LOCAL_MACHINE and its 32-bit view, where an installer for all users
// writes (a 32-bit game's installer lands in WOW6432Node); writing always goes
// to HKEY_CURRENT_USER. Values are strings (REG_SZ, or REG_EXPAND_SZ with its
// variables expanded).
//
// base, when not empty, is a key path put in front of every key, in both
// roots: tests give every run a key of its own, and never reach the real ones.
class WindowsRegistry {
public:
    explicit WindowsRegistry(QString base = QString());

    std::optional<QString> value(const QString& keyPath, const QString& valueName) const;
    // The value from HKEY_CURRENT_USER alone.
    std::optional<QString> userValue(const QString& keyPath, const QString& valueName) const;
    // Throws AppError("Unable to write to HKEY_CURRENT_USER\<key>") when it cannot.
    void write(const QString& keyPath, const QString& valueName, const QString& text) const;
    // True when the value is gone (or never was).
    bool remove(const QString& keyPath, const QString& valueName) const;
    // Removes the key with its values and subkeys, from HKEY_CURRENT_USER.
    bool removeKey(const QString& keyPath) const;
    // The names and texts of a key's string values, from HKEY_CURRENT_USER.
    QList<std::pair<QString, QString>> userValues(const QString& keyPath) const;

    // The key path as the system is asked for it: base and key, without a
    // leading backslash.
    QString fullPath(const QString& keyPath) const;

    // The settings store of a key below HKEY_CURRENT_USER: its sections are
    // subkeys, created with their first value.
    std::unique_ptr<SettingsStore> settings(const QString& keyName) const;

private:
    QString base_;
};
