// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/windows_registry.h"

#include "profile/app_error.h"

#include <vector>
#include <windows.h>

namespace {

// Reads and writes string values in the Windows registry, with each key path taken relative to an
// optional base key. Reads go through read, which opens the key, lets stringValue fetch and expand
// the text, and closes it again. Writes and deletions touch only HKEY_CURRENT_USER; value alone
// also looks in HKEY_LOCAL_MACHINE. A failed read comes back as nothing, a failed write throws,
// and a failed deletion returns false.
std::wstring wide(const QString& text) {
    return text.toStdWString();
}

// A string value of an open key; nothing for a missing value or another type.
std::optional<QString> stringValue(HKEY key, const QString& valueName) {
    const std::wstring name = wide(valueName);
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    // The first call gave the size in bytes; one more character leaves room for rounding and a
    // closing NUL. A stored size of 7 bytes gives 7 / 2 + 1 = 4 characters, 8 bytes. If the value
    // outgrows this before the second call, that call fails and the value reads as missing.
    std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
    DWORD got = DWORD(data.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                         &got) != ERROR_SUCCESS)
        return std::nullopt;
    // The stored string may or may not end in its NUL.
    QString text = QString::fromWCharArray(data.data(), int(got / sizeof(wchar_t)));
    if (const qsizetype end = text.indexOf(QChar(0)); end >= 0)
        text.truncate(end);
    if (type == REG_EXPAND_SZ) {
        const std::wstring raw = wide(text);
        // With no buffer the call returns the length needed, its NUL included. If either call
        // fails, the text stays unexpanded.
        const DWORD needed = ExpandEnvironmentStringsW(raw.c_str(), nullptr, 0);
        std::vector<wchar_t> expanded(needed + 1, L'\0');
        if (needed > 0 && ExpandEnvironmentStringsW(raw.c_str(), expanded.data(), needed) > 0)
            text = QString::fromWCharArray(expanded.data());
    }
    return text;
}

std::optional<QString> read(HKEY root, REGSAM view, const QString& path, const QString& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, wide(path).c_str(), 0, KEY_QUERY_VALUE | view, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::optional<QString> value = stringValue(key, name);
    RegCloseKey(key);
    return value;
}

// Maps each section to a subkey of key_: key A and section S give A\S, to which the registry adds
// its base. It keeps its own copy of the registry object, so it may outlive the one that made it.
// Reads see the user's values only, and a stored empty string is returned rather than the default.
class RegistrySettings : public SettingsStore {
public:
    RegistrySettings(const WindowsRegistry& registry, QString key)
        : registry_(registry)
        , key_(std::move(key)) {}

    QString ReadString(const QString& section, const QString& name,
                       const QString& defaultValue) override {
        return registry_.userValue(subkey(section), name).value_or(defaultValue);
    }
    void WriteString(const QString& section, const QString& name, const QString& value) override {
        registry_.write(subkey(section), name, value);
    }

private:
    QString subkey(const QString& section) const { return key_ + QLatin1Char('\\') + section; }

    WindowsRegistry registry_;
    QString key_;
};

QString withoutLeadingBackslash(const QString& keyPath) {
    qsizetype start = 0;
    while (start < keyPath.size() && keyPath[start] == QLatin1Char('\\'))
        ++start;
    return keyPath.mid(start);
}

} // namespace

WindowsRegistry::WindowsRegistry(QString base)
    : base_(withoutLeadingBackslash(base)) {}

// Leading backslashes are cut from both parts, so base T and key \A\B join as T\A\B.
QString WindowsRegistry::fullPath(const QString& keyPath) const {
    const QString key = withoutLeadingBackslash(keyPath);
    return base_.isEmpty() ? key : base_ + QLatin1Char('\\') + key;
}

std::optional<QString> WindowsRegistry::userValue(const QString& keyPath,
                                                  const QString& valueName) const {
    return read(HKEY_CURRENT_USER, 0, fullPath(keyPath), valueName);
}

std::optional<QString> WindowsRegistry::value(const QString& keyPath,
                                              const QString& valueName) const {
    const QString path = fullPath(keyPath);
    // The user's value wins over the machine's, even when it is empty. A value of a type other
    // than string counts as missing, so the search goes on to the 64-bit view and then the 32-bit
    // one.
    if (std::optional<QString> user = read(HKEY_CURRENT_USER, 0, path, valueName))
        return user;
    if (std::optional<QString> machine = read(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, path, valueName))
        return machine;
    return read(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, path, valueName);
}

void WindowsRegistry::write(const QString& keyPath, const QString& valueName,
                            const QString& text) const {
    const QString path = fullPath(keyPath);
    HKEY key = nullptr;
    // Creates the key and any missing parents, or opens the one that is there. Status carries the
    // result of whichever step ran last, so the single throw below covers both, after the key is
    // closed.
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, wide(path).c_str(), 0, nullptr, 0,
                                     KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        const std::wstring data = wide(text);
        // The size is in bytes and must count the closing NUL: "ab" is (2 + 1) * 2 = 6.
        status = RegSetValueExW(key, wide(valueName).c_str(), 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(data.c_str()),
                                DWORD((data.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    if (status != ERROR_SUCCESS)
        throw AppError::unableToWrite(QStringLiteral("HKEY_CURRENT_USER\\") + path);
}

bool WindowsRegistry::remove(const QString& keyPath, const QString& valueName) const {
    const LSTATUS status = RegDeleteKeyValueW(HKEY_CURRENT_USER, wide(fullPath(keyPath)).c_str(),
                                              wide(valueName).c_str());
    // A value or key that was already gone counts as removed.
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

bool WindowsRegistry::removeKey(const QString& keyPath) const {
    const LSTATUS status = RegDeleteTreeW(HKEY_CURRENT_USER, wide(fullPath(keyPath)).c_str());
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
        return false;
    // The tree's own key goes too.
    const LSTATUS gone = RegDeleteKeyW(HKEY_CURRENT_USER, wide(fullPath(keyPath)).c_str());
    return gone == ERROR_SUCCESS || gone == ERROR_FILE_NOT_FOUND;
}

QList<std::pair<QString, QString>> WindowsRegistry::userValues(const QString& keyPath) const {
    QList<std::pair<QString, QString>> values;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(fullPath(keyPath)).c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return values;
    for (DWORD index = 0;; ++index) {
        wchar_t name[16384];
        // Reset on every pass, because the call overwrites it with the length of the name found.
        // The buffer holds the longest value name Windows allows, 16,383 characters, and its NUL.
        DWORD length = DWORD(std::size(name));
        if (RegEnumValueW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        const QString valueName = QString::fromWCharArray(name, int(length));
        // Values that are not strings are skipped, without ending the list.
        if (std::optional<QString> text = stringValue(key, valueName))
            values.append({valueName, *text});
    }
    RegCloseKey(key);
    return values;
}

std::unique_ptr<SettingsStore> WindowsRegistry::settings(const QString& keyName) const {
    return std::make_unique<RegistrySettings>(*this, withoutLeadingBackslash(keyName));
}
