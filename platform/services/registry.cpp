// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/registry.h"

#include "profile/app_error.h"
#include "profile/profile_file.h"
#include "services/paths.h"
#include "services/registry_names.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The desktop's own list of programs started at login.
QString autostartFolder() {
    return folderJoin(configHome(), QStringLiteral("autostart"));
}

// Looks the name up in the section first, because ReadString with a default cannot tell a missing
// value from an empty one. A value present but empty comes back as a filled optional, so callers
// stop there and ask no fallback.
std::optional<QString> valueIn(ProfileFile& file, const QString& section, const QString& name) {
    if (!file.ReadSection(section).contains(name, Qt::CaseInsensitive))
        return std::nullopt;
    return file.ReadString(section, name, QString());
}

class RegistrySettings : public SettingsStore {
public:
    // The path of registry.ini is fixed here for the life of the store, whereas RegistryIni works
    // it out again at each read.
    RegistrySettings(const QString& keyName, RegistryFallback fallback)
        : key_(registrySection(keyName))
        , fallback_(std::move(fallback))
        , file_(registryFilePath(), ProfileEncoding::Utf8) {}

    QString ReadString(const QString& section, const QString& name,
                       const QString& defaultValue) override {
        if (std::optional<QString> value = valueIn(file_, subkey(section), name))
            return *value;
        // An empty std::function must be tested first, since calling it would throw. The fallback
        // gets the full key path, not just the section.
        if (fallback_)
            if (std::optional<QString> value = fallback_(subkey(section), name))
                return *value;
        return defaultValue;
    }

    void WriteString(const QString& section, const QString& name, const QString& value) override {
        // The settings root appears with the first write; ProfileFile gives a
        // new registry.ini the UTF-8 mark it carries for its Linux paths.
        makeParentFolder(file_.path());
        file_.WriteString(subkey(section), name, value);
    }

private:
    // Key "\A\B" was stored as "A\B", so section "C" gives "A\B\C". Reads, writes and the fallback
    // all go through here and so agree on the name.
    QString subkey(const QString& section) const { return key_ + QLatin1Char('\\') + section; }

    QString key_;
    RegistryFallback fallback_;
    ProfileFile file_;
};

} // namespace

// Drops every leading backslash, not just one; a path of nothing but backslashes becomes empty.
QString registrySection(const QString& keyPath) {
    qsizetype start = 0;
    while (start < keyPath.size() && keyPath[start] == QLatin1Char('\\'))
        ++start;
    return keyPath.mid(start);
}

// Defined here, where ProfileFile is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
RegistryIni::RegistryIni() = default;
RegistryIni::~RegistryIni() = default;

std::optional<QString> RegistryIni::value(const QString& keyPath, const QString& valueName) {
    const QString path = registryFilePath();
    // The open file is kept between reads and replaced only when the path differs, as after a
    // change of XDG_CONFIG_HOME.
    if (!file_ || file_->path() != path)
        file_ = std::make_unique<ProfileFile>(path, ProfileEncoding::Utf8);
    return valueIn(*file_, registrySection(keyPath), valueName);
}

std::optional<QString> registryIniValue(const QString& keyPath, const QString& valueName) {
    return RegistryIni().value(keyPath, valueName);
}

QString readRegistryValue(const QString& keyPath, const QString& valueName,
                          const RegistryFallback& fallback) {
    RegistryIni registry;
    return readRegistryValue(registry, keyPath, valueName, fallback);
}

QString readRegistryValue(RegistryIni& registry, const QString& keyPath, const QString& valueName,
                          const RegistryFallback& fallback) {
    if (std::optional<QString> value = registry.value(keyPath, valueName))
        return *value;
    // Asked after registry.ini, so a Startup value written there wins, and before the fallback,
    // which is therefore never asked for Startup. The leading backslash is dropped for the
    // comparison only; the fallback receives keyPath as the caller gave it.
    if (registrySection(keyPath).compare(RegistryNames::shellFoldersKey, Qt::CaseInsensitive) ==
            0 &&
        valueName.compare(RegistryNames::startup, Qt::CaseInsensitive) == 0)
        return autostartFolder();
    if (fallback)
        if (std::optional<QString> value = fallback(keyPath, valueName))
            return *value;
    return {};
}

void writeRegistryValue(const QString& keyPath, const QString& valueName, const QString& value) {
    const QString path = registryFilePath();
    // The folder has to exist before the file is written; if it cannot be made, this throws and no
    // write is tried.
    makeParentFolder(path);
    ProfileFile file(path, ProfileEncoding::Utf8);
    file.WriteString(registrySection(keyPath), valueName, value);
}

std::unique_ptr<SettingsStore> openRegistrySettings(const QString& keyName,
                                                    RegistryFallback fallback) {
    return std::make_unique<RegistrySettings>(keyName, std::move(fallback));
}
