#include "registry.h"

#include "app_error.h"
#include "paths.h"
#include "profile_file.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString startupKey =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");

// The desktop's own list of programs started at login.
QString autostartFolder() {
    return folderJoin(configHome(), QStringLiteral("autostart"));
}

// A write needs the settings root; ProfileFile starts a new file with the
// UTF-8 mark that registry.ini carries, since it holds Linux paths.
void prepareRegistryFile(const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw AppError::unableToWrite(path);
}

class RegistrySettings : public SettingsStore {
public:
    explicit RegistrySettings(const QString& keyName)
        : key_(registrySection(keyName))
        , file_(registryFilePath(), ProfileEncoding::Utf8) {}

    QString ReadString(const QString& section, const QString& name,
                       const QString& defaultValue) override {
        return file_.ReadString(subkey(section), name, defaultValue);
    }

    void WriteString(const QString& section, const QString& name, const QString& value) override {
        prepareRegistryFile(file_.path());
        file_.WriteString(subkey(section), name, value);
    }

private:
    QString subkey(const QString& section) const { return key_ + QLatin1Char('\\') + section; }

    QString key_;
    ProfileFile file_;
};

} // namespace

QString registrySection(const QString& keyPath) {
    qsizetype start = 0;
    while (start < keyPath.size() && keyPath[start] == QLatin1Char('\\'))
        ++start;
    return keyPath.mid(start);
}

QString readRegistryValue(const QString& keyPath, const QString& valueName) {
    const QString section = registrySection(keyPath);
    const bool isStartup = section.compare(startupKey, Qt::CaseInsensitive) == 0 &&
                           valueName.compare(QStringLiteral("Startup"), Qt::CaseInsensitive) == 0;
    ProfileFile file(registryFilePath(), ProfileEncoding::Utf8);
    return file.ReadString(section, valueName, isStartup ? autostartFolder() : QString());
}

void writeRegistryValue(const QString& keyPath, const QString& valueName, const QString& value) {
    const QString path = registryFilePath();
    prepareRegistryFile(path);
    ProfileFile file(path, ProfileEncoding::Utf8);
    file.WriteString(registrySection(keyPath), valueName, value);
}

std::unique_ptr<SettingsStore> openRegistrySettings(const QString& keyName) {
    return std::make_unique<RegistrySettings>(keyName);
}
