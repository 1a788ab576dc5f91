#include "keymap_working_copy.h"

#include "app_error.h"
#include "paths.h"
#include "profile_file.h"
#include "windows_services.h"

namespace {
const QString registryKey = QStringLiteral("\\Software\\Talvenor\\Gravenmoor");
const QString registryValue = QStringLiteral("Install Path");
} // namespace

KeymapWorkingCopy::KeymapWorkingCopy(WindowsServices& services)
    : services_(services) {}

KeymapWorkingCopy::~KeymapWorkingCopy() = default;

QString KeymapWorkingCopy::keymapPath() const {
    return folderJoin(gameFolder_, "default.kmp");
}

QString KeymapWorkingCopy::backupPath() const {
    return folderJoin(gameFolder_, "default_backup.kmp");
}

QString KeymapWorkingCopy::workingCopyPath() const {
    return folderJoin(gameFolder_, "~keymaptmp.kmp");
}

QString KeymapWorkingCopy::displayAction(const QString& storedValue) {
    const qsizetype semicolon = storedValue.indexOf(QLatin1Char(';'));
    return semicolon < 0 ? storedValue : storedValue.left(semicolon);
}

void KeymapWorkingCopy::Open() {
    gameFolder_ = services_.readRegistryString(registryKey, registryValue);
    // The results are ignored: a missing default.kmp leaves the backup and any
    // earlier working copy as they were.
    services_.copyFile(keymapPath(), backupPath());
    services_.copyFile(keymapPath(), workingCopyPath());
    file_ = std::make_unique<ProfileFile>(workingCopyPath());
    services_.setHiddenSystem(workingCopyPath());
    sections_ = file_->ReadSections();
}

QList<KeymapBinding> KeymapWorkingCopy::LoadSection(const QString& section) {
    QList<KeymapBinding> bindings;
    if (!file_)
        return bindings;
    const QStringList keys = file_->ReadSection(section);
    bindings.reserve(keys.size());
    for (const QString& key : keys)
        bindings.append({key, displayAction(file_->ReadString(section, key, noActionDefault))});
    return bindings;
}

bool KeymapWorkingCopy::IsBound(const QString& hotkey) {
    if (!file_)
        return false;
    for (const QString& section : sections_) {
        if (file_->ReadString(section, hotkey, unboundDefault) != unboundDefault)
            return true;
    }
    return false;
}

ProfileFile& KeymapWorkingCopy::file() {
    if (!file_)
        throw AppError::unableToWrite(workingCopyPath());
    return *file_;
}

void KeymapWorkingCopy::Add(const QString& section, const QString& hotkey, const QString& action) {
    ProfileFile& file = this->file();
    file.WriteString(section, hotkey, action);
    file.UpdateFile();
}

void KeymapWorkingCopy::Change(const QString& section, const QString& hotkey,
                               const QString& action) {
    file().WriteString(section, hotkey, action);
}

void KeymapWorkingCopy::Delete(const QString& section, const QString& hotkey) {
    file().DeleteKey(section, hotkey);
}

void KeymapWorkingCopy::Save(QWidget* owner) {
    if (!services_.copyFile(workingCopyPath(), keymapPath()))
        throw AppError::unableToWrite(keymapPath());
    services_.showMessage(owner, savedMessage);
    services_.terminate();
}

void KeymapWorkingCopy::Close() {
    file_.reset();
}
